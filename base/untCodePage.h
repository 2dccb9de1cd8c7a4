// Text conversions between the program's UTF-8 and the two single-byte code
// pages it meets: Windows-1251 (the settings file, the order of player names)
// and the OEM code page 866 (the debug log). The tables come from glibc's
// iconv, built once on first use.
#pragma once

#include <string>
#include <string_view>

// UTF-8 to Windows-1251. False when the text is not valid UTF-8 or holds a
// character that Windows-1251 cannot store; out is then unspecified.
bool Utf8ToAnsi(std::string_view utf8, std::string& ansi);
// UTF-8 to Windows-1251 with '?' for each character the code page lacks
// and each byte that is not UTF-8.
std::string Utf8ToAnsiReplacing(std::string_view utf8);
// Windows-1251 to UTF-8. False when a byte has no character in the code
// page (0x98); out is then unspecified.
bool AnsiToUtf8(std::string_view ansi, std::string& utf8);

// Whether bytes are well-formed UTF-8 (no overlong forms, no surrogates);
// beyondAscii tells whether they hold a character beyond ASCII.
bool IsUtf8(std::string_view bytes, bool& beyondAscii);
// Appends a character as UTF-8.
void AppendUtf8(std::string& out, char32_t c);

// A UTF-8 text to the OEM code page, one byte per character, as if it had
// been converted from Windows-1251: bytes below 128 (the suit glyphs among
// them) pass unchanged, a character with no OEM form becomes '?'.
std::string ToOem(std::string_view utf8);
// An OEM text back to UTF-8 for showing it, with the suit glyph bytes
// 0x03..0x06 shown as the symbols an OEM screen font draws: ♥ ♦ ♣ ♠.
std::string OemToUtf8(std::string_view oem);
