// Where the settings file is read and written.
#include <gtest/gtest.h>

#include "support/TempFolder.h"

#include "base/untSound.h"
#include "settings/untIniFile.h"
#include "settings/untSettingsPath.h"

#include <cstdlib>
#include <filesystem>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {


TEST(SettingsPath, FileBesideTheExecutableTakesItsName)
{
    const std::pair<std::string, std::string> cases[] = {
        {"/opt/x/kavenda3", "/opt/x/kavenda3.INI"},
        {"/x/game.bin", "/x/game.INI"},
        {"/x/GAME.EXE", "/x/GAME.INI"},
        {"/x/a.b.c", "/x/a.b.INI"},             // only the last extension goes
        {"/opt/x.y/kavenda3", "/opt/x.y/kavenda3.INI"},  // a folder's dot is no extension
        {"/x/.hidden", "/x/.hidden.INI"},        // nor is a leading dot
        {"/x/game.", "/x/game.INI"},
        {"kavenda3", "kavenda3.INI"},
    };
    for (const auto& [exe, ini] : cases)
        EXPECT_EQ(IniPathBesideExe(exe), ini) << exe;
}

TEST(SettingsPath, UserConfigFolderFromTheEnvironment)
{
    struct Case {
        const char* xdg;
        const char* home;
        std::string folder;
    };
    const Case cases[] = {
        {"/cfg", "/home/u", "/cfg/kavenda3"},
        {"/cfg/", "/home/u", "/cfg/kavenda3"},
        {nullptr, "/home/u", "/home/u/.config/kavenda3"},
        {"", "/home/u", "/home/u/.config/kavenda3"},
        {"relative/cfg", "/home/u", "/home/u/.config/kavenda3"},
        {"/cfg", nullptr, "/cfg/kavenda3"},
        {nullptr, nullptr, ""},
        {nullptr, "relative", ""},
        {"", "", ""},
    };
    for (const auto& [xdg, home, folder] : cases)
        EXPECT_EQ(UserConfigFolder(xdg, home), folder) << (xdg ? xdg : "(unset)") << " " << (home ? home : "(unset)");
}

TEST(SettingsPath, UnwritableFolderMovesTheFileToTheUserConfigFolder)
{
    struct Case {
        std::string exe;
        bool installed, writable;
        std::string config;
        std::string save, fallback;
    };
    const Case cases[] = {
        {"/home/u/games/kavenda3", false, true, "/home/u/.config/kavenda3", "/home/u/games/kavenda3.INI", ""},
        // A portable copy its user cannot write: a copy beside it may have
        // been put there for every user to start from.
        {"/srv/games/kavenda3", false, false, "/home/u/.config/kavenda3", "/home/u/.config/kavenda3/kavenda3.INI",
         "/srv/games/kavenda3.INI"},
        {"/srv/games/game.bin", false, false, "/cfg/kavenda3", "/cfg/kavenda3/game.INI", "/srv/games/game.INI"},
        // An installed copy, a user's or root's, neither writes nor reads a
        // file beside itself.
        {"/usr/games/kavenda3", true, false, "/home/u/.config/kavenda3", "/home/u/.config/kavenda3/kavenda3.INI", ""},
        {"/usr/games/kavenda3", true, true, "/root/.config/kavenda3", "/root/.config/kavenda3/kavenda3.INI", ""},
        {"/opt/k/game.bin", true, true, "/cfg/kavenda3", "/cfg/kavenda3/game.INI", ""},
        // Nowhere else to go: the executable's folder, and its save will fail.
        {"/srv/games/kavenda3", false, false, "", "/srv/games/kavenda3.INI", ""},
        {"/usr/games/kavenda3", true, false, "", "/usr/games/kavenda3.INI", ""},
    };
    for (const auto& c : cases) {
        const TSettingsLocation location = ResolveSettingsLocation(c.exe, c.installed, c.writable, c.config);
        EXPECT_EQ(location.SavePath, c.save) << c.exe << " " << c.installed << " " << c.writable;
        EXPECT_EQ(location.FallbackPath, c.fallback) << c.exe << " " << c.installed << " " << c.writable;
    }
}

