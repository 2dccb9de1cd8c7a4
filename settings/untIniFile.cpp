#include "settings/untIniFile.h"

#include "base/untCodePage.h"
#include "base/untTexts.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <climits>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <filesystem>
#include <map>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace {

bool IsBlank(char c)
{
    return c == ' ' || c == '\t';
}

std::string_view Trim(std::string_view s)
{
    while (!s.empty() && IsBlank(s.front()))
        s.remove_prefix(1);
    while (!s.empty() && IsBlank(s.back()))
        s.remove_suffix(1);
    return s;
}

// The lower-case byte of every Windows-1251 byte. Names are compared in the
// file's own code page, so that a name holding a byte with no character
// still matches itself. Upper and lower case pairs are those of Latin and of
// the Cyrillic block (А..Я, Ё, Ґ and the other Ukrainian, Belarusian,
// Serbian and Macedonian letters), worked out from the code page table.
std::array<unsigned char, 256> MakeFoldTable()
{
    std::array<unsigned char, 256> fold{};
    for (int b = 0; b < 256; ++b)
        fold[b] = static_cast<unsigned char>(b);
    for (int b = 'A'; b <= 'Z'; ++b)
        fold[b] = static_cast<unsigned char>(b - 'A' + 'a');
    for (int b = 0x80; b < 0x100; ++b) {
        std::string utf8;
        if (!AnsiToUtf8(std::string(1, static_cast<char>(b)), utf8) || utf8.size() != 2)
            continue;  // not a letter of the Cyrillic block (which is all two-byte UTF-8)
        const char32_t c = (static_cast<unsigned char>(utf8[0]) & 0x1F) << 6 | (static_cast<unsigned char>(utf8[1]) & 0x3F);
        char32_t lower;
        if (c >= 0x400 && c <= 0x40F)
            lower = c + 0x50;  // Ѐ..Џ -> ѐ..џ
        else if (c >= 0x410 && c <= 0x42F)
            lower = c + 0x20;  // А..Я -> а..я
        else if (c >= 0x460 && c <= 0x4BF && c % 2 == 0)
            lower = c + 1;  // the pairs of the historic and extended letters: Ґ -> ґ
        else
            continue;
        const std::string lowerUtf8{static_cast<char>(0xC0 | lower >> 6), static_cast<char>(0x80 | (lower & 0x3F))};
        std::string ansi;
        if (Utf8ToAnsi(lowerUtf8, ansi) && ansi.size() == 1)
            fold[b] = static_cast<unsigned char>(ansi[0]);
    }
    return fold;
}

unsigned char FoldByte(char c)
{
    static const std::array<unsigned char, 256> fold = MakeFoldTable();
    return fold[static_cast<unsigned char>(c)];
}

std::string Fold(std::string_view s)
{
    std::string folded(s.size(), '\0');
    for (std::size_t i = 0; i < s.size(); ++i)
        folded[i] = static_cast<char>(FoldByte(s[i]));
    return folded;
}

bool FoldEquals(std::string_view raw, std::string_view folded)
{
    if (raw.size() != folded.size())
        return false;
    for (std::size_t i = 0; i < raw.size(); ++i)
        if (FoldByte(raw[i]) != static_cast<unsigned char>(folded[i]))
            return false;
    return true;
}

// What a line of the file is, told the way the profile functions tell it:
// leading blanks do not count; "[name]" is a section header (text after the
// bracket is ignored); ';' starts a comment; "name=value" is a key. Anything
// else (a '[' never closed, a line without '=', "=value" without a name) is
// kept but means nothing.
struct TLineView {
    enum EKind { Other, Header, Key } Kind = Other;
    std::string_view Name;        // trimmed
    std::size_t ValueBegin = 0;   // for a key: the offset just after '='
};

TLineView ViewLine(std::string_view line)
{
    TLineView view;
    std::size_t start = 0;
    while (start < line.size() && IsBlank(line[start]))
        ++start;
    if (start == line.size() || line[start] == ';')
        return view;
    if (line[start] == '[') {
        const std::size_t close = line.find(']', start + 1);
        if (close != std::string_view::npos) {
            view.Kind = TLineView::Header;
            view.Name = Trim(line.substr(start + 1, close - start - 1));
        }
        return view;
    }
    const std::size_t eq = line.find('=', start);
    if (eq == std::string_view::npos)
        return view;
    view.Name = Trim(line.substr(start, eq - start));
    if (view.Name.empty())
        return view;
    view.Kind = TLineView::Key;
    view.ValueBegin = eq + 1;
    return view;
}

