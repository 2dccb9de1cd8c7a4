// Where the settings file is read and written.
#include <gtest/gtest.h>

#include "support/TempFolder.h"

#include "settings/untIniFile.h"
#include "settings/untSettingsPath.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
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
        bool writable;
        std::string config;
        std::string save, fallback;
    };
    const Case cases[] = {
        {"/home/u/games/kavenda3", true, "/home/u/.config/kavenda3", "/home/u/games/kavenda3.INI", ""},
        {"/usr/games/kavenda3", false, "/home/u/.config/kavenda3", "/home/u/.config/kavenda3/kavenda3.INI",
         "/usr/games/kavenda3.INI"},
        {"/usr/games/game.bin", false, "/cfg/kavenda3", "/cfg/kavenda3/game.INI", "/usr/games/game.INI"},
        // Nowhere else to go: the executable's folder, and its save will fail.
        {"/usr/games/kavenda3", false, "", "/usr/games/kavenda3.INI", ""},
    };
    for (const auto& c : cases) {
        const TSettingsLocation location = ResolveSettingsLocation(c.exe, c.writable, c.config);
        EXPECT_EQ(location.SavePath, c.save) << c.exe << " " << c.writable;
        EXPECT_EQ(location.FallbackPath, c.fallback) << c.exe << " " << c.writable;
    }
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

}  // namespace
