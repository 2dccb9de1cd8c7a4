/*
 * Converts text between UTF-8 and the single-byte code pages CP1251 (ANSI) and CP866 (OEM). Bytes
 * below 0x80 pass through unchanged. For the high half, lookup tables are built once through iconv
 * on first use: each code page's bytes decoded to characters, the reverse map for 1251, and a
 * direct 1251-to-866 byte map. The strict conversions report failure. The replacing ones put '?'
 * wherever a character has no byte.
 */
#include "base/untCodePage.h"

#include <array>
#include <cstdint>
#include <iconv.h>
#include <stdexcept>
#include <unordered_map>

namespace {

// This value lies above 0x10FFFF, so it is never a real character. It marks both bytes a code page
// leaves undefined and malformed UTF-8.
constexpr char32_t NoChar = 0xFFFFFFFF;

// The character of every byte >= 0x80 of a single-byte code page.
std::array<char32_t, 128> DecodeHighBytes(const char* codePage)
{
    std::array<char32_t, 128> chars{};
    // A failure here throws out of the Tables constructor, so the first call that needs the tables
    // raises it.
    iconv_t cd = iconv_open("UTF-32LE", codePage);
    if (cd == reinterpret_cast<iconv_t>(-1))
        throw std::runtime_error(std::string("iconv cannot convert from ") + codePage);
    for (int b = 0x80; b < 0x100; ++b) {
        char in = static_cast<char>(b);
        unsigned char out[4] = {};
        char* inPtr = &in;
        char* outPtr = reinterpret_cast<char*>(out);
        size_t inLeft = 1, outLeft = 4;
        // Resets the converter's state before each byte, so a byte that failed earlier cannot
        // affect the next one.
        iconv(cd, nullptr, nullptr, nullptr, nullptr);
        // Success requires all four output bytes to be filled, which means exactly one UTF-32
        // character per byte.
        const bool ok = iconv(cd, &inPtr, &inLeft, &outPtr, &outLeft) != static_cast<size_t>(-1) && outLeft == 0;
        chars[b - 0x80] = ok ? static_cast<char32_t>(out[0] | out[1] << 8 | out[2] << 16 | out[3] << 24) : NoChar;
    }
    iconv_close(cd);
    return chars;
}

struct Tables {
    std::array<char32_t, 128> ansiChars;                // 1251 byte -> character
    std::array<char32_t, 128> oemChars;                 // 866 byte -> character
    std::unordered_map<char32_t, unsigned char> ansiOf; // character -> 1251 byte
    std::array<unsigned char, 128> oemOfAnsi;           // 1251 byte -> 866 byte

    Tables() : ansiChars(DecodeHighBytes("CP1251")), oemChars(DecodeHighBytes("CP866"))
    {
        std::unordered_map<char32_t, unsigned char> oemOf;
        for (int i = 0; i < 128; ++i) {
            // Undefined bytes never become keys. If two bytes decoded to the same character, the
            // later byte would win.
            if (ansiChars[i] != NoChar)
                ansiOf[ansiChars[i]] = static_cast<unsigned char>(0x80 + i);
            if (oemChars[i] != NoChar)
                oemOf[oemChars[i]] = static_cast<unsigned char>(0x80 + i);
        }
        for (int i = 0; i < 128; ++i) {
            const auto it = oemOf.find(ansiChars[i]);
            // A 1251 character with no 866 byte, or an undefined 1251 byte, maps to '?'.
            oemOfAnsi[i] = it != oemOf.end() ? it->second : '?';
        }
    }
};

const Tables& CodePages()
{
    static const Tables tables;
    return tables;
}

// Reads one character of UTF-8 at pos; NoChar for a malformed sequence.
char32_t NextChar(std::string_view s, size_t& pos)
{
    // The caller must keep pos below s.size(). On a malformed sequence, pos is left at the byte
    // that broke it.
    const auto lead = static_cast<unsigned char>(s[pos++]);
    if (lead < 0x80)
        return lead;
    int extra;
    char32_t c;
    if ((lead & 0xE0) == 0xC0) {
        extra = 1;
        c = lead & 0x1F;
    } else if ((lead & 0xF0) == 0xE0) {
        extra = 2;
        c = lead & 0x0F;
    } else if ((lead & 0xF8) == 0xF0) {
        extra = 3;
        c = lead & 0x07;
    } else {
        return NoChar;
    }
    for (int i = 0; i < extra; ++i) {
        if (pos >= s.size() || (static_cast<unsigned char>(s[pos]) & 0xC0) != 0x80)
            return NoChar;
        c = c << 6 | (static_cast<unsigned char>(s[pos++]) & 0x3F);
    }
    // Rejects overlong forms, code points past 0x10FFFF and surrogates. For example, C0 80 decodes
    // to 0, which is below 0x80 for a two-byte form.
    static constexpr char32_t smallest[] = {0, 0x80, 0x800, 0x10000};
    if (c < smallest[extra] || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF))
        return NoChar;
    return c;
}