bool IsBlankLine(std::string_view line)
{
    return Trim(line).empty();
}

// The first line of lines that holds the key; npos when none does.
std::size_t FindKey(const std::vector<std::string>& lines, std::string_view foldedKey)
{
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const TLineView view = ViewLine(lines[i]);
        if (view.Kind == TLineView::Key && FoldEquals(view.Name, foldedKey))
            return i;
    }
    return std::string::npos;
}

// A name as the program gives it (UTF-8) in the file's code page, without
// blanks around it; nullopt when it cannot be stored there or is empty.
std::optional<std::string> AnsiName(std::string_view utf8)
{
    std::string ansi;
    if (!Utf8ToAnsi(utf8, ansi))
        return std::nullopt;
    const std::string_view trimmed = Trim(ansi);
    if (trimmed.empty())
        return std::nullopt;
    return std::string(trimmed);
}

// Bytes that would end a line early, or cut it short for a reader of C
// strings.
bool BreaksLine(std::string_view ansi)
{
    return ansi.find_first_of(std::string_view("\r\n\0", 3)) != std::string_view::npos;
}

// --- Encodings of other editors ---

constexpr std::string_view Utf8Bom = "\xEF\xBB\xBF";
constexpr std::string_view Utf16LeBom = "\xFF\xFE";
constexpr std::string_view Utf16BeBom = "\xFE\xFF";

// UTF-16 (without its byte-order mark) as UTF-8; false when a byte is left
// over or a surrogate has no partner.
bool Utf16ToUtf8(std::string_view bytes, bool bigEndian, std::string& utf8)
{
    if (bytes.size() % 2 != 0)
        return false;
    const auto unit = [&](std::size_t i) -> char32_t {
        const unsigned char first = static_cast<unsigned char>(bytes[i]);
        const unsigned char second = static_cast<unsigned char>(bytes[i + 1]);
        return bigEndian ? first << 8 | second : second << 8 | first;
    };
    utf8.reserve(bytes.size());
    for (std::size_t i = 0; i < bytes.size(); i += 2) {
        char32_t c = unit(i);
        if (c >= 0xDC00 && c <= 0xDFFF)
            return false;
        if (c >= 0xD800 && c <= 0xDBFF) {
            if (i + 2 >= bytes.size() || unit(i + 2) < 0xDC00 || unit(i + 2) > 0xDFFF)
                return false;
            c = 0x10000 + ((c - 0xD800) << 10) + (unit(i + 2) - 0xDC00);
            i += 2;
        }
        AppendUtf8(utf8, c);
    }
    return true;
}

// The file's text in Windows-1251 with LF or CRLF line ends.
struct TAnsiText {
    std::string Text;
    // The lines that had characters Windows-1251 lacks: as they are kept,
    // with '?' for those characters, and as the file had them, in UTF-8.
    std::map<std::string, std::string> Unkept;
};

// A file of the old Macintosh convention ends its lines with CR alone.
// Only a file without a single LF and with a CR before its last byte is
// taken for one: elsewhere a lone CR is a byte of its line, kept as it is.
void TakeMacLineEnds(std::string& text)
{
    const std::size_t firstCr = text.find('\r');
    if (text.find('\n') == std::string::npos && firstCr != std::string::npos && firstCr + 1 < text.size())
        std::replace(text.begin(), text.end(), '\r', '\n');
}

// UTF-8 text in Windows-1251, line by line. A line with a character the
// code page lacks keeps a '?' in its place, so that one such name costs no
// more than its own letters: the rest of the file is still saved. The line
// as it was stays readable, so that the session still knows the player by
// his name; the caller tells which names the file cannot keep.
TAnsiText AnsiFromUtf8(std::string_view utf8Bytes)
{
    std::string utf8(utf8Bytes);
    TakeMacLineEnds(utf8);
    TAnsiText ansi;
    ansi.Text.reserve(utf8.size());
    std::string line;
    for (std::size_t pos = 0; pos < utf8.size();) {
        const std::size_t end = std::min(utf8.find('\n', pos), utf8.size());
        std::string_view source = std::string_view(utf8).substr(pos, end - pos);
        const bool cr = !source.empty() && source.back() == '\r' && end < utf8.size();
        if (cr)
            source.remove_suffix(1);  // the line's end, as the parser drops it
        if (!Utf8ToAnsi(source, line)) {
            line = Utf8ToAnsiReplacing(source);
            ansi.Unkept.emplace(line, source);
        }
        ansi.Text += line;
        if (cr)
            ansi.Text += '\r';
        if (end < utf8.size())
            ansi.Text += '\n';
        pos = end + 1;
    }
    return ansi;
}

