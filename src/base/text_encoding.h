// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace glossik {

// How a list's bytes are read as characters: UTF-8 when every text is valid
// UTF-8, Windows-1252 otherwise (the code page older lists were written in).
enum class TextEncoding { utf8, windows1252 };

// Windows-1252 0x80..0x9F as Unicode; the five unassigned bytes map to the C1
// control of the same value so that every byte survives a round trip.
inline constexpr std::array<char16_t, 32> cp1252High = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

// Well-formed UTF-8: no overlong forms, surrogates or values past U+10FFFF.
bool isValidUtf8(std::string_view bytes);

void appendUtf8(std::string& out, char32_t codePoint);
// Each byte as its Windows-1252 character, written as UTF-8.
void appendCp1252AsUtf8(std::string& out, std::string_view bytes);

// Bytes of the character that starts at text[at]: in UTF-8 a code point with the
// combining marks that follow it, so that a letter and its accents stay together;
// in Windows-1252 one byte. A byte that is no valid UTF-8 is a character of its own.
std::size_t characterLength(std::string_view text, std::size_t at, TextEncoding encoding);
// The code point of the UTF-8 sequence at text[at], or none where it is no valid UTF-8.
std::optional<char32_t> codePointAt(std::string_view text, std::size_t at);
bool isCombiningMark(char32_t c);

// Windows-1252 both ways.
char32_t windows1252ToUnicode(unsigned char byte);
std::optional<char> unicodeToWindows1252(char32_t c);

// The longest beginning of text of at most max bytes that does not end inside a
// UTF-8 character. With utf8 false every byte is a character of its own.
std::string_view cutAtCharacter(std::string_view text, std::size_t max, bool utf8);

// The text with letter case folded away, for comparisons that ignore case: in
// UTF-8 by the full case folding of Unicode (so "STRASSE" and "Straße" fold
// alike), bytes that are no valid UTF-8 kept as they are; in Windows-1252 each of
// its 256 characters on its own, keeping the length.
std::string foldCase(std::string_view text, TextEncoding encoding);

// Bytes that are no text: a NUL anywhere, or a start (the first 4096 bytes) mostly
// of control bytes other than TAB, line ends and form feed, as in a program or an
// image.
bool looksBinary(std::string_view bytes);

// Text in UTF-16 with a byte order mark (FF FE little-endian, FE FF big-endian):
// its bytes after the mark.
enum class Utf16 { none, littleEndian, bigEndian };
Utf16 utf16ByteOrderOf(std::string_view bytes);
// UTF-16 as UTF-8; nullopt for an odd number of bytes or a surrogate without its half.
std::optional<std::string> utf16ToUtf8(std::string_view bytes, Utf16 order);

// Equal but for the case of ASCII letters: for the keywords of file formats.
bool equalsAsciiNoCase(std::string_view a, std::string_view b);

}  // namespace glossik
