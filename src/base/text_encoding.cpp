// SPDX-License-Identifier: GPL-3.0-or-later
#include "base/text_encoding.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

#include <unicode/unistr.h>

namespace glossik {
namespace {

// The code point of a well-formed sequence at bytes[i], and its length; length 0
// when the bytes there are no valid UTF-8.
struct Decoded {
    char32_t cp = 0;
    std::size_t length = 0;
};

// i must be inside bytes, as the first byte is read unchecked.
Decoded decodeUtf8(std::string_view bytes, std::size_t i) {
    const auto b = static_cast<unsigned char>(bytes[i]);
    if (b < 0x80) return {b, 1};
    std::size_t len = 0;
    char32_t cp = 0;
    if ((b & 0xE0) == 0xC0) {
        len = 2;
        cp = b & 0x1F;
    } else if ((b & 0xF0) == 0xE0) {
        len = 3;
        cp = b & 0x0F;
    } else if ((b & 0xF8) == 0xF0) {
        len = 4;
        cp = b & 0x07;
    } else {
        // A continuation byte without a lead byte, or a byte from 0xF8 up, starts no character.
        return {};
    }
    // A sequence cut off by the end of the text is refused before the loop can read past it.
    if (len > bytes.size() - i) return {};
    for (std::size_t k = 1; k < len; ++k) {
        const auto c = static_cast<unsigned char>(bytes[i + k]);
        if ((c & 0xC0) != 0x80) return {};
        // Each continuation byte adds six bits: E2 82 AC goes from 0x2 through 0x82 to 0x20AC.
        cp = (cp << 6) | (c & 0x3F);
    }
    // Refuses longer forms than needed (C0 80 for 0), surrogates and values past the last code
    // point, so each character has one accepted spelling.
    if ((len == 2 && cp < 0x80) || (len == 3 && cp < 0x800) || (len == 4 && cp < 0x10000) ||
        (cp >= 0xD800 && cp <= 0xDFFF) || cp > 0x10FFFF)
        return {};
    return {cp, len};
}

}  // namespace

// Marks outside these five blocks count as characters of their own in characterLength.
bool isCombiningMark(char32_t c) {
    return (c >= 0x300 && c <= 0x36F) || (c >= 0x1AB0 && c <= 0x1AFF) ||
           (c >= 0x1DC0 && c <= 0x1DFF) || (c >= 0x20D0 && c <= 0x20FF) ||
           (c >= 0xFE20 && c <= 0xFE2F);
}

std::optional<char32_t> codePointAt(std::string_view text, std::size_t at) {
    const Decoded d = decodeUtf8(text, at);
    if (d.length == 0) return std::nullopt;
    return d.cp;
}

std::size_t characterLength(std::string_view text, std::size_t at, TextEncoding encoding) {
    if (encoding == TextEncoding::windows1252) return 1;
    // A malformed byte counts as one character, so a caller stepping by the result always moves
    // on.
    const std::size_t first = std::max<std::size_t>(decodeUtf8(text, at).length, 1);
    std::size_t end = at + first;
    while (end < text.size()) {
        const Decoded mark = decodeUtf8(text, end);
        // Marks join the character before them: "e" followed by CC 81 gives 3. A malformed byte
        // ends the run.
        if (mark.length == 0 || !isCombiningMark(mark.cp)) break;
        end += mark.length;
    }
    return end - at;
}

bool isValidUtf8(std::string_view bytes) {
    std::size_t i = 0;
    while (i < bytes.size()) {
        // Eight ASCII bytes at a time: lists are mostly ASCII, and large.
        if (std::uint64_t word = 0; i + sizeof word <= bytes.size()) {
            std::memcpy(&word, bytes.data() + i, sizeof word);
            // The mask tests the top bit of all eight bytes at once, so byte order does not
            // matter; memcpy allows any alignment.
            if ((word & 0x8080808080808080u) == 0) {
                i += sizeof word;
                continue;
            }
        }
        if (static_cast<unsigned char>(bytes[i]) < 0x80) {
            ++i;
            continue;
        }
        const std::size_t n = decodeUtf8(bytes, i).length;
        if (n == 0) return false;
        i += n;
    }
    return true;
}

// cp is not checked: a surrogate or a value past 0x10FFFF would come out as malformed UTF-8.
// U+00E9 becomes C3 A9.
void appendUtf8(std::string& out, char32_t cp) {
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

void appendCp1252AsUtf8(std::string& out, std::string_view bytes) {
    for (char ch : bytes) {
        const auto b = static_cast<unsigned char>(ch);
        if (b < 0x80)
            out += ch;
        else
            appendUtf8(out, windows1252ToUnicode(b));
    }
}

char32_t windows1252ToUnicode(unsigned char byte) {
    // Only 0x80 to 0x9F need the table; the other bytes equal their code points.
    return byte >= 0x80 && byte < 0xA0 ? char32_t{cp1252High[byte - 0x80]} : char32_t{byte};
}

std::optional<char> unicodeToWindows1252(char32_t c) {
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) return static_cast<char>(c);
    for (std::size_t i = 0; i < cp1252High.size(); ++i)
        if (cp1252High[i] == c) return static_cast<char>(0x80 + i);
    return std::nullopt;
}

// Keeps code points whole, but may part a letter from its combining marks. In "a" E2 82 AC with
// max 3, text[3] and text[2] are continuation bytes, so n falls to 1 and "a" remains. At most
// three steps back are taken, so malformed text loses no more than that.
std::string_view cutAtCharacter(std::string_view text, std::size_t max, bool utf8) {
    if (text.size() <= max) return text;
    std::size_t n = max;
    // Step back over continuation bytes to the start of the character that would be split.
    if (utf8)
        while (n > 0 && max - n < 3 && (static_cast<unsigned char>(text[n]) & 0xC0) == 0x80) --n;
    return text.substr(0, n);
}

namespace {

// Each byte of Windows-1252 in lower case: the capitals of ASCII and Latin-1, and
// the three pairs and Y with diaeresis that Windows-1252 adds.
constexpr std::array<unsigned char, 256> cp1252Lower = [] {
    std::array<unsigned char, 256> lower{};
    for (std::size_t b = 0; b < lower.size(); ++b) {
        // 0xD7 is the multiplication sign, and 0xDF, the sharp s, is already small; neither may
        // move by 0x20.
        const bool capital = (b >= 'A' && b <= 'Z') || (b >= 0xC0 && b <= 0xDE && b != 0xD7);
        lower[b] = static_cast<unsigned char>(capital ? b + 0x20 : b);
    }
    lower[0x8A] = 0x9A;  // S with caron
    lower[0x8C] = 0x9C;  // OE
    lower[0x8E] = 0x9E;  // Z with caron
    lower[0x9F] = 0xFF;  // Y with diaeresis
    return lower;
}();

}  // namespace

std::string foldCase(std::string_view text, TextEncoding encoding) {
    if (encoding == TextEncoding::windows1252) {
        std::string out(text);
        for (char& b : out) b = static_cast<char>(cp1252Lower[static_cast<unsigned char>(b)]);
        return out;
    }
    // Malformed text comes back unchanged, since ICU would put replacement characters for its bad
    // bytes and make different texts alike.
    if (!isValidUtf8(text)) return std::string(text);
    std::string out;
    // Full folding can change the length: a sharp s becomes "ss", so positions in the result need
    // not match those in text.
    icu::UnicodeString::fromUTF8(icu::StringPiece(text.data(), static_cast<std::int32_t>(text.size())))
        .foldCase()
        .toUTF8String(out);
    return out;
}

bool equalsAsciiNoCase(std::string_view a, std::string_view b) {
    const auto lower = [](char c) {
        return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
    };
    // The sizes are compared first because std::equal takes no end for b. Letters beyond ASCII
    // must match byte for byte.
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [&](char x, char y) {
               return lower(x) == lower(y);
           });
}

