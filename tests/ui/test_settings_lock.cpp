// Two copies of the program on one settings file: the one started first owns
// the file and saves into it; the other says so and saves nothing, so that
// it cannot write back the list it read at its start over what the first has
// saved since.
#include <gtest/gtest.h>

#include <QFile>
#include <QCoreApplication>
#include <QLockFile>
#include <QSysInfo>

#include <cerrno>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "engine/untGame.h"
#include "engine/untProgramState.h"
#include "players/untTop.h"
#include "base/untOptions.h"
#include "settings/untOptionsModel.h"
#include "support/TempFolder.h"
#include "ui/untMain.h"

namespace {

struct TShown {
    std::string Text, Caption;
    TMsgIcon Icon;
};

std::string Contents(const std::string& path)
{
    std::ifstream file(path, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

class SettingsLock : public ::testing::Test {
protected:
    TTempFolder folder;
    std::string iniPath = folder.File("kavenda3.INI");
    std::vector<TShown> shown;

    void SetUp() override { Reset(); }
    void TearDown() override { Reset(); }

    static void Reset()
    {
        ResetProgramState();
        TopOnStart = false;
    }

    // A copy of the program started on the test's settings file.
    std::unique_ptr<TCardTable> Start()
    {
        auto table = std::make_unique<TCardTable>();
        table->Settings = {iniPath, ""};
        table->MessageBoxHook = [this](const std::string& text, const std::string& caption, TMsgIcon icon,
                                       TMsgButtons) {
            shown.push_back({text, caption, icon});
            return TModalResult::Ok;
        };
        EXPECT_TRUE(table->StartUp());
        return table;
    }

    // A player who has just played a game, as the engine leaves him. Latin
    // names, so that they read the same in the file's code page.
    static void PlayAGame(const std::string& name)
    {
        Seats[0] = TGamerStat{name, "", 1, 0, 1};
    }
};

std::string SecondCopy(const std::string& lockPath)
{
    return "Программа уже запущена: её настройки и результаты игроков сохраняет другая копия.\r"
           "Эта копия не будет сохранять настройки и результаты.\r"
           "Файл блокировки другой копии: " +
           lockPath;
}

// A lock file held as a running copy holds its own: open and locked by
// another process for as long as this object lives. The file is made and
// locked here, its contents name the child, and the child keeps the lock
// (shared with the inherited descriptor) until the pipe to it closes.
class TLockHeldElsewhere {
public:
    TLockHeldElsewhere(const QString& path, const QByteArray& contentsAfterPid)
    {
        const int fd = ::open(QFile::encodeName(path).constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
        int pipeEnds[2] = {-1, -1};
        if (fd < 0 || ::flock(fd, LOCK_EX | LOCK_NB) != 0 || ::pipe(pipeEnds) != 0) {
            ADD_FAILURE() << "no lock file at " << path.toStdString();
            return;
        }
        Child = ::fork();
        if (Child == 0) {
            // Only calls safe after a fork in a program with threads.
            ::close(pipeEnds[1]);
            char byte = 0;
            while (::read(pipeEnds[0], &byte, 1) < 0 && errno == EINTR) {
            }
            ::_exit(0);
        }
        ::close(pipeEnds[0]);
        Pipe = pipeEnds[1];
        const QByteArray contents = QByteArray::number(Child) + contentsAfterPid;
        EXPECT_EQ(::write(fd, contents.constData(), contents.size()), contents.size());
        ::close(fd);
    }
    ~TLockHeldElsewhere()
    {
        if (Pipe >= 0)
            ::close(Pipe);
        if (Child > 0)
            ::waitpid(Child, nullptr, 0);
    }
    TLockHeldElsewhere(const TLockHeldElsewhere&) = delete;
    TLockHeldElsewhere& operator=(const TLockHeldElsewhere&) = delete;

private:
    pid_t Child = -1;
    int Pipe = -1;
};

TEST_F(SettingsLock, TheSecondCopySaysSoAndWritesNothingWhileTheFirstGoesOnSaving)
{
    auto first = Start();
    PlayAGame("First");
    first->KeepRecords();
    EXPECT_TRUE(shown.empty()) << "the first copy owns the file without a word";
    const std::string savedByFirst = Contents(iniPath);
    ASSERT_NE(savedByFirst.find("First"), std::string::npos);

    auto second = Start();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].Text, SecondCopy(iniPath + ".lock"));
    EXPECT_EQ(shown[0].Caption, "Внимание");
    EXPECT_EQ(shown[0].Icon, TMsgIcon::Warning);

    // The second copy plays a game, keeps its records and closes: the file
    // stays as the first copy wrote it.
    PlayAGame("Second");
    second->KeepRecords();
    EXPECT_EQ(Contents(iniPath), savedByFirst) << "after a game of the second copy";
    second->close();
    second.reset();
    // Both copies live in one process here: the engine's window is the
    // first one's again.
    CardTable = first.get();
    EXPECT_EQ(Contents(iniPath), savedByFirst) << "after the second copy closed";

    // The first copy still owns the file, also after the second has gone.
    PlayAGame("First");
    Seats[0].Wins = 2;
    Seats[0].Games = 2;
    first->close();
    EXPECT_NE(Contents(iniPath), savedByFirst) << "the first copy saves at its close";
    first.reset();

    // Once the first copy has ended, the next one owns the file.
    shown.clear();
    auto third = Start();
    EXPECT_TRUE(shown.empty());
    PlayAGame("Third");
    third->KeepRecords();
    EXPECT_NE(Contents(iniPath).find("Third"), std::string::npos);
}

// What lies at the lock's path and is no file is nobody's lock: the program
// starts at once (a FIFO would block a read), says so once naming the file,
// and saves, without following a link planted there.
TEST_F(SettingsLock, SomethingElseAtTheLocksPathNeitherHangsTheStartNorStopsTheSaves)
{
    const std::string lockPath = iniPath + ".lock";
    const std::string elsewhere = folder.File("elsewhere");
    const struct {
        std::function<int()> make;
        const char* why;
    } cases[] = {
        {[&] { return ::mkdir(lockPath.c_str(), 0700); }, "a folder"},
        {[&] { return ::mkfifo(lockPath.c_str(), 0600); }, "a FIFO"},
        {[&] { return ::symlink(elsewhere.c_str(), lockPath.c_str()); }, "a link to where no file is"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        ASSERT_EQ(c.make(), 0);
        shown.clear();
        QFile::remove(QString::fromStdString(iniPath));
        auto table = Start();
        PlayAGame("Player");
        table->KeepRecords();
        ASSERT_EQ(shown.size(), 1u) << "told once, naming the file";
        EXPECT_NE(shown[0].Text.find(lockPath), std::string::npos) << shown[0].Text;
        EXPECT_NE(Contents(iniPath).find("Player"), std::string::npos);
        EXPECT_FALSE(std::filesystem::exists(elsewhere)) << "the link was followed";
        table.reset();
        std::filesystem::remove(lockPath);
    }
}

// Whatever a lock file says, only a copy running on this host, or a lock
// file still held open and locked by another process (a copy on another
// host sharing the home folder), keeps the file from this copy.
TEST_F(SettingsLock, ALockIsTakenOverUnlessACopyThatRunsHoldsItHoweverOld)
{
    const std::string lockFile = iniPath + ".lock";
    const QString lockPath = QString::fromStdString(lockFile);
    // A lock file names the process that holds it on its first line, then
    // the program and the host; Qt's own contents, with another process id
    // or host where the case wants one.
    QByteArray liveContents;
    {
        QLockFile model(QString::fromStdString(folder.File("model.lock")));
        ASSERT_TRUE(model.tryLock(0));
        QFile file(QString::fromStdString(folder.File("model.lock")));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        liveContents = file.readAll();
    }
    ASSERT_TRUE(liveContents.startsWith(QByteArray::number(QCoreApplication::applicationPid()) + '\n'));
    const QByteArray afterPid = liveContents.mid(liveContents.indexOf('\n'));
    const QByteArray deadContents = "2147483647" + afterPid;
    QList<QByteArray> lines = liveContents.split('\n');
    ASSERT_GE(lines.size(), 3);
    ASSERT_EQ(lines[2], QSysInfo::machineHostName().toUtf8());
    lines[2] = "another-host.invalid";
    // Qt also writes the machine's own id after the host name when it has
    // one; another host has another.
    if (lines.size() > 4 && !lines[3].isEmpty())
        lines[3] = QByteArray(lines[3].size(), '0');
    const QByteArray otherHostContents = lines.join('\n');
    const QByteArray otherHostAfterPid = otherHostContents.mid(otherHostContents.indexOf('\n'));

    const struct {
        QByteArray contents;
        const QByteArray* heldElsewhereAfterPid;  // written with the holder's id
        bool taken;
        const char* why;
    } cases[] = {
        {deadContents, nullptr, true, "a process that no longer runs: no process has the largest id"},
        {"", nullptr, true, "an empty lock, left half-written"},
        {"garbage\n\x01\x02", nullptr, true, "a lock that names no process"},
        {otherHostContents, nullptr, true, "a lock of another host that nobody holds"},
        {liveContents, nullptr, false, "a copy that runs, its lock an hour old"},
        {{}, &afterPid, false, "a copy that runs in another process"},
        {{}, &otherHostAfterPid, false, "a copy that runs on another host sharing the folder"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        std::unique_ptr<TLockHeldElsewhere> holder;
        if (c.heldElsewhereAfterPid) {
            holder = std::make_unique<TLockHeldElsewhere>(lockPath, *c.heldElsewhereAfterPid);
        } else {
            QFile lock(lockPath);
            ASSERT_TRUE(lock.open(QIODevice::WriteOnly | QIODevice::Truncate));
            ASSERT_EQ(lock.write(c.contents), c.contents.size());
        }
        std::filesystem::last_write_time(lockFile, std::filesystem::file_time_type::clock::now() - std::chrono::hours(1));
        shown.clear();
        QFile::remove(QString::fromStdString(iniPath));
        auto table = Start();
        PlayAGame("Player");
        table->KeepRecords();
        if (c.taken) {
            EXPECT_TRUE(shown.empty());
        } else {
            ASSERT_EQ(shown.size(), 1u);
            EXPECT_EQ(shown[0].Text, SecondCopy(lockFile));
        }
        EXPECT_EQ(Contents(iniPath).find("Player") != std::string::npos, c.taken);
        table.reset();
        holder.reset();
        QFile::remove(lockPath);
    }
}

}  // namespace
