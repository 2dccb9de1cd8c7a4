// Where the settings file lives. Its home is beside the executable, named
// after it with the extension ".INI", as the Windows program kept it, when
// that is a build folder or a portable copy. An installed copy never writes
// beside itself, whoever runs it (root included): its folder is shared by
// every user and owned by the package, so each user's file lives in their
// own configuration folder, and a file beside it (left by an older version,
// say) is not read. A portable copy in a folder its user cannot write keeps
// the user's file there too, and reads the copy beside the executable (if
// one was shipped) only until the user has a file of their own.
#pragma once

#include <string>
#include <string_view>

// The executable's path with its extension replaced by ".INI", or ".INI"
// appended when its name has none: "/opt/x/kavenda3" -> "/opt/x/kavenda3.INI",
// "/x/game.bin" -> "/x/game.INI". A dot in a folder name is not an extension.
std::string IniPathBesideExe(std::string_view exePath);

// The program's folder in the user's configuration folder: $XDG_CONFIG_HOME
// + "/kavenda3", or, when that is unset, empty or not absolute,
// $HOME + "/.config/kavenda3". Empty when neither gives an absolute path.
// Takes the two variables' values (nullptr when unset).
std::string UserConfigFolder(const char* xdgConfigHome, const char* home);

// Whether the executable is an installed copy: its folder lies under /usr/
// or /opt/, the system's folders for programs, or the folder where an
// installation puts the program's data (dataFromExe, relative to the
// executable's folder, e.g. "../share/kavenda3/sounds/") is there beside it.
// A build folder and an unpacked portable copy have neither.
bool IsInstalledCopy(std::string_view exePath, std::string_view dataFromExe);

struct TSettingsLocation {
    std::string SavePath;  // where the file is written
    // Read while SavePath does not exist yet (the copy beside a portable
    // executable whose folder cannot be written); empty when there is
    // nothing else to read.
    std::string FallbackPath;

    // SavePath when that file exists, otherwise FallbackPath when it is not
    // empty, otherwise SavePath.
    std::string LoadPath() const;
};

// The decision itself, free of the machine: the executable's path, whether
// it is installed, whether its folder can be written, and the user's
// configuration folder (empty when there is none, in which case the
// executable's folder is used regardless).
TSettingsLocation ResolveSettingsLocation(std::string_view exePath, bool installed, bool exeFolderWritable,
                                          std::string_view configFolder);

// The same for the running program: /proc/self/exe, whether it is
// installed, whether the current user may write its folder, and the user's
// configuration folder from $XDG_CONFIG_HOME and $HOME (or, without $HOME,
// the home folder the system's user list gives).
TSettingsLocation SettingsLocation();

// Makes the folder a settings file is to be written in, with the folders
// above it that are missing, readable by the user only (the file holds the
// players' passwords). Best effort: when it fails, the save that follows
// fails with its own message.
void MakeFolderFor(const std::string& path);
