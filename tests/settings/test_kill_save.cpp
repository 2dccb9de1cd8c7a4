// Saving the settings file survives being cut short. kill_saver saves the
// file as the program does on quitting, taking turns between two versions.
// Stepped, it stops at every phase of a save (TSavePhase), and the test
// looks at the folder there and may kill it right there: at each phase in
// turn, in the first save into a folder without the file and in saves over
// it, with either version. No moment of a save may leave the file other
// than the old version whole up to the rename and the new one whole from
// then on, and the next save must clear away the temporary file that a save
// cut short left behind. The test goes from one event to the next (a stop,
// a death, a report through a pipe), so how fast the machine is does not
// change what it sees.
#include <gtest/gtest.h>

#include "support/TempFolder.h"

#include "settings/untIniFile.h"

#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <set>
#include <string>
#include <utility>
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

std::vector<TSavePhase> AllPhases()
{
    std::vector<TSavePhase> phases;
    for (int i = 0; i < SavePhaseCount; ++i)
        phases.push_back(static_cast<TSavePhase>(i));
    return phases;
}

std::string PhaseName(TSavePhase phase)
{
    static const char* const names[SavePhaseCount] = {"begun",        "cleared", "temporary file made",
                                                      "half written", "written", "flushed",
                                                      "renamed",      "finished"};
    return names[static_cast<int>(phase)];
}

char Other(char version)
{
    return version == 'a' ? 'b' : 'a';
}

pid_t StartSaver(const std::vector<std::string>& args, const posix_spawn_file_actions_t* actions = nullptr)
{
    std::vector<std::string> all{"kill_saver"};
    all.insert(all.end(), args.begin(), args.end());
    std::vector<char*> argv;
    for (std::string& arg : all)
        argv.push_back(arg.data());
    argv.push_back(nullptr);
    pid_t pid = -1;
    return ::posix_spawn(&pid, KILL_SAVER_PATH, actions, nullptr, argv.data(), environ) == 0 ? pid : -1;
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
               " (1 arguments, 2 a save failed, 3 a version depends on the old file, 4 cannot tell the test)";
    if (WIFSIGNALED(status))
        return "died of signal " + std::to_string(WTERMSIG(status));
    if (WIFSTOPPED(status))
        return "stopped by signal " + std::to_string(WSTOPSIG(status)) + " without telling its phase";
    return "status " + std::to_string(status);
}

// A kill_saver at work, its standard output a pipe to the test. One that a
// failed check leaves running or stopped is killed with its object.
class TSaver {
public:
    explicit TSaver(const std::vector<std::string>& args)
    {
        int ends[2];
        if (::pipe2(ends, O_CLOEXEC) != 0)
            return;
        Output = ends[0];
        // Read without waiting: a saver stopped without a word must fail
        // the test, not hang it.
        ::fcntl(Output, F_SETFL, O_NONBLOCK);
        posix_spawn_file_actions_t actions;
        ::posix_spawn_file_actions_init(&actions);
        ::posix_spawn_file_actions_adddup2(&actions, ends[1], STDOUT_FILENO);
        Pid = StartSaver(args, &actions);
        ::posix_spawn_file_actions_destroy(&actions);
        ::close(ends[1]);
    }
    ~TSaver()
    {
        if (Pid > 0)
            Kill();
        if (Output >= 0)
            ::close(Output);
    }
    TSaver(const TSaver&) = delete;
    TSaver& operator=(const TSaver&) = delete;

    bool Started() const { return Pid > 0; }

    // Stepped: lets the saver go on to its next stop and tells the phase it
    // stands at there; nullopt when it ended instead or stopped without
    // telling, Status saying which.
    std::optional<TSavePhase> Step()
    {
        if (Pid <= 0)
            return std::nullopt;
        if (Stopped)
            ::kill(Pid, SIGCONT);
        Stopped = false;
        int status = 0;
        pid_t got;
        while ((got = ::waitpid(Pid, &status, WUNTRACED)) < 0 && errno == EINTR) {
        }
        Status = got == Pid ? status : -1;
        if (got != Pid || !WIFSTOPPED(status)) {
            Pid = -1;
            return std::nullopt;
        }
        Stopped = true;
        // The saver tells the phase before it stops, so the byte is there.
        unsigned char phase = 0;
        if (::read(Output, &phase, 1) != 1 || phase >= SavePhaseCount)
            return std::nullopt;
        return static_cast<TSavePhase>(phase);
    }

    // In the loop: how many saves the saver has told of since last asked;
    // -1 when its output closed, which means it ended.
    int Told()
    {
        char bytes[256];
        const ssize_t got = ::read(Output, bytes, sizeof bytes);
        if (got == 0)
            return -1;
        return got > 0 ? static_cast<int>(got) : 0;
    }

