// libFuzzer target over the settings file's reader and writer, its save, the
// loading and saving of the options, and the check of a typed password
// against a stored one.
//
// An input is a settings file followed, at its far end, by the choices of the
// case: which names to look up and which keys to write with what. (The
// FuzzedDataProvider takes numbers from the end and text from the front, so a
// plain INI file is a fine seed: its bytes stay the file, but for the few
// dozen at its end that the choices take; a seed whose last lines matter
// ends in a comment and blank lines for them. options.dict gives the
// mutations the file's sections and keys.)
//
// Every check below aborts on a broken invariant, which libFuzzer reports as
// a crash with the input that caused it.
//
// The checks that need files (loading and saving the options, saving the
// file itself) work in a folder of the process's own, made before the first
// input and removed with everything in it when the process exits; each
// input also removes its files, so a run that is killed leaves at most one
// input's worth behind. To check more of the program over the same cases,
// write one more function taking a TFuzzCase and add it to Checks at the
// bottom.
#include "base/untCodePage.h"
#include "engine/untHeadlessTable.h"
#include "engine/untProgramState.h"
#include "base/untWindowOps.h"
#include "players/untPasswords.h"
#include "players/untTop.h"
#include "settings/untIniFile.h"
#include "settings/untOptionsFile.h"
#include "settings/untOptionsModel.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include <unistd.h>