// Whatever an editor saved the file as, in the form the parser reads. A
// byte-order mark counts only when what follows it is text of its encoding:
// "\xFF\xFE" is also "яю" in Windows-1251.
TAnsiText AnsiText(std::string_view bytes)
{
    TAnsiText ansi;
    std::string utf8;
    bool beyondAscii = false;
    const bool bigEndian = bytes.substr(0, 2) == Utf16BeBom;
    if ((bigEndian || bytes.substr(0, 2) == Utf16LeBom) && Utf16ToUtf8(bytes.substr(2), bigEndian, utf8))
        ansi = AnsiFromUtf8(utf8);
    else if (bytes.substr(0, 3) == Utf8Bom && IsUtf8(bytes.substr(3), beyondAscii))
        ansi = AnsiFromUtf8(bytes.substr(3));
    // Windows-1251 text with a Cyrillic letter never is UTF-8: its letters are
    // all bytes of 0xC0 and above, which UTF-8 allows only as the first byte
    // of a character, followed by bytes below 0xC0.
    else if (IsUtf8(bytes, beyondAscii) && beyondAscii)
        ansi = AnsiFromUtf8(bytes);
    else
        ansi.Text = bytes;
    TakeMacLineEnds(ansi.Text);
    return ansi;
}

}  // namespace

// --- Parsing and composing ---------------------------------------------------

TIniFile TIniFile::FromBytes(std::string_view fileBytes)
{
    TIniFile ini;
    TAnsiText ansi = AnsiText(fileBytes);
    ini.Unkept = std::move(ansi.Unkept);
    const std::string_view bytes = ansi.Text;
    std::vector<std::string>* lines = &ini.Preamble;
    std::size_t pos = 0;
    while (pos < bytes.size()) {
        std::size_t end = bytes.find('\n', pos);
        const std::size_t next = end == std::string_view::npos ? bytes.size() : end + 1;
        if (end == std::string_view::npos)
            end = bytes.size();  // a last line without its end
        else if (end > pos && bytes[end - 1] == '\r')
            --end;
        const std::string_view line = bytes.substr(pos, end - pos);
        if (ViewLine(line).Kind == TLineView::Header) {
            ini.Sections.push_back(TSection{std::string(line), {}});
            lines = &ini.Sections.back().Lines;
        } else {
            lines->emplace_back(line);
        }
        pos = next;
    }
    return ini;
}

std::string TIniFile::ToBytes() const
{
    return ToBytes("\r\n");
}

std::string TIniFile::ToBytes(std::string_view lineEnd) const
{
    std::size_t size = 0;
    for (const std::string& line : Preamble)
        size += line.size() + lineEnd.size();
    for (const TSection& section : Sections) {
        size += section.Header.size() + lineEnd.size();
        for (const std::string& line : section.Lines)
            size += line.size() + lineEnd.size();
    }
    std::string bytes;
    bytes.reserve(size);
    const auto put = [&bytes, lineEnd](const std::string& line) {
        bytes += line;
        bytes += lineEnd;
    };
    for (const std::string& line : Preamble)
        put(line);
    for (const TSection& section : Sections) {
        put(section.Header);
        for (const std::string& line : section.Lines)
            put(line);
    }
    return bytes;
}

std::optional<std::string> TIniFile::BytesWithinLimit() const
{
    std::string bytes = ToBytes();
    if (bytes.size() > MaxIniFileSize)
        bytes = ToBytes("\n");
    if (bytes.size() > MaxIniFileSize)
        return std::nullopt;
    return bytes;
}

// --- Reading -----------------------------------------------------------------

const TIniFile::TSection* TIniFile::FindSection(std::string_view foldedName) const
{
    for (const TSection& section : Sections)
        if (FoldEquals(ViewLine(section.Header).Name, foldedName))
            return &section;
    return nullptr;
}

TIniFile::TSection* TIniFile::FindSection(std::string_view foldedName)
{
    return const_cast<TSection*>(std::as_const(*this).FindSection(foldedName));
}

