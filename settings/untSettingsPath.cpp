#include "settings/untSettingsPath.h"

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;

std::string IniPathBesideExe(std::string_view exePath)
{
    // path::replace_extension already treats only the last name's dot as an
    // extension, and a leading dot (".game") as part of the name.
    fs::path path(exePath);
    path.replace_extension(".INI");
    return path.string();
}

std::string UserConfigFolder(const char* xdgConfigHome, const char* home)
{
    if (xdgConfigHome && *xdgConfigHome == '/')
        return (fs::path(xdgConfigHome) / "kavenda3").string();
    if (home && *home == '/')
        return (fs::path(home) / ".config" / "kavenda3").string();
    return {};
}

TSettingsLocation ResolveSettingsLocation(std::string_view exePath, bool exeFolderWritable,
                                          std::string_view configFolder)
{
    const std::string beside = IniPathBesideExe(exePath);
    if (exeFolderWritable || configFolder.empty())
        return {beside, {}};
    const fs::path name = fs::path(beside).filename();
    return {(fs::path(configFolder) / name).string(), beside};
}

std::string TSettingsLocation::LoadPath() const
{
    std::error_code error;
    if (FallbackPath.empty() || fs::exists(SavePath, error))
        return SavePath;
    return FallbackPath;
}

TSettingsLocation SettingsLocation()
{
    std::error_code error;
    const fs::path exe = fs::read_symlink("/proc/self/exe", error);
    // Without /proc the program can only guess; the current folder and the
    // program's own name are the least surprising guess.
    const fs::path exePath = error ? fs::current_path(error) / "kavenda3" : exe;
    const fs::path folder = exePath.parent_path();
    const bool writable = ::access(folder.c_str(), W_OK) == 0;
    return ResolveSettingsLocation(exePath.string(), writable,
                                   UserConfigFolder(std::getenv("XDG_CONFIG_HOME"), std::getenv("HOME")));
}

void MakeFolderFor(const std::string& path)
{
    const fs::path folder = fs::path(path).parent_path();
    if (folder.empty())
        return;
    // Outermost first, so that each folder is made with its own mode.
    fs::path partial;
    for (const fs::path& part : folder) {
        partial /= part;
        if (::mkdir(partial.c_str(), 0700) != 0 && errno != EEXIST)
            return;
    }
}