TEST(SettingsPath, InstalledCopyIsKnownByItsFolder)
{
    TTempFolder folder;
    const fs::path prefix = folder.Path / "prefix";
    fs::create_directories(prefix / "share" / "kavenda3" / "sounds");
    fs::create_directories(prefix / "games");
    fs::create_directories(folder.Path / "build");
    const std::string data = "../share/kavenda3/sounds/";
    const std::pair<std::string, bool> cases[] = {
        {"/usr/games/kavenda3", true},
        {"/usr/local/games/kavenda3", true},
        {"/usr/bin/kavenda3", true},
        {"/opt/kavenda3/kavenda3", true},
        {"/home/u/../../usr/games/kavenda3", true},
        {"/usrx/games/kavenda3", false},
        {"/home/u/usr/kavenda3", false},
        {"usr/games/kavenda3", false},
        {(prefix / "games" / "kavenda3").string(), true},     // the data folder is beside it
        {(folder.Path / "build" / "kavenda3").string(), false},  // a build folder or a portable copy
        {(prefix / "kavenda3").string(), false},              // the data folder is elsewhere
    };
    for (const auto& [exe, installed] : cases)
        EXPECT_EQ(IsInstalledCopy(exe, data), installed) << exe;
    EXPECT_FALSE(IsInstalledCopy((prefix / "games" / "kavenda3").string(), ""));
}

TEST(SettingsPath, UsersOwnFileIsReadFirstWhenItExists)
{
    TTempFolder folder;
    const fs::path own = folder.Path / "cfg" / "kavenda3.INI";
    const fs::path shipped = folder.Path / "kavenda3.INI";
    const TSettingsLocation location{own.string(), shipped.string()};
    const TSettingsLocation besideOnly{shipped.string(), ""};

    EXPECT_EQ(location.LoadPath(), shipped.string());  // neither exists: the shipped copy is tried
    EXPECT_EQ(besideOnly.LoadPath(), shipped.string());
    std::ofstream(shipped) << "[Game]\n";
    EXPECT_EQ(location.LoadPath(), shipped.string());
    fs::create_directory(own.parent_path());
    std::ofstream(own) << "[Game]\n";
    EXPECT_EQ(location.LoadPath(), own.string());
    fs::remove(shipped);
    EXPECT_EQ(location.LoadPath(), own.string());
}

TEST(SettingsPath, RunningProgramKeepsItsFileBesideItWhenItCan)
{
    const fs::path exe = fs::read_symlink("/proc/self/exe");
    if (::access(exe.parent_path().c_str(), W_OK) != 0)
        GTEST_SKIP() << "the test program's folder cannot be written";
    if (IsInstalledCopy(exe.string(), InstalledSoundsFromExecutable))
        GTEST_SKIP() << "the test program lies in a system folder";
    const TSettingsLocation location = SettingsLocation();
    EXPECT_EQ(location.SavePath, (exe.parent_path() / "test_settings.INI").string());
    EXPECT_EQ(location.FallbackPath, "");
}