std::optional<std::string> TIniFile::ReadValue(std::string_view section, std::string_view key) const
{
    const auto sectionName = AnsiName(section);
    const auto keyName = AnsiName(key);
    if (!sectionName || !keyName)
        return std::nullopt;
    const TSection* found = FindSection(Fold(*sectionName));
    if (!found)
        return std::nullopt;
    const std::size_t at = FindKey(found->Lines, Fold(*keyName));
    if (at == std::string::npos)
        return std::nullopt;
    const std::string_view line = found->Lines[at];
    const auto unkept = Unkept.find(found->Lines[at]);
    if (unkept != Unkept.end()) {
        const std::string_view original = unkept->second;
        return std::string(Trim(original.substr(ViewLine(original).ValueBegin)));
    }
    std::string value;
    // A byte with no character (0x98) is not guessed at: the value reads as
    // missing, and its line stays as it is unless the program writes the key.
    if (!AnsiToUtf8(Trim(line.substr(ViewLine(line).ValueBegin)), value))
        return std::nullopt;
    return value;
}

std::string TIniFile::ReadString(std::string_view section, std::string_view key, const std::string& fallback) const
{
    return ReadValue(section, key).value_or(fallback);
}

std::optional<int> TIniFile::ParseInteger(std::string_view text)
{
    text = Trim(text);
    bool negative = false;
    if (!text.empty() && (text.front() == '-' || text.front() == '+')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    if (text.empty())
        return std::nullopt;
    // The magnitude is kept within that of INT_MIN, so it never overflows,
    // however many digits (leading zeros among them) there are.
    constexpr std::int64_t limit = static_cast<std::int64_t>(INT_MAX) + 1;
    std::int64_t magnitude = 0;
    for (const char c : text) {
        if (c < '0' || c > '9')
            return std::nullopt;
        magnitude = magnitude * 10 + (c - '0');
        if (magnitude > limit)
            return std::nullopt;
    }
    if (!negative && magnitude == limit)
        return std::nullopt;
    return static_cast<int>(negative ? -magnitude : magnitude);
}

int TIniFile::ReadInteger(std::string_view section, std::string_view key, int fallback) const
{
    const auto value = ReadValue(section, key);
    const auto number = value ? ParseInteger(*value) : std::nullopt;
    return number.value_or(fallback);
}

bool TIniFile::ReadBool(std::string_view section, std::string_view key, bool fallback) const
{
    const auto value = ReadValue(section, key);
    const auto number = value ? ParseInteger(*value) : std::nullopt;
    return number ? *number != 0 : fallback;
}

// --- Writing -----------------------------------------------------------------

bool TIniFile::WriteString(std::string_view section, std::string_view key, std::string_view value)
{
    const auto sectionName = AnsiName(section);
    const auto keyName = AnsiName(key);
    std::string ansiValue;
    if (!sectionName || !keyName || !Utf8ToAnsi(value, ansiValue))
        return false;
    // Names that the file could not give back as they were written: a ']'
    // would close the header early, a '=' would end the key early, a leading
    // ';' or '[' would turn the line into a comment or a header.
    if (BreaksLine(*sectionName) || sectionName->find(']') != std::string::npos)
        return false;
    if (BreaksLine(*keyName) || keyName->find('=') != std::string::npos || keyName->front() == ';' ||
        keyName->front() == '[')
        return false;
    if (BreaksLine(ansiValue))
        return false;

    TSection* target = FindSection(Fold(*sectionName));
    if (!target) {
        Sections.push_back(TSection{"[" + *sectionName + "]", {*keyName + "=" + ansiValue}});
        return true;
    }
    std::vector<std::string>& lines = target->Lines;
    const std::size_t at = FindKey(lines, Fold(*keyName));
    if (at != std::string::npos) {
        // The line is written as the profile functions write it, "key=value",
        // with the key spelt as the file has it; the value is stored as given.
        std::string& line = lines[at];
        line = std::string(ViewLine(line).Name) + "=" + ansiValue;
        return true;
    }
    // After the section's last key, so that blank lines and comments that
    // lead into the next section stay with it; in a section without keys,
    // after its last line that is not blank.
    std::size_t insertAt = 0;
    for (std::size_t i = lines.size(); i-- > 0;) {
        if (ViewLine(lines[i]).Kind == TLineView::Key) {
            insertAt = i + 1;
            break;
        }
        if (insertAt == 0 && !IsBlankLine(lines[i]))
            insertAt = i + 1;
    }
    lines.insert(lines.begin() + static_cast<std::ptrdiff_t>(insertAt), *keyName + "=" + ansiValue);
    return true;
}

void TIniFile::WriteInteger(std::string_view section, std::string_view key, int value)
{
    WriteString(section, key, std::to_string(value));
}

void TIniFile::WriteBool(std::string_view section, std::string_view key, bool value)
{
    WriteString(section, key, value ? "1" : "0");
}

// --- The disk ----------------------------------------------------------------

namespace {

struct TFileBytes {
    TIniSource Source = TIniSource::Missing;
    std::string Bytes;  // when Read
};

// Reads a whole regular file of at most MaxIniFileSize bytes. A FIFO or a
// device is not waited on: it counts as unreadable, like a file the user
// may not read.
TFileBytes ReadWholeFile(const std::string& path)
{
    TFileBytes file;
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) {
        if (errno != ENOENT && errno != ENOTDIR)
            file.Source = TIniSource::Unreadable;
        return file;
    }
    file.Source = TIniSource::Unreadable;
    struct stat st {};
    if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && static_cast<std::uintmax_t>(st.st_size) > MaxIniFileSize) {
        file.Source = TIniSource::TooLarge;
    } else if (S_ISREG(st.st_mode)) {
        // The size is only a hint: files under /proc report 0, and a file
        // may grow while it is read.
        file.Bytes.reserve(static_cast<std::size_t>(st.st_size));
        char buffer[65536];
        for (;;) {
            const ssize_t got = ::read(fd, buffer, sizeof buffer);
            if (got > 0 && file.Bytes.size() + static_cast<std::size_t>(got) > MaxIniFileSize) {
                file.Source = TIniSource::TooLarge;
                file.Bytes.clear();
                break;
            } else if (got > 0) {
                file.Bytes.append(buffer, static_cast<std::size_t>(got));
            } else if (got == 0) {
                file.Source = TIniSource::Read;
                break;
            } else if (errno != EINTR) {
                file.Bytes.clear();
                break;
            }
        }
    }
    ::close(fd);
    return file;
}