    // Kills the saver, running, stopped or ended, and gives its status.
    int Kill()
    {
        if (Pid <= 0)
            return Status;  // already reaped; no pid to signal, least of all -1 or 0
        ::kill(Pid, SIGKILL);
        Status = WaitFor(Pid);
        Pid = -1;
        return Status;
    }

    int Output = -1;
    int Status = 0;

private:
    pid_t Pid = -1;
    bool Stopped = false;
};

// What the folder holds: the settings file (when there is one), the
// temporary files of saves, and anything else.
struct TFolderState {
    std::optional<std::string> Settings;
    std::vector<std::string> Temps;  // their bytes
    std::vector<std::string> Others;
};

TFolderState Look(const TTempFolder& folder)
{
    TFolderState state;
    for (const std::string& name : folder.Entries()) {
        if (name == SettingsName)
            state.Settings = ReadIfThere(folder.Path / name);
        else if (IsTempName(name))
            state.Temps.push_back(ReadIfThere(folder.Path / name).value_or(""));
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

    // What the folder must hold at the present step of the series: the
    // version in the file ('-' for no file) and how many temporary files.
    char held = '-';
    std::size_t temps = 0;
    // What the series did: the phases at which it cut a save over the file,
    // with the version being saved; its kills, and the temporary files they
    // left.
    std::set<std::pair<TSavePhase, char>> cutOverFile;
    int kills = 0, tempsLeft = 0;

    void SetUp() override
    {
        // The two versions' bytes, written by the same code that the saver runs.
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

    const std::string& Bytes(char version) const { return version == 'a' ? versionA : versionB; }

    // 'a' or 'b' for a file that is one of the versions, '?' for any other.
    char Which(const std::string& bytes) const
    {
        return bytes == versionA ? 'a' : bytes == versionB ? 'b' : '?';
    }

    std::string Sizes(const std::string& bytes) const
    {
        return std::to_string(bytes.size()) + " bytes; A has " + std::to_string(versionA.size()) + ", B " +
               std::to_string(versionB.size());
    }

    // One more save that runs to its end, the program's own, unwatched.
    void SaveOnce(char version)
    {
        const pid_t pid = StartSaver({"once", path.string(), std::string(1, version)});
        ASSERT_GT(pid, 0);
        const int status = WaitFor(pid);
        ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << Describe(status);
    }

    // What a save of version changes on reaching phase: the file is the old
    // version up to the rename and the new one from then on; the save's own
    // temporary file is there from its making to the rename, those of saves
    // cut short before it until it clears them away.
    void Reach(TSavePhase phase, char version)
    {
        if (phase == TSavePhase::Cleared)
            temps = 0;
        else if (phase == TSavePhase::TempMade)
            temps = 1;
        else if (phase == TSavePhase::Renamed) {
            held = version;
            temps = 0;
        }
    }

    // The folder as it must be when a save of version stands at phase.
    void ExpectFolder(TSavePhase phase, char version, const std::string& where)
    {
        const TFolderState state = Look(folder);
        ASSERT_TRUE(state.Others.empty()) << where << ": a stranger in the folder: " << state.Others.front();
        if (held == '-') {
            ASSERT_FALSE(state.Settings) << where << ": a file before any save finished";
        } else {
            ASSERT_TRUE(state.Settings) << where << ": the file is gone";
            ASSERT_EQ(Which(*state.Settings), held) << where << ": the file (" << Sizes(*state.Settings) << ")";
        }
        ASSERT_EQ(state.Temps.size(), temps) << where << ": temporary files";
        if (phase >= TSavePhase::TempMade && phase <= TSavePhase::Flushed) {
            ASSERT_NO_FATAL_FAILURE(ExpectTempFile(phase, Bytes(version), state.Temps.front(), where));
        }
    }

    // The save's temporary file, empty when made, then part of the new
    // version, then all of it: where the kill cuts the save, and that it is
    // cut in the middle of writing the new version out.
    void ExpectTempFile(TSavePhase phase, const std::string& version, const std::string& temp,
                        const std::string& where)
    {
        if (phase == TSavePhase::TempMade)
            ASSERT_EQ(temp.size(), 0u) << where;
        else if (phase == TSavePhase::HalfWritten)
            ASSERT_TRUE(!temp.empty() && temp.size() < version.size() && version.compare(0, temp.size(), temp) == 0)
                << where << ": the temporary file (" << Sizes(temp) << ") is not a part of the new version";
        else
            ASSERT_TRUE(temp == version) << where << ": the temporary file (" << Sizes(temp) << ")";
    }

    // Kills the saver where it stands; the folder stays as it was.
    void KillThere(TSaver& saver, TSavePhase phase, char version, const std::string& where)
    {
        const int status = saver.Kill();
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << where << ": the saver " << Describe(status);
        ++kills;
        tempsLeft += static_cast<int>(temps);
        ASSERT_NO_FATAL_FAILURE(ExpectFolder(phase, version, where + ", killed"));
    }

    // Steps a save of version through its phases, the folder checked at
    // each, and kills the saver at cutAt if the save gets there.
    void FollowSave(TSaver& saver, char version, std::optional<TSavePhase> cutAt, const std::string& run)
    {
        const bool overFile = held != '-';
        for (const TSavePhase phase : AllPhases()) {
            const std::string where = run + ", " + PhaseName(phase);
            const auto stop = saver.Step();
            ASSERT_TRUE(stop) << where << ": the saver " << Describe(saver.Status);
            ASSERT_EQ(PhaseName(*stop), PhaseName(phase)) << where << ": the saver stopped elsewhere";
            Reach(phase, version);
            ASSERT_NO_FATAL_FAILURE(ExpectFolder(phase, version, where));
            if (phase == cutAt) {
                ASSERT_NO_FATAL_FAILURE(KillThere(saver, phase, version, where));
                if (overFile)
                    cutOverFile.emplace(phase, version);
                return;
            }
        }
    }

    // A saver that starts with version first, killed at phase cutAt of its
    // save number cutSave.
    void CutShort(char first, int cutSave, TSavePhase cutAt)
    {
        TSaver saver({"stepped", path.string(), std::string(1, first)});
        ASSERT_TRUE(saver.Started()) << "cannot start " << KILL_SAVER_PATH;
        char version = first;
        for (int save = 1; save <= cutSave; ++save, version = Other(version)) {
            const std::string run = "kill " + std::to_string(kills + 1) + ", save " + std::to_string(save) +
                                    " of a saver, of version " + std::string(1, version);
            std::optional<TSavePhase> cut;
            if (save == cutSave)
                cut = cutAt;
            ASSERT_NO_FATAL_FAILURE(FollowSave(saver, version, cut, run));
        }
    }
};

TEST_F(KillSave, KilledAtEveryPhaseOfASaveTheFileIsTheOldOrTheNewVersionWhole)
{
    // The first save of all, into a folder without the file: cut short
    // before its rename, it leaves no file.
    for (const TSavePhase phase : AllPhases())
        for (const char version : {'a', 'b'}) {
            fs::remove(path);
            held = '-';
            ASSERT_NO_FATAL_FAILURE(CutShort(version, 1, phase));
        }
    // Saves over the file: the first of a saver, or one after others that
    // finished. Each saver starts with the version the file does not hold,
    // so that every save changes it; over the three, each phase cuts saves
    // of both versions.
    for (const TSavePhase phase : AllPhases())
        for (int cutSave = 1; cutSave <= 3; ++cutSave)
            ASSERT_NO_FATAL_FAILURE(CutShort(Other(held), cutSave, phase));

    std::printf("[ kills    ] %d kills, at each of the %d phases of a save: %d left a temporary file\n", kills,
                SavePhaseCount, tempsLeft);
    RecordProperty("kills", kills);
    RecordProperty("temporary_files_left", tempsLeft);
    for (const TSavePhase phase : AllPhases())
        for (const char version : {'a', 'b'})
            EXPECT_EQ(cutOverFile.count({phase, version}), 1u)
                << "no save of version " << version << " over the file was cut at phase " << PhaseName(phase);

    // A save cut short with all of its temporary file flushed: the next
    // save, the program's own, unwatched, clears it away and leaves the file
    // alone in the folder.
    ASSERT_NO_FATAL_FAILURE(CutShort(Other(held), 1, TSavePhase::Flushed));
    ASSERT_EQ(temps, 1u);
    const char next = Other(held);
    ASSERT_NO_FATAL_FAILURE(SaveOnce(next));
    EXPECT_EQ(folder.Entries(), std::vector<std::string>{SettingsName});
    EXPECT_EQ(Which(ReadIfThere(path).value_or("")), next);
}

TEST_F(KillSave, ASaveHeldAtAnyPhaseKeepsItsTemporaryFileWhileAnotherSaves)
{
    // Another copy of the program quits while this one's save stands at each
    // of its phases. That save clears away unfinished saves, and must leave
    // this one's temporary file alone, or this save could not rename it and
    // would fail.
    for (const TSavePhase phase : AllPhases()) {
        const std::string where = "held " + PhaseName(phase);
        TSaver saver({"stepped", path.string(), "a"});
        ASSERT_TRUE(saver.Started()) << "cannot start " << KILL_SAVER_PATH;
        for (const TSavePhase before : AllPhases()) {
            const auto stop = saver.Step();
            ASSERT_TRUE(stop && *stop == before) << where << ": the saver " << Describe(saver.Status);
            if (before == phase)
                break;
        }
        ASSERT_NO_FATAL_FAILURE(SaveOnce('b')) << where;
        const TFolderState state = Look(folder);
        const bool holdsTemp = phase >= TSavePhase::TempMade && phase <= TSavePhase::Flushed;
        EXPECT_EQ(state.Temps.size(), holdsTemp ? 1u : 0u) << where;
        ASSERT_TRUE(state.Settings) << where;
        EXPECT_EQ(Which(*state.Settings), 'b') << where << ": the file (" << Sizes(*state.Settings) << ")";

        // The held save goes on to its end; its rename puts A in place,
        // unless it had renamed already.
        for (auto stop = phase; stop != TSavePhase::Finished;) {
            const auto next = saver.Step();
            ASSERT_TRUE(next) << where << ": the held save, after " << PhaseName(stop) << ", "
                              << Describe(saver.Status);
            stop = *next;
        }
        const int status = saver.Kill();
        EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << where << ": the saver " << Describe(status);
        EXPECT_EQ(folder.Entries(), std::vector<std::string>{SettingsName}) << where;
        EXPECT_EQ(Which(ReadIfThere(path).value_or("")), phase < TSavePhase::Renamed ? 'a' : 'b') << where;
    }
}

// Waits until one saver or both have told of saves they finished, and adds
// them up; fails when a saver ended.
void AwaitSaves(TSaver* const (&savers)[2], int (&saves)[2])
{
    pollfd fds[2] = {{savers[0]->Output, POLLIN, 0}, {savers[1]->Output, POLLIN, 0}};
    while (::poll(fds, 2, -1) < 0)
        ASSERT_EQ(errno, EINTR);
    for (int i = 0; i < 2; ++i) {
        if (fds[i].revents == 0)
            continue;
        const int told = savers[i]->Told();
        ASSERT_GE(told, 0) << "saver " << i + 1 << " ended after " << saves[i] << " saves: it "
                           << Describe(savers[i]->Kill());
        saves[i] += told;
    }
}

TEST_F(KillSave, TwoSaversAtOnceLeaveEachOthersTemporaryFilesAlone)
{
    // Two copies of the program quitting together, over and over: each
    // clears away unfinished saves, and must not take the other's file from
    // under it, which would make the other's save fail and end it. A reader,
    // each time a save has finished and the other is somewhere in its own,
    // only ever sees whole versions.
    constexpr int SavesEach = 300;
    TSaver first({"loop", path.string(), "a"});
    TSaver second({"loop", path.string(), "b"});
    ASSERT_TRUE(first.Started() && second.Started()) << "cannot start " << KILL_SAVER_PATH;
    TSaver* const savers[2] = {&first, &second};
    int saves[2] = {0, 0};
    int reads = 0, seenA = 0, seenB = 0;
    while (saves[0] < SavesEach || saves[1] < SavesEach) {
        ASSERT_NO_FATAL_FAILURE(AwaitSaves(savers, saves));
        const auto bytes = ReadIfThere(path);
        ASSERT_TRUE(bytes) << "the file is gone after a save";
        const char now = Which(*bytes);
        ++reads;
        ASSERT_NE(now, '?') << "read " << reads << ": neither version (" << Sizes(*bytes) << ")";
        (now == 'a' ? seenA : seenB) += 1;
    }
    for (TSaver* saver : savers) {
        const int status = saver->Kill();
        EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "a saver " << Describe(status);
    }
    std::printf("[ readers  ] %d reads while two savers ran %d and %d saves: %d found A, %d found B\n", reads,
                saves[0], saves[1], seenA, seenB);
    EXPECT_GT(seenA, 0);
    EXPECT_GT(seenB, 0);

    const TFolderState state = Look(folder);
    EXPECT_TRUE(state.Others.empty());
    EXPECT_LE(state.Temps.size(), 2u);  // one from each saver, cut short by the kill
    ASSERT_TRUE(state.Settings);
    EXPECT_NE(Which(*state.Settings), '?');
    ASSERT_NO_FATAL_FAILURE(SaveOnce('a'));
    EXPECT_EQ(folder.Entries(), std::vector<std::string>{SettingsName});
}

}  // namespace
