// Saving the settings file survives being cut short: kill_saver saves the
// file as the program does on quitting, in a loop, taking turns between two
// versions, and is killed at random moments. Whatever the moment, the file
// must be the one version or the other, whole, and the temporary files of
// the saves that were cut short must not pile up.
#include <gtest/gtest.h>

#include "TempFolder.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <random>
#include <string>
#include <thread>
#include <vector>

extern char** environ;

namespace {

namespace fs = std::filesystem;

const std::string SettingsName = "kavenda3.INI";

std::optional<std::string> ReadIfThere(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return std::nullopt;
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The name a save gives its temporary file: the settings file's name,
// ".saving-" and the six letters mkstemp draws.
bool IsTempName(const std::string& name)
{
    const std::string prefix = SettingsName + ".saving-";
    if (name.size() != prefix.size() + 6 || name.compare(0, prefix.size(), prefix) != 0)
        return false;
    for (std::size_t i = prefix.size(); i < name.size(); ++i)
        if (!std::isalnum(static_cast<unsigned char>(name[i])))
            return false;
    return true;
}

pid_t StartSaver(const std::vector<std::string>& args)
{
    std::vector<std::string> all{"kill_saver"};
    all.insert(all.end(), args.begin(), args.end());
    std::vector<char*> argv;
    for (std::string& arg : all)
        argv.push_back(arg.data());
    argv.push_back(nullptr);
    pid_t pid = -1;
    return ::posix_spawn(&pid, KILL_SAVER_PATH, nullptr, nullptr, argv.data(), environ) == 0 ? pid : -1;
}

int WaitFor(pid_t pid)
{
    int status = 0;
    while (::waitpid(pid, &status, 0) < 0)
        if (errno != EINTR)
            return -1;
    return status;
}

std::string Describe(int status)
{
    if (WIFEXITED(status))
        return "exited with " + std::to_string(WEXITSTATUS(status)) +
               " (1 arguments, 2 a save failed, 3 a version depends on the old file)";
    if (WIFSIGNALED(status))
        return "died of signal " + std::to_string(WTERMSIG(status));
    return "status " + std::to_string(status);
}

// What the folder holds: the settings file (when there is one), the
// temporary files of saves, and anything else.
struct TFolderState {
    std::optional<std::string> Settings;
    int Temps = 0;
    std::vector<std::string> Others;
};

TFolderState Look(const TTempFolder& folder)
{
    TFolderState state;
    for (const std::string& name : folder.Entries()) {
        if (name == SettingsName)
            state.Settings = ReadIfThere(folder.Path / name);
        else if (IsTempName(name))
            ++state.Temps;
        else
            state.Others.push_back(name);
    }
    return state;
}

class KillSave : public ::testing::Test {
protected:
    TTempFolder folder;
    const fs::path path = folder.Path / SettingsName;
    std::string versionA, versionB;

    void SetUp() override
    {
        // The two versions' bytes, written by the same code that the loop runs.
        TTempFolder references;
        const pid_t pid = StartSaver({"reference", references.File("a"), references.File("b")});
        ASSERT_GT(pid, 0) << "cannot start " << KILL_SAVER_PATH;
        const int status = WaitFor(pid);
        ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << Describe(status);
        versionA = ReadIfThere(references.File("a")).value_or("");
        versionB = ReadIfThere(references.File("b")).value_or("");
        // Far apart, so that a file mixed from the two or cut short cannot
        // pass for either.
        ASSERT_GT(versionB.size(), 500u);
        ASSERT_GT(versionA.size(), versionB.size() * 2);
    }

    // 'a' or 'b' for a file that is one of the versions, '?' for any other.
    char Which(const std::string& bytes) const
    {
        return bytes == versionA ? 'a' : bytes == versionB ? 'b' : '?';
    }

    // One more save that runs to its end.
    void SaveOnce(char version)
    {
        const pid_t pid = StartSaver({"once", path.string(), std::string(1, version)});
        ASSERT_GT(pid, 0);
        const int status = WaitFor(pid);
        ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << Describe(status);
    }
};

TEST_F(KillSave, KilledAtAnyMomentTheFileIsTheOldOrTheNewVersionWhole)
{
    constexpr int Kills = 300;
    // Long enough for the saver to start and finish a few saves on a slow
    // disk; the moments spread evenly over it.
    constexpr int LongestWaitMicroseconds = 15000;
    unsigned seed = 20240613;
    if (const char* given = std::getenv("KAVENDA_KILL_SEED"))
        seed = static_cast<unsigned>(std::strtoul(given, nullptr, 10));
    SCOPED_TRACE("seed " + std::to_string(seed) + " (KAVENDA_KILL_SEED repeats the series of waits)");
    std::mt19937 random(seed);
    std::uniform_int_distribution<int> wait(0, LongestWaitMicroseconds);

    int midSave = 0, missing = 0, changes = 0, seenA = 0, seenB = 0;
    char last = '-';  // nothing saved yet
    const auto start = std::chrono::steady_clock::now();
    for (int kill = 1; kill <= Kills; ++kill) {
        // Each saver starts with the version the file does not hold, so that
        // every save it finishes changes the file.
        const pid_t pid = StartSaver({"loop", path.string(), last == 'a' ? "b" : "a"});
        ASSERT_GT(pid, 0);
        const int waited = wait(random);
        std::this_thread::sleep_for(std::chrono::microseconds(waited));
        ::kill(pid, SIGKILL);
        const int status = WaitFor(pid);
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL)
            << "kill " << kill << ": the saver " << Describe(status);

        const TFolderState state = Look(folder);
        const std::string where = "kill " + std::to_string(kill) + " after " + std::to_string(waited) + " us";
        ASSERT_TRUE(state.Others.empty()) << where << ": a stranger in the folder: " << state.Others.front();
        // One save at a time clears away the files of the saves cut short
        // before it, so the one this kill cut short is the most there is.
        ASSERT_LE(state.Temps, 1) << where;
        midSave += state.Temps;
        if (!state.Settings) {
            ASSERT_EQ(last, '-') << where << ": the file is gone after it had been saved";
            ++missing;
            continue;
        }
        const char now = Which(*state.Settings);
        ASSERT_NE(now, '?') << where << ": the file is neither version (" << state.Settings->size()
                            << " bytes; A has " << versionA.size() << ", B " << versionB.size() << ")";
        (now == 'a' ? seenA : seenB) += 1;
        changes += now != last;
        last = now;
    }
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();

    std::printf("[ kills    ] %d kills: %d cut a save short (its temporary file left), %d found A, %d found B, "
                "%d found no file yet; the file changed %d times; %.1f s\n",
                Kills, midSave, seenA, seenB, missing, changes, seconds);
    RecordProperty("kills", Kills);
    RecordProperty("mid_save", midSave);
    RecordProperty("version_a", seenA);
    RecordProperty("version_b", seenB);
    RecordProperty("changes", changes);

    // Evidence that the series tested something: kills landed inside saves,
    // and saves finished between kills.
    EXPECT_GE(midSave, Kills / 20);
    EXPECT_GE(changes, Kills / 20);

    // The next save that runs to its end leaves the file and nothing else.
    SaveOnce(last == 'a' ? 'b' : 'a');
    EXPECT_EQ(folder.Entries(), std::vector<std::string>{SettingsName});
    EXPECT_EQ(Which(ReadIfThere(path).value_or("")), last == 'a' ? 'b' : 'a');
}

TEST_F(KillSave, TwoSaversAtOnceLeaveEachOthersTemporaryFilesAlone)
{
    // Two copies of the program quitting together: each clears away
    // unfinished saves, and must not take the other's file from under it,
    // which would make the other's save fail. A reader meanwhile only ever
    // sees whole versions.
    const pid_t first = StartSaver({"loop", path.string(), "a"});
    const pid_t second = StartSaver({"loop", path.string(), "b"});
    ASSERT_GT(first, 0);
    ASSERT_GT(second, 0);
    int reads = 0, seenA = 0, seenB = 0;
    const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(500);
    while (std::chrono::steady_clock::now() < until) {
        if (const auto bytes = ReadIfThere(path)) {
            const char now = Which(*bytes);
            ++reads;
            if (now == '?') {
                ADD_FAILURE() << "read " << reads << ": neither version (" << bytes->size() << " bytes)";
                break;
            }
            (now == 'a' ? seenA : seenB) += 1;
        }
        std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
    ::kill(first, SIGKILL);
    ::kill(second, SIGKILL);
    for (const pid_t pid : {first, second}) {
        const int status = WaitFor(pid);
        EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "a saver " << Describe(status);
    }
    std::printf("[ readers  ] %d reads while two savers ran: %d found A, %d found B\n", reads, seenA, seenB);
    EXPECT_GT(seenA, 0);
    EXPECT_GT(seenB, 0);

    const TFolderState state = Look(folder);
    EXPECT_TRUE(state.Others.empty());
    EXPECT_LE(state.Temps, 2);  // one from each saver, cut short by the kill
    ASSERT_TRUE(state.Settings);
    EXPECT_NE(Which(*state.Settings), '?');
    SaveOnce('a');
    EXPECT_EQ(folder.Entries(), std::vector<std::string>{SettingsName});
}

}  // namespace