// The process's umask, without changing it even for a moment where Linux
// tells it; otherwise read by setting it and putting it back.
mode_t CurrentUmask()
{
    const std::string status = ReadWholeFile("/proc/self/status").Bytes;
    const std::size_t at = status.find("\nUmask:");
    if (at != std::string::npos)
        return static_cast<mode_t>(std::strtoul(status.c_str() + at + 7, nullptr, 8) & 0777);
    const mode_t mask = ::umask(022);
    ::umask(mask);
    return mask;
}

bool WriteAll(int fd, std::string_view bytes)
{
    while (!bytes.empty()) {
        const ssize_t put = ::write(fd, bytes.data(), bytes.size());
        if (put < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        bytes.remove_prefix(static_cast<std::size_t>(put));
    }
    return true;
}

// Null in the program: only a test watches its saves.
TSaveWatcher SaveWatcher = nullptr;

void Report(TSavePhase phase)
{
    if (SaveWatcher)
        SaveWatcher(phase);
}

// The bytes in one go, as always, unless a watcher is to be told of the
// moment when half of them are in the file.
bool WriteWatched(int fd, std::string_view bytes)
{
    if (!SaveWatcher)
        return WriteAll(fd, bytes);
    const std::size_t half = bytes.size() / 2;
    if (!WriteAll(fd, bytes.substr(0, half)))
        return false;
    Report(TSavePhase::HalfWritten);
    return WriteAll(fd, bytes.substr(half));
}

// A save writes the whole file under a temporary name beside the target,
// target + TempMarker + six random letters, and renames it over the target.
// The marker keeps the name apart from anything a person would call a copy
// of the file ("kavenda3.INI.backup" ends in six letters too), because
// files of that name are cleared away as unfinished saves.
constexpr std::string_view TempMarker = ".saving-";
constexpr std::size_t TempRandomLength = 6;  // mkstemp's "XXXXXX"

bool IsTempLetter(char c)
{
    // The letters mkstemp draws from.
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
}

// Whether a name in the target's folder is that of one of its temporary files.
bool IsTempName(std::string_view name, std::string_view targetName)
{
    if (name.size() != targetName.size() + TempMarker.size() + TempRandomLength ||
        name.substr(0, targetName.size()) != targetName ||
        name.substr(targetName.size(), TempMarker.size()) != TempMarker)
        return false;
    for (const char c : name.substr(targetName.size() + TempMarker.size()))
        if (!IsTempLetter(c))
            return false;
    return true;
}

bool LockFile(int fd, int how)
{
    int result;
    do
        result = ::flock(fd, how);
    while (result != 0 && errno == EINTR);
    return result == 0;
}

// The program killed, or the machine stopped, between making a temporary
// file and renaming it leaves the file behind, and nothing else would ever
// remove it: each save clears away those of earlier saves of the same target.
// Only what can be nothing else goes: a temporary file's exact name, a
// regular file of ours with no other link, that no save holds locked (every
// save keeps its own file locked until it has renamed it, so another copy of
// the program saving the same file at this moment keeps it). Whatever cannot
// be checked, on a file system without locks for one, stays.
void RemoveUnfinishedSaves(const std::string& target)
{
    const std::filesystem::path targetPath(target);
    const std::string targetName = targetPath.filename().string();
    const std::string folder = targetPath.parent_path().string();
    DIR* dir = ::opendir(folder.empty() ? "." : folder.c_str());
    if (!dir)
        return;
    const int dirFd = ::dirfd(dir);
    while (const dirent* entry = ::readdir(dir)) {
        if (!IsTempName(entry->d_name, targetName))
            continue;
        const int fd = ::openat(dirFd, entry->d_name, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
        if (fd < 0)
            continue;
        struct stat opened {};
        struct stat named {};
        // The name must still be the file that was checked and locked: a
        // save that renamed it away meanwhile may have left the name free.
        if (::fstat(fd, &opened) == 0 && S_ISREG(opened.st_mode) && opened.st_uid == ::geteuid() &&
            opened.st_nlink == 1 && LockFile(fd, LOCK_EX | LOCK_NB) &&
            ::fstatat(dirFd, entry->d_name, &named, AT_SYMLINK_NOFOLLOW) == 0 &&
            named.st_dev == opened.st_dev && named.st_ino == opened.st_ino)
            ::unlinkat(dirFd, entry->d_name, 0);
        ::close(fd);
    }
    ::closedir(dir);
}

// A new temporary file for target, locked, its name in temp; -1 on failure.
// Another save clearing away unfinished ones may take the file in the
// instant before it is locked and remove it; then another is made. Where
// the file system has no locks the file is used unlocked, and no save there
// removes anything.
int MakeTempFile(const std::string& target, std::string& temp)
{
    for (int attempt = 0; attempt < 3; ++attempt) {
        temp = target + std::string(TempMarker) + std::string(TempRandomLength, 'X');
        const int fd = ::mkostemp(temp.data(), O_CLOEXEC);
        if (fd < 0)
            return -1;
        struct stat st {};
        if (!LockFile(fd, LOCK_EX) || (::fstat(fd, &st) == 0 && st.st_nlink > 0))
            return fd;
        ::close(fd);
    }
    return -1;
}

// Gives the new temporary file the old file's mode bits and owner, or those
// of a new file, then the bytes, flushed to the disk.
bool FillTempFile(int fd, const struct stat* old, std::string_view bytes)
{
    // mkstemp creates the file 0600. The old file's permission bits, never
    // more: set-user-ID and the like have no business on a settings file.
    // A new file holds password hashes: its owner's alone (and the umask
    // may take even from that).
    const mode_t mode = old ? (old->st_mode & 0777) : (0600 & ~CurrentUmask());
    if (::fchmod(fd, mode) != 0)
        return false;
    if (old && (old->st_uid != ::geteuid() || old->st_gid != ::getegid()))
        (void)!::fchown(fd, old->st_uid, old->st_gid);  // best effort: only root may give a file away
    Report(TSavePhase::TempMade);
    if (!WriteWatched(fd, bytes))
        return false;
    Report(TSavePhase::Written);
    if (::fsync(fd) != 0)
        return false;
    Report(TSavePhase::Flushed);
    return true;
}

// Makes the rename of a file in target's folder last. The new file is in
// place whatever happens here, so a folder that cannot be flushed is not
// reported as a failure.
void FlushFolderOf(const std::string& target)
{
    const std::string folder = std::filesystem::path(target).parent_path().string();
    const int dirFd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dirFd >= 0) {
        ::fsync(dirFd);
        ::close(dirFd);
    }
}

// A symbolic link may lead anywhere, and whoever made it chose where: a
// link to /dev/null would have the node replaced by a regular file, and a
// link another user put into a shared folder would have root's own files
// rewritten. So a chain of links is followed only while every link in it is
// the user's own, and only to a regular file of the user's own.
constexpr int MaxLinkHops = 40;  // as the kernel allows, so a loop ends

std::optional<std::string> LinkTarget(const std::string& link)
{
    std::error_code error;
    const std::filesystem::path to = std::filesystem::read_symlink(link, error);
    if (error)
        return std::nullopt;
    return (to.is_absolute() ? to : std::filesystem::path(link).parent_path() / to).string();
}

// The path a save of path replaces: path itself when it is a regular file
// or nothing is there yet, the end of its chain of links when that may be
// written through them (above); nullopt when the save must not happen.
std::optional<std::string> SaveTarget(const std::string& path)
{
    std::string current = path;
    for (int hop = 0; hop <= MaxLinkHops; ++hop) {
        struct stat st {};
        if (::lstat(current.c_str(), &st) != 0)
            return hop == 0 && errno == ENOENT ? std::optional(current) : std::nullopt;  // a dangling link: no
        if (S_ISREG(st.st_mode))
            return hop == 0 || st.st_uid == ::geteuid() ? std::optional(current) : std::nullopt;
        if (!S_ISLNK(st.st_mode) || st.st_uid != ::geteuid())
            return std::nullopt;
        const auto next = LinkTarget(current);
        if (!next)
            return std::nullopt;
        current = *next;
    }
    return std::nullopt;
}

// Puts bytes at target through a temporary file beside it, so that the old
// file is either wholly replaced or not touched at all. False on failure, with
// the temporary file removed.
bool ReplaceFile(const std::string& target, std::string_view bytes)
{
    Report(TSavePhase::Begun);
    struct stat old {};
    const bool hadOld = ::lstat(target.c_str(), &old) == 0;
    if (!hadOld && errno != ENOENT)
        return false;
    // The rename would put a regular file in place of a device, a FIFO or a
    // link: SaveTarget let through none, but one may have been put there since.
    if (hadOld && !S_ISREG(old.st_mode))
        return false;
    // A settings file made read-only is meant to stay as it is. The folder
    // would let the rename replace it, but the Windows program could not
    // write it either.
    if (hadOld && ::faccessat(AT_FDCWD, target.c_str(), W_OK, AT_EACCESS) != 0)
        return false;

    RemoveUnfinishedSaves(target);
    Report(TSavePhase::Cleared);
    std::string temp;
    const int fd = MakeTempFile(target, temp);
    if (fd < 0)
        return false;
    // Renamed while still open, so that its lock covers the file until it
    // has its final name. fsync has already reported any error of writing it
    // out, which is what closing could still report.
    const bool ok = FillTempFile(fd, hadOld ? &old : nullptr, bytes) && ::rename(temp.c_str(), target.c_str()) == 0;
    if (!ok)
        ::unlink(temp.c_str());
    ::close(fd);
    if (!ok)
        return false;
    Report(TSavePhase::Renamed);
    FlushFolderOf(target);
    Report(TSavePhase::Finished);
    return true;
}

}  // namespace