bool looksBinary(std::string_view bytes) {
    // A NUL counts anywhere in the bytes, the control characters below only in the first 4096.
    if (bytes.find('\0') != std::string_view::npos) return true;
    const std::string_view start = bytes.substr(0, 4096);
    std::size_t control = 0;
    for (const char c : start) {
        const auto b = static_cast<unsigned char>(c);
        if ((b < 0x20 && b != '\t' && b != '\n' && b != '\r' && b != '\f') || b == 0x7f) ++control;
    }
    // More than half is needed: two of four bytes is still text, three is not. Empty input is not
    // binary.
    return control * 2 > start.size();
}

Utf16 utf16ByteOrderOf(std::string_view bytes) {
    if (bytes.substr(0, 2) == "\xFF\xFE") return Utf16::littleEndian;
    if (bytes.substr(0, 2) == "\xFE\xFF") return Utf16::bigEndian;
    return Utf16::none;
}

// An order of none is read as little-endian. A byte order mark is not skipped: if bytes still
// holds it, it comes out as U+FEFF.
std::optional<std::string> utf16ToUtf8(std::string_view bytes, Utf16 order) {
    if (bytes.size() % 2 != 0) return std::nullopt;
    const auto unit = [&](std::size_t i) {
        const auto first = static_cast<unsigned char>(bytes[i]);
        const auto second = static_cast<unsigned char>(bytes[i + 1]);
        return static_cast<char32_t>(order == Utf16::bigEndian ? first << 8 | second
                                                                : second << 8 | first);
    };
    std::string out;
    // Only a first guess: a unit of two bytes can need three in UTF-8, and the string then grows.
    out.reserve(bytes.size());
    for (std::size_t i = 0; i < bytes.size(); i += 2) {
        char32_t c = unit(i);
        // A low surrogate is valid only after a high one, which consumes it below.
        if (c >= 0xDC00 && c <= 0xDFFF) return std::nullopt;
        if (c >= 0xD800 && c <= 0xDBFF) {
            if (i + 2 >= bytes.size()) return std::nullopt;
            const char32_t low = unit(i + 2);
            if (low < 0xDC00 || low > 0xDFFF) return std::nullopt;
            // Each half of the pair gives ten bits: D83D DE00 is 0x10000 + 0xF400 + 0x200, or
            // U+1F600.
            c = 0x10000 + ((c - 0xD800) << 10) + (low - 0xDC00);
            i += 2;
        }
        appendUtf8(out, c);
    }
    return out;
}

}  // namespace glossik