namespace {

#define FUZZ_REQUIRE(condition)                                                     \
    do {                                                                            \
        if (!(condition)) {                                                         \
            std::fprintf(stderr, "%s:%d: broken: %s\n", __FILE__, __LINE__, #condition); \
            std::abort();                                                           \
        }                                                                           \
    } while (false)

struct TName {
    std::string Section, Key;  // UTF-8, as the program passes them
};

enum class EWriteKind { String, Integer, Bool };

struct TWrite {
    TName Name;
    EWriteKind Kind;
    std::string Text;  // for String
    int Number;        // for Integer and Bool
};

// A size near the limit of what the start reads, for a file made of the
// input's file repeated: inputs stay small, and the limit is a mebibyte.
constexpr std::uint16_t LargeFileMark = 0x4C47;  // "GL" at the input's very end
const std::size_t LargeFileSizes[] = {IniMebibyte - 1, IniMebibyte, MaxIniFileSize, MaxIniFileSize + 1};

struct TFuzzCase {
    std::optional<std::size_t> LargeSize;  // set: the file is repeated to this size
    std::string File;            // the bytes of the settings file
    std::vector<TName> Probes;   // names looked up before and after every write
    std::vector<TWrite> Writes;  // done in order
};

// The program's own names, a few Russian ones and some awkward spellings.
const char* const KnownSections[] = {"Game", "View", "Animate", "Adv", "Score", "Debug", "GAME", "score",
                                     "Окно", "ОКНО", "окно", "", " Game ", "a]b", "日本"};
const char* const KnownKeys[] = {"mGamerCard", "ZaRazStart", "AI1Name", "Table", "CadrSec", "Spy", "Name1",
                                 "Pass1",      "Wins1",      "MGAMERCARD", "Имя", "ИМЯ", "", " k ", "a=b",
                                 ";c",         "[d"};
const char* const KnownValues[] = {"", "0", "1", "-7", " 42 ", "99999999999", "0x10", "Вася", "Бивис",
                                   "a=b", "日本", "\xC3\x28", "line\nbreak", "x\r", " ", "€№"};

template <std::size_t N>
std::string Pick(FuzzedDataProvider& input, const char* const (&list)[N])
{
    return list[input.ConsumeIntegralInRange<std::size_t>(0, N - 1)];
}

// The names the file itself holds, read by a rough scan of its lines that
// does not share the parser's code: what stands between '[' and ']', and what
// stands before '='. Names that are not Windows-1251 text are left out.
void NamesInFile(std::string_view file, std::vector<std::string>& sections, std::vector<std::string>& keys)
{
    std::size_t pos = 0;
    while (pos < file.size() && sections.size() + keys.size() < 32) {
        std::size_t end = file.find('\n', pos);
        if (end == std::string_view::npos)
            end = file.size();
        const std::string_view line = file.substr(pos, end - pos);
        pos = end + 1;
        std::string utf8;
        const std::size_t open = line.find('['), close = line.find(']');
        if (open != std::string_view::npos && close != std::string_view::npos && open < close) {
            if (AnsiToUtf8(line.substr(open + 1, close - open - 1), utf8))
                sections.push_back(utf8);
        } else if (const std::size_t eq = line.find('='); eq != std::string_view::npos) {
            if (AnsiToUtf8(line.substr(0, eq), utf8))
                keys.push_back(utf8);
        }
    }
}

TFuzzCase DrawCase(const uint8_t* data, std::size_t size)
{
    FuzzedDataProvider input(data, size);
    TFuzzCase fuzzCase;
    // Rarely, by a mark the seeds hold: a large file costs a good part of a
    // second under the sanitizers.
    if (input.ConsumeIntegral<std::uint16_t>() == LargeFileMark)
        fuzzCase.LargeSize = LargeFileSizes[input.ConsumeIntegralInRange<std::size_t>(0, std::size(LargeFileSizes) - 1)];
    const auto probeCount = input.ConsumeIntegralInRange<int>(0, 6);
    const auto writeCount = input.ConsumeIntegralInRange<int>(0, 4);
    // The choices are drawn from the end before the file takes the rest.
    struct TChoice {
        int SectionFrom, KeyFrom;  // 0 the known names, 1 the file's names
        std::string KnownSection, KnownKey;
        std::size_t FileSection, FileKey;
        EWriteKind Kind;
        std::string Value;
        int Number;
    };
    std::vector<TChoice> choices;
    for (int i = 0; i < probeCount + writeCount; ++i) {
        TChoice choice;
        choice.SectionFrom = input.ConsumeIntegralInRange<int>(0, 1);
        choice.KeyFrom = input.ConsumeIntegralInRange<int>(0, 1);
        choice.KnownSection = Pick(input, KnownSections);
        choice.KnownKey = Pick(input, KnownKeys);
        choice.FileSection = input.ConsumeIntegral<std::uint8_t>();
        choice.FileKey = input.ConsumeIntegral<std::uint8_t>();
        choice.Kind = static_cast<EWriteKind>(input.ConsumeIntegralInRange<int>(0, 2));
        choice.Value = Pick(input, KnownValues);
        choice.Number = input.ConsumeIntegral<int>();
        choices.push_back(choice);
    }
    fuzzCase.File = input.ConsumeRemainingBytesAsString();

    std::vector<std::string> fileSections, fileKeys;
    NamesInFile(fuzzCase.File, fileSections, fileKeys);
    const auto nameOf = [&](const TChoice& c) {
        TName name{c.KnownSection, c.KnownKey};
        if (c.SectionFrom == 1 && !fileSections.empty())
            name.Section = fileSections[c.FileSection % fileSections.size()];
        if (c.KeyFrom == 1 && !fileKeys.empty())
            name.Key = fileKeys[c.FileKey % fileKeys.size()];
        return name;
    };
    for (int i = 0; i < probeCount + writeCount; ++i) {
        const TChoice& c = choices[static_cast<std::size_t>(i)];
        if (i < probeCount)
            fuzzCase.Probes.push_back(nameOf(c));
        else
            fuzzCase.Writes.push_back(TWrite{nameOf(c), c.Kind, c.Value, c.Number});
    }
    // Whatever is written is looked up too.
    for (const TWrite& write : fuzzCase.Writes)
        fuzzCase.Probes.push_back(write.Name);
    return fuzzCase;
}

// --- Oracles that do not use the module's code --------------------------------

std::string_view TrimBlanks(std::string_view s)
{
    const auto blank = [](char c) { return c == ' ' || c == '\t'; };
    while (!s.empty() && blank(s.front()))
        s.remove_prefix(1);
    while (!s.empty() && blank(s.back()))
        s.remove_suffix(1);
    return s;
}

std::optional<int> DecimalOf(std::string_view text)
{
    text = TrimBlanks(text);
    if (text.size() >= 2 && text[0] == '+' && text[1] != '-')
        text.remove_prefix(1);  // from_chars takes no '+'
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return value;
}

std::string WithCrLf(std::string_view bytes)
{
    std::string out;
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        if (bytes[i] == '\n' && (i == 0 || bytes[i - 1] != '\r'))
            out += '\r';
        out += bytes[i];
    }
    if (!bytes.empty() && bytes.back() != '\n')
        out += "\r\n";
    return out;
}

std::size_t LineCount(std::string_view bytes)
{
    std::size_t count = 0;
    for (const char c : bytes)
        count += c == '\n';
    return count;
}

// The program's own form: Windows-1251 with lines ending in LF or CRLF. Text
// of another editor (a byte-order mark, UTF-8, lines ending in CR alone) is
// read into that form, so it does not come back byte for byte.
bool InOwnForm(std::string_view bytes)
{
    for (const std::string_view mark : {"\xEF\xBB\xBF", "\xFF\xFE", "\xFE\xFF"})
        if (bytes.substr(0, mark.size()) == mark)
            return false;
    const std::size_t cr = bytes.find('\r');
    const bool crAlone = bytes.find('\n') == std::string_view::npos && cr != std::string_view::npos && cr + 1 < bytes.size();
    bool beyondAscii = false;
    return !crAlone && !(IsUtf8(bytes, beyondAscii) && beyondAscii);
}

// --- The checks ---------------------------------------------------------------

// Reading through every reader agrees with the value read, and survives a
// save and a new parse.
void CheckReadsOf(const TIniFile& ini, const std::vector<TName>& probes)
{
    const std::string saved = ini.ToBytes();
    const TIniFile reparsed = TIniFile::FromBytes(saved);
    // What may be saved reads back the same (see CheckRoundTrip).
    const bool readsBack = !ini.LinesLost() && InOwnForm(saved);
    for (const TName& probe : probes) {
        const auto value = ini.ReadValue(probe.Section, probe.Key);
        if (readsBack)
            FUZZ_REQUIRE(reparsed.ReadValue(probe.Section, probe.Key) == value);
        FUZZ_REQUIRE(ini.ReadString(probe.Section, probe.Key, "\x01") == value.value_or("\x01"));
        if (value)
            FUZZ_REQUIRE(TrimBlanks(*value) == *value);
        const auto number = value ? DecimalOf(*value) : std::nullopt;
        if (value)
            FUZZ_REQUIRE(TIniFile::ParseInteger(*value) == number);
        for (const int fallback : {-1, 12345})
            FUZZ_REQUIRE(ini.ReadInteger(probe.Section, probe.Key, fallback) == number.value_or(fallback));
        for (const bool fallback : {false, true})
            FUZZ_REQUIRE(ini.ReadBool(probe.Section, probe.Key, fallback) == (number ? *number != 0 : fallback));
    }
}

// A file in the program's own form saved unchanged gives back its bytes,
// with CRLF line ends, and once saved stays as it is. (A line with letters
// the code page lacks is saved with '?' for them. Saved bytes that happen to read
// as Unicode text, such as Windows-1251 beginning with "юя" followed by what
// is valid UTF-16, are read as such; no settings file begins so.)
void CheckRoundTrip(const TFuzzCase& fuzzCase)
{
    const TIniFile ini = TIniFile::FromBytes(fuzzCase.File);
    const std::string bytes = ini.ToBytes();
    if (InOwnForm(fuzzCase.File))
        FUZZ_REQUIRE(bytes == WithCrLf(fuzzCase.File));
    if (!ini.LinesLost() && InOwnForm(bytes))
        FUZZ_REQUIRE(TIniFile::FromBytes(bytes).ToBytes() == bytes);
}

void CheckReads(const TFuzzCase& fuzzCase)
{
    CheckReadsOf(TIniFile::FromBytes(fuzzCase.File), fuzzCase.Probes);
}

// A write that is refused changes nothing; one that is taken reads back,
// adds at most a section line and a key line (none when it replaces a key),
// and changes no other name's value.
void CheckWrites(const TFuzzCase& fuzzCase)
{
    TIniFile ini = TIniFile::FromBytes(fuzzCase.File);
    for (const TWrite& write : fuzzCase.Writes) {
        const std::string before = ini.ToBytes();
        std::vector<std::optional<std::string>> probesBefore;
        for (const TName& probe : fuzzCase.Probes)
            probesBefore.push_back(ini.ReadValue(probe.Section, probe.Key));
        const bool existed = ini.ReadValue(write.Name.Section, write.Name.Key).has_value();

        // The number writers report nothing; any number can be stored, so
        // whether they may write comes down to the names, which a string
        // write to a copy tells.
        const bool namesTaken = TIniFile(ini).WriteString(write.Name.Section, write.Name.Key, "0");
        std::string expected;
        bool taken = namesTaken;
        switch (write.Kind) {
        case EWriteKind::String:
            taken = ini.WriteString(write.Name.Section, write.Name.Key, write.Text);
            FUZZ_REQUIRE(namesTaken || !taken);
            expected = TrimBlanks(write.Text);
            break;
        case EWriteKind::Integer:
            ini.WriteInteger(write.Name.Section, write.Name.Key, write.Number);
            expected = std::to_string(write.Number);
            break;
        case EWriteKind::Bool:
            ini.WriteBool(write.Name.Section, write.Name.Key, write.Number != 0);
            expected = write.Number != 0 ? "1" : "0";
            break;
        }
        const std::string after = ini.ToBytes();
        if (!taken) {
            FUZZ_REQUIRE(after == before);
            continue;
        }
        FUZZ_REQUIRE(ini.ReadValue(write.Name.Section, write.Name.Key) == expected);
        if (write.Kind == EWriteKind::Integer)
            FUZZ_REQUIRE(ini.ReadInteger(write.Name.Section, write.Name.Key, write.Number ^ 1) == write.Number);
        if (write.Kind == EWriteKind::Bool)
            FUZZ_REQUIRE(ini.ReadBool(write.Name.Section, write.Name.Key, write.Number == 0) == (write.Number != 0));
        const std::size_t grown = LineCount(after) - LineCount(before);
        FUZZ_REQUIRE(LineCount(after) >= LineCount(before) && grown <= 2);
        if (existed)
            FUZZ_REQUIRE(grown == 0);
        for (std::size_t i = 0; i < fuzzCase.Probes.size(); ++i) {
            const TName& probe = fuzzCase.Probes[i];
            const auto now = ini.ReadValue(probe.Section, probe.Key);
            // Only the same key, perhaps spelt in another case, may change.
            FUZZ_REQUIRE(now == probesBefore[i] || now == expected);
        }
        CheckReadsOf(ini, fuzzCase.Probes);
    }
}

// --- Files ----------------------------------------------------------------------

namespace fs = std::filesystem;

// The folder's name, in a plain array: the exit handler that removes the
// folder runs after every static object made later than it was registered
// has been destroyed, so it must not read such an object.
char FolderName[4096];

void RemoveFuzzFolder()
{
    std::error_code error;
    fs::remove_all(fs::path(FolderName), error);
}

// The folder of this process's files. A save flushes the file and its folder
// to the disk, which on a disk costs milliseconds, thousands of times a run;
// on the memory file system /dev/shm it costs nothing, so the folder is made
// there when it can be, else in the temporary folder.
fs::path FuzzFolder()
{
    if (FolderName[0] == '\0') {
        std::error_code error;
        fs::path parent = "/dev/shm";
        if (!fs::is_directory(parent, error) || ::access(parent.c_str(), W_OK | X_OK) != 0)
            parent = fs::temp_directory_path();
        const std::string pattern = (parent / "kavenda-fuzz-XXXXXX").string();
        FUZZ_REQUIRE(pattern.size() < sizeof FolderName);
        pattern.copy(FolderName, pattern.size());
        FUZZ_REQUIRE(::mkdtemp(FolderName) != nullptr);
        std::atexit(RemoveFuzzFolder);
        // Named in the output, so that a test can see it gone after the run.
        std::fprintf(stderr, "fuzz_ini: working folder %s\n", FolderName);
    }
    return fs::path(FolderName);
}

std::string FuzzFile(const char* name)
{
    return (FuzzFolder() / name).string();
}

void WriteFile(const std::string& path, std::string_view bytes)
{
    std::FILE* file = std::fopen(path.c_str(), "wb");
    FUZZ_REQUIRE(file != nullptr);
    FUZZ_REQUIRE(std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size());
    FUZZ_REQUIRE(std::fclose(file) == 0);
}

std::string ReadFile(const std::string& path)
{
    std::string bytes;
    std::FILE* file = std::fopen(path.c_str(), "rb");
    FUZZ_REQUIRE(file != nullptr);
    char buffer[65536];
    for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, file)) > 0;)
        bytes.append(buffer, n);
    std::fclose(file);
    return bytes;
}