void WatchSaves(TSaveWatcher watcher)
{
    SaveWatcher = watcher;
}

TIniFile TIniFile::Load(const std::string& path, TIniSource* source)
{
    const TFileBytes file = ReadWholeFile(path);
    if (source)
        *source = file.Source;
    return file.Source == TIniSource::Read ? FromBytes(file.Bytes) : TIniFile();
}

void TIniFile::Save(const std::string& path) const
{
    std::string fullPath = path;
    std::error_code error;
    if (!path.empty()) {
        const auto absolute = std::filesystem::absolute(path, error);
        if (!error)
            fullPath = absolute.string();
    }
    // A settings file that is a symbolic link stays one: the file it points
    // to is replaced, when it may be (SaveTarget).
    // The next start would refuse a larger file, and lose it all.
    const auto bytes = BytesWithinLimit();
    if (!bytes)
        throw EIniWriteError(Arg(Tr("Settings", "Файл настроек %1 стал бы больше 1 МБ; он оставлен как был, и "
                                             "настройки в него не сохранены."),
                                 {fullPath}));
    const auto target = path.empty() ? std::nullopt : SaveTarget(fullPath);
    if (!target || !ReplaceFile(*target, *bytes))
        throw EIniWriteError(Arg(Tr("Settings", "Unable to write to %1"), {fullPath}));
}