// The Windows-1251 byte of a character; -1 when it has none.
int AnsiByte(char32_t c)
{
    if (c < 0x80)
        return static_cast<int>(c);
    const auto& ansiOf = CodePages().ansiOf;
    const auto it = ansiOf.find(c);
    return it != ansiOf.end() ? it->second : -1;
}

}  // namespace

// The byte count follows the value's range. For example, 0x416 is below 0x800 and so takes two
// bytes: 0xC0|0x10 = 0xD0, then 0x80|0x16 = 0x96.
void AppendUtf8(std::string& out, char32_t c)
{
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | c >> 6);
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | c >> 12);
        out += static_cast<char>(0x80 | (c >> 6 & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | c >> 18);
        out += static_cast<char>(0x80 | (c >> 12 & 0x3F));
        out += static_cast<char>(0x80 | (c >> 6 & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

// Empty input counts as valid, with beyondAscii false. The scan stops at the first malformed
// sequence.
bool IsUtf8(std::string_view bytes, bool& beyondAscii)
{
    beyondAscii = false;
    for (size_t pos = 0; pos < bytes.size();) {
        const char32_t c = NextChar(bytes, pos);
        if (c == NoChar)
            return false;
        beyondAscii = beyondAscii || c >= 0x80;
    }
    return true;
}

// Stops at the first malformed or unmappable character and returns false, leaving ansi holding the
// bytes converted up to that point.
bool Utf8ToAnsi(std::string_view utf8, std::string& ansi)
{
    ansi.clear();
    ansi.reserve(utf8.size());
    for (size_t pos = 0; pos < utf8.size();) {
        const char32_t c = NextChar(utf8, pos);
        const int b = c == NoChar ? -1 : AnsiByte(c);
        if (b < 0)
            return false;
        ansi += static_cast<char>(b);
    }
    return true;
}

// Each malformed sequence or character missing from 1251 becomes a single '?'.
std::string Utf8ToAnsiReplacing(std::string_view utf8)
{
    std::string ansi;
    ansi.reserve(utf8.size());
    for (size_t pos = 0; pos < utf8.size();) {
        const char32_t c = NextChar(utf8, pos);
        const int b = c == NoChar ? -1 : AnsiByte(c);
        ansi += b < 0 ? '?' : static_cast<char>(b);
    }
    return ansi;
}

bool AnsiToUtf8(std::string_view ansi, std::string& utf8)
{
    utf8.clear();
    utf8.reserve(ansi.size() * 2);
    for (const char ch : ansi) {
        const auto b = static_cast<unsigned char>(ch);
        // An undefined 1251 byte fails the whole conversion, leaving utf8 only partly filled.
        const char32_t c = b < 0x80 ? b : CodePages().ansiChars[b - 0x80];
        if (c == NoChar)
            return false;
        AppendUtf8(utf8, c);
    }
    return true;
}

std::string ToOem(std::string_view utf8)
{
    // Through the ANSI code page, as the conversion to OEM always went.
    std::string oem = Utf8ToAnsiReplacing(utf8);
    for (char& ch : oem) {
        const auto b = static_cast<unsigned char>(ch);
        // Characters missing from 1251 are already '?' at this point, so only defined high bytes
        // are remapped here.
        if (b >= 0x80)
            ch = static_cast<char>(CodePages().oemOfAnsi[b - 0x80]);
    }
    return oem;
}

std::string OemToUtf8(std::string_view oem)
{
    static constexpr char32_t glyphs[] = {U'♥', U'♦', U'♣', U'♠'};
    std::string utf8;
    utf8.reserve(oem.size() * 2);
    for (const char ch : oem) {
        const auto b = static_cast<unsigned char>(ch);
        // Bytes 0x03 .. 0x06 become the four suit glyphs rather than control characters.
        if (b >= 0x03 && b <= 0x06)
            AppendUtf8(utf8, glyphs[b - 0x03]);
        else if (b < 0x80)
            utf8 += ch;
        else {
            const char32_t c = CodePages().oemChars[b - 0x80];
            AppendUtf8(utf8, c == NoChar ? U'?' : c);
        }
    }
    return utf8;
}
