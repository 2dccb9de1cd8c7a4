// Where the settings file lives. Its home is beside the executable, named
// after it with the extension ".INI", as the Windows program kept it. An
// installed copy cannot write there, so it keeps the user's file under the
// user's configuration folder instead, and reads the copy beside the
// executable (if one was shipped) only until the user has a file of their own.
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

struct TSettingsLocation {
    std::string SavePath;  // where the file is written
    // Read while SavePath does not exist yet (the copy beside an installed
    // executable); empty when there is nothing else to read.
    std::string FallbackPath;

    // SavePath when that file exists, otherwise FallbackPath when it is not
    // empty, otherwise SavePath.
    std::string LoadPath() const;
};

// The decision itself, free of the machine: the executable's path, whether
// its folder can be written, and the user's configuration folder (empty when
// there is none, in which case the executable's folder is used regardless).
TSettingsLocation ResolveSettingsLocation(std::string_view exePath, bool exeFolderWritable,
                                          std::string_view configFolder);

// The same for the running program: /proc/self/exe, whether the current user
// may write its folder, $XDG_CONFIG_HOME and $HOME.
TSettingsLocation SettingsLocation();

// Makes the folder a settings file is to be written in, with the folders
// above it that are missing, readable by the user only (the file holds the
// players' passwords). Best effort: when it fails, the save that follows
// fails with its own message.
void MakeFolderFor(const std::string& path);
