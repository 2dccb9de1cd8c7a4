// The settings file: INI text in the Windows-1251 code page, as the Windows
// profile functions read and write it. The file is kept as its lines, so
// that sections, keys and comments the program does not know survive a save
// unchanged; the program itself speaks UTF-8 to it.
#pragma once

#include <cstddef>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

// A save that did not reach the disk; the message names the file:
// "Unable to write to <full path>". The old file is left whole.
class EIniWriteError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The steps of a save (TIniFile::Save), in the order they happen. Only a
// test watches them: it stops a saving program at each one and kills it
// there, to see that no moment of a save leaves the file other than whole.
enum class TSavePhase {
    Begun,        // nothing done: temporary files of saves cut short earlier may be there
    Cleared,      // those cleared away; this save has no temporary file yet
    TempMade,     // its temporary file made, locked and given its mode; still empty
    HalfWritten,  // half of the bytes in it
    Written,      // all of them, not yet flushed to the disk
    Flushed,      // flushed, not yet renamed
    Renamed,      // renamed over the file; the folder not yet flushed
    Finished,     // the folder flushed: the save is over
};
constexpr int SavePhaseCount = 8;

// From now on every save calls watcher at each of its phases; nullptr, as
// the program leaves it, for none. While a watcher is set the bytes go out
// in two writes, to give HalfWritten its moment; without one, in one.
using TSaveWatcher = void (*)(TSavePhase phase);
void WatchSaves(TSaveWatcher watcher);

// What TIniFile::Load found at its path.
enum class TIniSource {
    Missing,     // nothing there, or a link to nothing: the file is yet to be made
    Read,        // a regular file, read whole
    Unreadable,  // something there that cannot be read, or that is not a regular file
    TooLarge,    // a regular file larger than MaxIniFileSize: not read
};

// A settings file holds a few kilobytes. One of more than a mebibyte is not
// the program's: it is not read, so that a huge file cannot stall the start
// and the quit, and no name from it can swell without bound.
constexpr std::size_t IniMebibyte = std::size_t{1} << 20;
// A save adds the program's own keys to a file that lacks them, and its
// names and hashes may be longer than those the file had: all of them at
// their longest take a few kilobytes. Files up to a mebibyte and this room
// are read, so that whatever a save makes of a file of a mebibyte, the next
// start reads it.
constexpr std::size_t IniSaveRoom = std::size_t{64} << 10;
constexpr std::size_t MaxIniFileSize = IniMebibyte + IniSaveRoom;

class TIniFile {
public:
    TIniFile() = default;

    // Parses the bytes of a file (Windows-1251; LF, CRLF or, in a file
    // without LF, CR line ends). A file an editor saved as UTF-8 (with or
    // without a byte-order mark) or as UTF-16 with a byte-order mark is read
    // as the same text, and written back in Windows-1251. Never fails:
    // whatever cannot be understood is kept as an opaque line. A line with a
    // character Windows-1251 lacks reads as the file has it, but is written
    // back with '?' for that character.
    static TIniFile FromBytes(std::string_view bytes);
    // Reads a file; a missing, unreadable or too large file gives an empty
    // one. source, when given, tells which it was.
    static TIniFile Load(const std::string& path, TIniSource* source = nullptr);
    // The file's bytes as they would be written: Windows-1251, CRLF.
    std::string ToBytes() const;
    // The bytes Save writes: ToBytes, unless that is more than the next
    // start would read (MaxIniFileSize), as it can be for a file read with
    // LF or CR line ends near the limit; then the lines end in LF alone,
    // which every reader of the file takes as well. nullopt when even that
    // is too large (the program's own keys grew the file past the limit).
    std::optional<std::string> BytesWithinLimit() const;
    // Writes the file atomically (a temporary file in the same folder, flushed
    // to disk, renamed over the old one). Throws EIniWriteError on failure.
    // The temporary file is named after the file, with ".saving-" and six
    // random letters ("kavenda3.INI.saving-Ab3dE9"); such files left by
    // earlier saves that never finished (the program was killed part way)
    // are removed, unless a save still holds them.
    void Save(const std::string& path) const;
    // A line of a Unicode file had no Windows-1251 form: it is written back
    // with '?' for the characters the code page lacks.
    bool LinesLost() const { return !Unkept.empty(); }

    // Section and key names match regardless of letter case; values are read
    // without the blanks around them. nullopt when the key is missing or its
    // value cannot be decoded.
    std::optional<std::string> ReadValue(std::string_view section, std::string_view key) const;
    std::string ReadString(std::string_view section, std::string_view key, const std::string& fallback) const;
    // A value that is not an integer reads as the fallback.
    int ReadInteger(std::string_view section, std::string_view key, int fallback) const;
    // Any integer other than 0 is true; a non-integer reads as the fallback.
    bool ReadBool(std::string_view section, std::string_view key, bool fallback) const;

    // An existing key is replaced where it stands, a new key goes to the end
    // of its section, a new section to the end of the file. Returns false and
    // changes nothing when the value or a name cannot be stored in
    // Windows-1251.
    bool WriteString(std::string_view section, std::string_view key, std::string_view value);
    void WriteInteger(std::string_view section, std::string_view key, int value);
    void WriteBool(std::string_view section, std::string_view key, bool value);

    // The integer a value stands for: decimal digits with an optional sign,
    // blanks around them allowed, within 32 bits; nullopt for anything else.
    static std::optional<int> ParseInteger(std::string_view text);

private:
    // A section is its header line and the lines up to the next header. The
    // lines before the first header belong to no section; they are kept, but
    // no name reaches them. When a section name appears twice, the first
    // section is the one read and written, as the profile functions do.
    struct TSection {
        std::string Header;              // the header line's bytes, without its end
        std::vector<std::string> Lines;  // the lines after it, without their ends
    };
    std::vector<std::string> Preamble;
    std::vector<TSection> Sections;
    // The lines of a Unicode file that had no Windows-1251 form: as they
    // are kept and written, with '?', and as the file had them, in UTF-8.
    std::map<std::string, std::string> Unkept;

    std::string ToBytes(std::string_view lineEnd) const;
    const TSection* FindSection(std::string_view foldedName) const;
    TSection* FindSection(std::string_view foldedName);
};