// The names in the folder; a save must leave nothing but its file.
std::vector<std::string> FolderNames()
{
    std::vector<std::string> names;
    for (const fs::directory_entry& entry : fs::directory_iterator(FuzzFolder()))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

// Empties the folder at the end of an input.
void ClearFuzzFolder()
{
    for (const fs::directory_entry& entry : fs::directory_iterator(FuzzFolder()))
        fs::remove_all(entry.path());
}

// --- Checks with files ----------------------------------------------------------

// A hash of a known password, made once: the options saved below store it in
// place of every plain-text password. SaveOptions would otherwise hash each
// of them, and an argon2id hash (64 MiB, a good part of a second under the
// sanitizers) per password per input would bring the run to a crawl.
const std::string& KnownHash()
{
    static const std::string hash = HashPassword("fuzz");
    return hash;
}

// Every plain-text password of the seats and the list becomes KnownHash, so
// that a save has none to hash.
void HashPlainPasswords()
{
    const auto hashPlain = [](TGamerStat& record) {
        if (!record.Pass.empty() && !IsPasswordHash(record.Pass))
            record.Pass = KnownHash();
    };
    for (TGamerStat& seat : Seats)
        hashPlain(seat);
    for (TGamerStat& row : TopList)
        hashPlain(row);
}

// The options just loaded from the file at path, saved, loaded again and
// saved again: the second save writes the same bytes as the first (nothing
// read back differs from what was written), the file keeps no plain-text
// password, and the folder holds nothing but the file.
void CheckSaveOptions(const std::string& path)
{
    HashPlainPasswords();

    // No file the start reads is refused: letters the code page lacks are
    // saved as '?' (an exception here is reported as a crash).
    const bool linesLost = TIniFile::Load(path).LinesLost();
    SaveOptions(path);
    const std::string saved = ReadFile(path);
    FUZZ_REQUIRE(FolderNames() == std::vector<std::string>{"kavenda3.INI"});
    if (!InOwnForm(saved))  // read back as other text: see CheckRoundTrip
        return;
    FUZZ_REQUIRE(TIniFile::FromBytes(saved).ToBytes() == saved);
    const TIniFile savedIni = TIniFile::FromBytes(saved);
    for (int row = 1; row <= TopListRows; ++row) {
        const auto pass = savedIni.ReadValue("Score", "Pass" + std::to_string(row));
        FUZZ_REQUIRE(!pass || pass->empty() || IsPasswordHash(*pass));
    }

    const TOptionValues values = OptionValues;
    ResetProgramState();
    LoadOptions(path);
    // A name with such a letter now reads as the file keeps it.
    FUZZ_REQUIRE(linesLost || OptionValues == values);
    SaveOptions(path);
    FUZZ_REQUIRE(ReadFile(path) == saved);
    FUZZ_REQUIRE(FolderNames() == std::vector<std::string>{"kavenda3.INI"});
}

// Whatever was read is taken into the settings; taking what the settings
// then stand for once more changes nothing.
void CheckApplyOptions()
{
    const TOptionValues read = OptionValues;
    ApplyOptions();
    RestoreOptions();
    const TOptionValues applied = OptionValues;
    ApplyOptions();
    RestoreOptions();
    FUZZ_REQUIRE(OptionValues == applied);
    OptionValues = read;
}

// The options read from whatever the file holds: every spin edit within its
// limits, and a second reading of the same file gives the same values.
void CheckLoadOptions(const TFuzzCase& fuzzCase)
{
    const std::string path = FuzzFile("kavenda3.INI");
    WriteFile(path, fuzzCase.File);
    ResetProgramState();
    // As the start reads it, with its notices of names the file cannot keep.
    LoadOptionsReporting(path);
    for (const TOptionControl& control : OptionControls) {
        if (control.Kind != TControlKind::Spin)
            continue;
        const TSpinValue& spin = OptionValues.Spin(control.Name);
        FUZZ_REQUIRE(!spin.HasLimits() || (spin.Value() >= spin.MinValue() && spin.Value() <= spin.MaxValue()));
    }
    const TOptionValues first = OptionValues;
    const TTopList rows = TopList;
    LoadOptions(path);
    FUZZ_REQUIRE(OptionValues == first);
    FUZZ_REQUIRE(TopList == rows);
    // Saving goes on from what was read, rather than reading it once more.
    CheckSaveOptions(path);
    CheckApplyOptions();
    ClearFuzzFolder();
}

// A file changed by the writes and saved holds exactly its bytes, and the
// save leaves no temporary file behind.
void CheckSave(const TFuzzCase& fuzzCase)
{
    const std::string path = FuzzFile("kavenda3.INI");
    TIniFile ini = TIniFile::FromBytes(fuzzCase.File);
    for (const TWrite& write : fuzzCase.Writes)
        ini.WriteString(write.Name.Section, write.Name.Key, write.Text);
    // Letters the code page lacks are saved as '?', like the rest.
    ini.Save(path);
    FUZZ_REQUIRE(ReadFile(path) == ini.ToBytes());
    FUZZ_REQUIRE(FolderNames() == std::vector<std::string>{"kavenda3.INI"});
    if (InOwnForm(ini.ToBytes()))  // see CheckRoundTrip
        FUZZ_REQUIRE(TIniFile::Load(path).ToBytes() == ini.ToBytes());

    // A save that cannot be made throws and names the file.
    const std::string nowhere = FuzzFile("missing") + "/kavenda3.INI";
    bool thrown = false;
    try {
        ini.Save(nowhere);
    } catch (const EIniWriteError& error) {
        thrown = std::string_view(error.what()).find(nowhere) != std::string_view::npos;
    }
    FUZZ_REQUIRE(thrown);
    FUZZ_REQUIRE(FolderNames() == std::vector<std::string>{"kavenda3.INI"});
    ClearFuzzFolder();
}

// --- The password check ---------------------------------------------------------

// A password from the file against what a player might type: the file's
// other passwords and names, the texts of the case, the password itself and
// near misses of it. A stored password that is no hash opens exactly the
// same bytes. Stored values beginning "$argon2" are left out: whether or not
// the verifier takes them for hashes, the cost parameters in them (m=, t=)
// come from the input, and a large one makes a single check run for minutes
// and take gigabytes. The hash path is checked once with a hash of known
// cost (LLVMFuzzerInitialize).
void CheckPasswords(const TFuzzCase& fuzzCase)
{
    const TIniFile ini = TIniFile::FromBytes(fuzzCase.File);
    std::vector<std::string> stored, typed;
    for (int row = 1; row <= TopListRows + 1; ++row) {
        for (const char* prefix : {"Pass", "Name"}) {
            if (const auto value = ini.ReadValue("Score", prefix + std::to_string(row))) {
                stored.push_back(*value);
                typed.push_back(*value);
            }
        }
    }
    for (const TName& probe : fuzzCase.Probes)
        if (const auto value = ini.ReadValue(probe.Section, probe.Key))
            stored.push_back(*value);
    for (const TWrite& write : fuzzCase.Writes)
        typed.push_back(write.Text);
    for (const char* const value : KnownValues)
        typed.push_back(value);
    typed.push_back(fuzzCase.File.substr(0, 64));

    for (const std::string& pass : stored) {
        if (pass.starts_with("$argon2"))
            continue;
        FUZZ_REQUIRE(!IsPasswordHash(pass));
        std::vector<std::string> tries = typed;
        tries.push_back(pass);
        if (!pass.empty()) {
            tries.push_back(pass.substr(0, pass.size() - 1));
            tries.push_back(pass + pass.back());
            std::string changed = pass;
            changed.back() = static_cast<char>(changed.back() ^ 1);
            tries.push_back(changed);
        }
        for (const std::string& attempt : tries)
            FUZZ_REQUIRE(PasswordMatches(pass, attempt) == (pass == attempt));
    }
}

// The numbers of "$argon2id$v=19$m=<KiB>,t=<passes>,p=<lanes>$..." read by
// a rough scan of its own; nothing for any other shape.
struct TCost {
    std::uint64_t Memory = 0, Passes = 0, Lanes = 0;
};
std::optional<TCost> CostOf(std::string_view stored)
{
    const auto number = [&stored](std::string_view name, std::uint64_t& value) {
        const std::size_t at = stored.find(name);
        if (at == std::string_view::npos)
            return false;
        const char* begin = stored.data() + at + name.size();
        return std::from_chars(begin, stored.data() + stored.size(), value).ec == std::errc();
    };
    TCost cost;
    if (!number("$m=", cost.Memory) || !number(",t=", cost.Passes) || !number(",p=", cost.Lanes))
        return std::nullopt;
    return cost;
}

// A stored value that looks like an argon2 hash, perhaps crafted: one whose
// cost is far beyond the program's own, or that cannot be read, is refused
// at once, and one of small cost is verified (the verifier must survive
// whatever the string holds). The middle, up to the program's own cost,
// would take a good part of a second per check and is left out.
void CheckHashStrings(const TFuzzCase& fuzzCase)
{
    const TIniFile ini = TIniFile::FromBytes(fuzzCase.File);
    std::vector<std::string> stored;
    for (int row = 1; row <= TopListRows + 1; ++row)
        if (const auto value = ini.ReadValue("Score", "Pass" + std::to_string(row)))
            stored.push_back(*value);
    for (const TName& probe : fuzzCase.Probes)
        if (const auto value = ini.ReadValue(probe.Section, probe.Key))
            stored.push_back(*value);
    for (const std::string& pass : stored) {
        if (!IsPasswordHash(pass))
            continue;
        const auto cost = CostOf(pass);
        const bool farBeyond = !cost || cost->Lanes != 1 || cost->Memory > (std::uint64_t{1} << 20) ||
                               cost->Passes > 1000 || pass.size() >= 128;
        const bool cheap = cost && cost->Lanes == 1 && cost->Memory <= 64 && cost->Passes <= 4;
        if (farBeyond)
            FUZZ_REQUIRE(!PasswordMatches(pass, "fuzz"));
        else if (cheap)
            (void)PasswordMatches(pass, "fuzz");
    }
}

// The input's file repeated to a size about the limit: the start reads it
// only within the limit, and a save of a file it read never writes what the
// next start would refuse; from a file of a mebibyte or less it always saves.
void CheckLargeFile(const TFuzzCase& fuzzCase)
{
    // A few per run: mutations keep the mark often, and each costs about a
    // second, which the run's time budget cannot give thousands of times.
    constexpr int MaxLargeFiles = 8;
    static int largeFiles = 0;
    if (!fuzzCase.LargeSize || ++largeFiles > MaxLargeFiles)
        return;
    const std::size_t size = *fuzzCase.LargeSize;
    const std::string unit = fuzzCase.File.empty() ? std::string("\n") : fuzzCase.File;
    std::string bytes;
    bytes.reserve(size);
    while (bytes.size() < size)
        bytes.append(unit, 0, std::min(unit.size(), size - bytes.size()));
    const std::string path = FuzzFile("kavenda3.INI");
    WriteFile(path, bytes);
    ResetProgramState();
    const TIniSource source = LoadOptions(path);
    FUZZ_REQUIRE((source == TIniSource::Read) == (size <= MaxIniFileSize));
    if (source == TIniSource::Read) {
        HashPlainPasswords();
        try {
            SaveOptions(path);
            FUZZ_REQUIRE(ReadFile(path).size() <= MaxIniFileSize);
            TIniSource again = TIniSource::Missing;
            TIniFile::Load(path, &again);
            FUZZ_REQUIRE(again == TIniSource::Read);
        } catch (const EIniWriteError&) {
            FUZZ_REQUIRE(size > IniMebibyte);
            FUZZ_REQUIRE(ReadFile(path) == bytes);
        }
    }
    ClearFuzzFolder();
}

using TCheck = void (*)(const TFuzzCase&);
const TCheck Checks[] = {
    CheckRoundTrip,
    CheckReads,
    CheckWrites,
    CheckLoadOptions,
    CheckSave,
    CheckPasswords,
    CheckHashStrings,
    CheckLargeFile,
};

}  // namespace

// Once before the inputs: the hash path of the password check, with a hash of
// known, small cost.
extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    const std::string& hash = KnownHash();
    FUZZ_REQUIRE(IsPasswordHash(hash));
    FUZZ_REQUIRE(PasswordMatches(hash, "fuzz"));
    FUZZ_REQUIRE(!PasswordMatches(hash, "fuzZ"));
    FUZZ_REQUIRE(!PasswordMatches(hash, ""));
    FUZZ_REQUIRE(UpgradedPassword(hash) == hash);
    // ApplyOptions tells the window its animation's pace.
    static THeadlessTable table;
    CardTable = &table;
    FuzzFolder();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size)
{
    const TFuzzCase fuzzCase = DrawCase(data, size);
    for (const TCheck check : Checks)
        check(fuzzCase);
    return 0;
}
