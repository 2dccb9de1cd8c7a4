// Saves the settings file the way the program does on quitting, over and
// over, for a test that kills it part way. Two versions of the settings
// take turns, so that each save that finishes changes the file and a kill
// can only ever leave the one or the other.
//
//   kill_saver reference <a> <b>   writes version A to a and version B to b
//   kill_saver loop <file> a|b     saves the versions in turn, starting with
//                                  the one named, until it is killed; after
//                                  each save writes the letter of the version
//                                  saved to its standard output
//   kill_saver stepped <file> a|b  the same, but at every phase of every save
//                                  (TSavePhase) writes the phase's number, one
//                                  byte, to its standard output and stops
//                                  itself: the test looks at the folder, then
//                                  lets it go on (SIGCONT) or kills it there
//   kill_saver once <file> a|b     one save
//
// Exit status: 0 done, 1 wrong arguments, 2 a save failed, 3 a version's
// bytes depend on what the file held before (the test's references would
// then not be the only right answers), 4 the standard output cannot be
// written.
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>

#include <unistd.h>

#include "engine/untProgramState.h"
#include "players/untTop.h"
#include "settings/untIniFile.h"
#include "base/untOptions.h"
#include "settings/untOptionsFile.h"
#include "settings/untOptionsModel.h"

namespace {

// A stored password as the file keeps it. Only its form matters here (a
// hash is written as it is; anything else would be hashed anew, with a new
// salt, on every save), so it is made up rather than hashed.
std::string MadeUpHash(int row)
{
    std::string hash = "$argon2id$v=19$m=65536,t=2,p=1$";
    const std::string_view letters = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    for (int i = 0; i < 22; ++i)
        hash += letters[(row * 7 + i * 13) % letters.size()];
    hash += '$';
    for (int i = 0; i < 43; ++i)
        hash += letters[(row * 11 + i * 5) % letters.size()];
    return hash;
}

// Every setting and record at its start, then the version's own. A holds a
// full list of ten players with passwords and settings away from their
// defaults; B the defaults and two players without passwords: the files
// differ in most lines and by far in length.
void SetVersion(char version)
{
    ResetProgramState();
    if (version == 'a') {
        OptionValues.semGamerCard.SetValue(8);
        OptionValues.seZaRazStart.SetValue(5);
        OptionValues.cbHintBySelecting = false;
        OptionValues.cbAskBreakGame = false;
        OptionValues.cbDoSort = false;
        OptionValues.SetByMast(true);
        OptionValues.cbOtdelKozir = false;
        OptionValues.cdTable = 0x336699;
        OptionValues.cdRamka = 0x00FF00;
        OptionValues.cbTopOnStart = false;
        OptionValues.seCadrSec.SetValue(12);
        OptionValues.seMoveVelocity.SetValue(1750);
        OptionValues.semIntTrans.SetValue(33);
        OptionValues.cbSoundEnabled = false;
        OptionValues.seMouseStopDelay.SetValue(7);
        OptionValues.cbAutoOnSelfFly = true;
        const char* const names[TopListRows] = {"Александра Длинноименная", "Вячеслав Полуэктович", "Евлампия",
                                                "Константин Эдуардович",     "Ярослава",             "Григорий",
                                                "Анастасия Никифоровна",     "Святополк",            "Прасковья",
                                                "Онуфрий Кузьмич"};
        for (int row = 1; row <= TopListRows; ++row)
            TopRow(row) = TGamerStat{names[row - 1], MadeUpHash(row), 9000 - row * 700, 100 + row * 37,
                                     9100 + row * 40};
    } else {
        TopRow(1) = TGamerStat{"Петя", "", 3, 1, 4};
        TopRow(2) = TGamerStat{"Вася", "", 1, 2, 3};
    }
}

void Save(const std::string& path, char version)
{
    SetVersion(version);
    SaveOptions(path);
}

// Tells the test what happened, through the standard output; a saver that
// cannot tell it has nothing left to do.
void Tell(char byte)
{
    if (::write(STDOUT_FILENO, &byte, 1) != 1)
        std::_Exit(4);
}

// The saver stands still at each phase of a save, where the test can kill it.
void StopAt(TSavePhase phase)
{
    Tell(static_cast<char>(phase));
    ::raise(SIGSTOP);
}

// Saves in turn, starting with first: once, or until killed. The loop tells
// the test of every save it finished; stepped, the test hears of every
// phase already.
void SaveInTurn(const std::string& path, char first, const std::string& mode)
{
    for (char version = first;; version = version == 'a' ? 'b' : 'a') {
        Save(path, version);
        if (mode == "once")
            return;
        if (mode == "loop")
            Tell(version);
    }
}

std::string ReadBytes(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

}  // namespace

int main(int argc, char** argv)
{
    const std::string mode = argc > 1 ? argv[1] : "";
    try {
        if (mode == "reference" && argc == 4) {
            const std::string a = argv[2], b = argv[3];
            Save(a, 'a');  // both into files that did not exist
            Save(b, 'b');
            const std::string bytesA = ReadBytes(a), bytesB = ReadBytes(b);
            // Each saved over the other must give the same bytes as saved
            // afresh, or the kill test would wrongly fail a file it left.
            Save(a, 'b');
            const bool sameB = ReadBytes(a) == bytesB;
            Save(a, 'a');
            if (!sameB || ReadBytes(a) != bytesA) {
                std::fprintf(stderr, "kill_saver: a version saved over the other differs from itself saved afresh\n");
                return 3;
            }
            return 0;
        }
        const char first = argc == 4 ? argv[3][0] : '\0';
        const bool saves = mode == "loop" || mode == "stepped" || mode == "once";
        if (saves && (first == 'a' || first == 'b') && argv[3][1] == '\0') {
            if (mode == "stepped")
                WatchSaves(StopAt);
            SaveInTurn(argv[2], first, mode);
            return 0;
        }
    } catch (const std::exception& error) {
        std::fprintf(stderr, "kill_saver: %s\n", error.what());
        return 2;
    }
    std::fprintf(stderr, "usage: kill_saver reference <a> <b> | loop|stepped|once <file> a|b\n");
    return 1;
}