TEST(SettingsPath, FolderForTheFileIsMadeForTheUserOnly)
{
    TTempFolder folder;
    const fs::path path = folder.Path / "home" / ".config" / "kavenda3" / "kavenda3.INI";
    const mode_t oldMask = ::umask(022);
    MakeFolderFor(path.string());
    MakeFolderFor(path.string());  // already there
    ::umask(oldMask);
    for (const fs::path& made : {path.parent_path(), path.parent_path().parent_path()}) {
        struct stat st {};
        ASSERT_EQ(::stat(made.c_str(), &st), 0) << made;
        EXPECT_TRUE(S_ISDIR(st.st_mode)) << made;
        EXPECT_EQ(st.st_mode & 0777, 0700u) << made;
    }
    TIniFile ini;
    ini.WriteInteger("Game", "mGamerCard", 6);
    ini.Save(path.string());
    EXPECT_EQ(TIniFile::Load(path.string()).ReadInteger("Game", "mGamerCard", 0), 6);

    // A file where a folder should be: nothing is made, and the save reports it.
    std::ofstream(folder.Path / "plain") << "x";
    const fs::path blocked = folder.Path / "plain" / "kavenda3" / "kavenda3.INI";
    MakeFolderFor(blocked.string());
    EXPECT_TRUE(fs::is_regular_file(folder.Path / "plain"));
    EXPECT_THROW(ini.Save(blocked.string()), EIniWriteError);
}

// The copied helper run in a folder laid out like a build folder or an
// installation, with a home of its own: the lines it wrote (the path read,
// the path written) and its exit status.
struct TWhereRun {
    std::string Read, Written;
    int Status = -1;
};

TWhereRun RunWhere(const fs::path& exe, const fs::path& home)
{
    fs::copy_file(SETTINGS_WHERE_PATH, exe, fs::copy_options::overwrite_existing);
    const std::string command = "env -u XDG_CONFIG_HOME HOME='" + home.string() + "' '" + exe.string() + "'";
    TWhereRun run;
    FILE* pipe = ::popen(command.c_str(), "r");
    if (!pipe)
        return run;
    char line[4096];
    for (std::string* field : {&run.Read, &run.Written})
        if (std::fgets(line, sizeof line, pipe)) {
            *field = line;
            if (!field->empty() && field->back() == '\n')
                field->pop_back();
        }
    run.Status = ::pclose(pipe);
    return run;
}

std::string Contents(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// Whoever runs the test (root included, who may write anywhere), a copy in
// an installation's layout keeps its file in the user's configuration folder
// and ignores a stray file beside it; a copy in a build folder keeps it
// beside itself when it may write there.
TEST(SettingsPath, RunningCopyWritesBesideItselfOnlyOutsideAnInstallation)
{
    TTempFolder folder;
    const fs::path home = folder.Path / "home";
    fs::create_directories(home);
    const fs::path own = home / ".config" / "kavenda3" / "kavenda3.INI";

    const fs::path prefix = folder.Path / "prefix";
    fs::create_directories(prefix / "share" / "kavenda3" / "sounds");
    fs::create_directories(prefix / "games");
    const fs::path installed = prefix / "games" / "kavenda3";
    const fs::path stray = prefix / "games" / "kavenda3.INI";
    std::ofstream(stray) << "[Game]\r\nPlayerName=root\r\n";
    const TWhereRun fromInstall = RunWhere(installed, home);
    EXPECT_EQ(fromInstall.Status, 0);
    EXPECT_EQ(fromInstall.Read, own.string());
    EXPECT_EQ(fromInstall.Written, own.string());
    EXPECT_EQ(Contents(stray), "[Game]\r\nPlayerName=root\r\n");
    EXPECT_EQ(Contents(own).find("root"), std::string::npos) << Contents(own);
    EXPECT_NE(Contents(own).find("Where=saved"), std::string::npos) << Contents(own);
    EXPECT_EQ(std::distance(fs::directory_iterator(prefix / "games"), fs::directory_iterator()), 2);

    const fs::path build = folder.Path / "build";
    fs::create_directories(build);
    fs::remove(own);
    if (::access(build.c_str(), W_OK) == 0) {
        const TWhereRun fromBuild = RunWhere(build / "kavenda3", home);
        EXPECT_EQ(fromBuild.Status, 0);
        EXPECT_EQ(fromBuild.Written, (build / "kavenda3.INI").string());
        EXPECT_TRUE(fs::exists(build / "kavenda3.INI"));
        EXPECT_FALSE(fs::exists(own));
    }
}

}  // namespace
