#include "settings/untSettingsPath.h"

#include "base/untSound.h"

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <pwd.h>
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

bool IsInstalledCopy(std::string_view exePath, std::string_view dataFromExe)
{
    const fs::path folder = fs::path(exePath).parent_path().lexically_normal();
    auto top = folder.begin();
    if (folder.is_absolute() && top != folder.end() && ++top != folder.end() && (*top == "usr" || *top == "opt"))
        return true;
    std::error_code error;
    return !dataFromExe.empty() && fs::is_directory(folder / dataFromExe, error);
}

TSettingsLocation ResolveSettingsLocation(std::string_view exePath, bool installed, bool exeFolderWritable,
                                          std::string_view configFolder)
{
    const std::string beside = IniPathBesideExe(exePath);
    // Root may write the installed folder, yet what it wrote there would be
    // read by every user as a shipped copy, and outlive the package.
    if ((exeFolderWritable && !installed) || configFolder.empty())
        return {beside, {}};
    const fs::path name = fs::path(beside).filename();
    // The package ships no settings file, so one beside it is a stray.
    return {(fs::path(configFolder) / name).string(), installed ? std::string() : beside};
}

std::string TSettingsLocation::LoadPath() const
{
    std::error_code error;
    if (FallbackPath.empty() || fs::exists(SavePath, error))
        return SavePath;
    return FallbackPath;
}

namespace {

// $HOME, or, when it is unset or not absolute (a service, a bare su), the
// home folder of the user's entry in the system's list.
const char* HomeFolder()
{
    const char* home = std::getenv("HOME");
    if (home && *home == '/')
        return home;
    const passwd* entry = ::getpwuid(::getuid());
    return entry ? entry->pw_dir : home;
}

}  // namespace

TSettingsLocation SettingsLocation()
{
    std::error_code error;
    const fs::path exe = fs::read_symlink("/proc/self/exe", error);
    // Without /proc the program can only guess; the current folder and the
    // program's own name are the least surprising guess.
    const fs::path exePath = error ? fs::current_path(error) / "kavenda3" : exe;
    const fs::path folder = exePath.parent_path();
    const bool writable = ::access(folder.c_str(), W_OK) == 0;
    return ResolveSettingsLocation(exePath.string(), IsInstalledCopy(exePath.string(), InstalledSoundsFromExecutable),
                                   writable, UserConfigFolder(std::getenv("XDG_CONFIG_HOME"), HomeFolder()));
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
