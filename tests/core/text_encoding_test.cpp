// SPDX-License-Identifier: GPL-3.0-or-later
#include "base/text_encoding.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include <unicode/uchar.h>

namespace glossik {
namespace {

// Runs the text encoding helpers against tables of inputs with expected bytes: cutting at a byte
// limit, converting between Windows-1252 and Unicode, and case folding. UTF-8 folding is compared
// with hand-written results, while folding in the code page is also compared with ICU for each
// single byte. The tests share no state and can run in any order.
TEST(TextEncoding, CutsNeverSplitAUtf8Character) {
    struct Case {
        std::string text;
        std::size_t max;
        bool utf8;
        std::size_t cut;
    };
    const std::string umlaut = "\xc3\xa4", euro = "\xe2\x82\xac", smile = "\xf0\x9f\x98\x80";
    // Both max and cut count bytes, not characters. "ab" plus the umlaut is 4 bytes: a limit of 3
    // falls between c3 and a4, so the cut goes back to 2. With the four-byte smile first and a
    // limit of 3 nothing fits, and the result is empty.
    const Case cases[] = {
        {"abc", 5, true, 3},
        {"abcdef", 3, true, 3},
        {"ab" + umlaut, 3, true, 2},
        {"ab" + umlaut, 4, true, 4},
        {"a" + euro + "b", 3, true, 1},
        {"a" + euro + "b", 2, true, 1},
        {"a" + smile, 4, true, 1},
        {smile + "x", 3, true, 0},
        {"ab" + umlaut, 3, false, 3},  // every byte is a character
    };
    for (const auto& c : cases)
        EXPECT_EQ(cutAtCharacter(c.text, c.max, c.utf8).size(), c.cut) << c.text << " " << c.max;
}

TEST(TextEncoding, Windows1252RoundTripsEveryByte) {
    for (int b = 0; b < 256; ++b) {
        const char32_t c = windows1252ToUnicode(static_cast<unsigned char>(b));
        EXPECT_EQ(unicodeToWindows1252(c), static_cast<char>(b)) << b;
    }
    // A mapping of each byte to the same code point would pass the round trip too, so one byte
    // whose character lies elsewhere pins the table.
    EXPECT_EQ(windows1252ToUnicode(0x80), U'\u20ac');
    EXPECT_FALSE(unicodeToWindows1252(U'\u0416'));
}

TEST(TextEncoding, FoldsCaseInTheGivenEncoding) {
    struct Case {
        const char* text;
        TextEncoding encoding;
        const char* folded;
    };
    constexpr auto utf8 = TextEncoding::utf8;
    constexpr auto cp1252 = TextEncoding::windows1252;
    // Folded text can differ in length from its input: in UTF-8 the sharp s becomes "ss".
    const Case cases[] = {
        {"ÄRGER Ÿ Ž", utf8, "ärger ÿ ž"},
        {"ȘTIINȚĂ", utf8, "știință"},  // Romanian comma below
        {"VIỆT ĐẤT", utf8, "việt đất"},
        {"ՀԱՅԵՐԵՆ", utf8, "հայերեն"},
        {"STRAẞE Straße", utf8, "strasse strasse"},
        {"Ǆ ǅ ǆ ǈ", utf8, "ǆ ǆ ǆ ǉ"},  // title case folds with its capital
        {"ΛΟΓΟΣ λογος", utf8, "λογοσ λογοσ"},  // final sigma too
        {"ЖУК İ", utf8, "жук i\u0307"},
        {"\xc4 \xff", utf8, "\xc4 \xff"},  // no UTF-8: kept
        {"\xc4rger \x8a\x8c\x8e\x9f", cp1252, "\xe4rger \x9a\x9c\x9e\xff"},
        {"STRA\xdf \xd7 \xb5", cp1252, "stra\xdf \xd7 \xb5"},  // no pair in the code page
        {"\xc3\x84", cp1252, "\xe3\x84"},  // UTF-8 bytes are two characters here
    };
    for (const auto& c : cases) EXPECT_EQ(foldCase(c.text, c.encoding), c.folded) << c.text;
}

// Each of the 256 characters folds as Unicode folds it alone, where Windows-1252
// holds the result; otherwise it stays.
TEST(TextEncoding, Windows1252FoldsEachCharacterAsUnicodeDoes) {
    for (int b = 0; b < 256; ++b) {
        const char byte = static_cast<char>(b);
        const auto unicode = static_cast<UChar32>(windows1252ToUnicode(static_cast<unsigned char>(b)));
        // u_foldCase maps one character to one, so 0xdf stays as it is here. 0xb5 folds to a Greek
        // letter outside the code page, and value_or then keeps the byte.
        const char32_t expected = static_cast<char32_t>(u_foldCase(unicode, U_FOLD_CASE_DEFAULT));
        EXPECT_EQ(foldCase(std::string(1, byte), TextEncoding::windows1252),
                  std::string(1, unicodeToWindows1252(expected).value_or(byte)))
            << b;
    }
}

TEST(TextEncoding, FoldsAsciiLettersAloneAtEveryLength) {
    const auto lower = [](unsigned char b) { return b >= 'A' && b <= 'Z' ? b + 0x20 : b; };
    for (std::size_t n = 0; n <= 20; ++n) {
        std::string text, expected;
        for (std::size_t i = 0; i < n; ++i) {
            // @, [, ` and { are the direct neighbours of the two letter ranges, so a range check
            // off by one would change them.
            text += "@AZ[`az{"[i % 8];
            expected += static_cast<char>(lower(static_cast<unsigned char>(text.back())));
        }
        for (const auto encoding : {TextEncoding::utf8, TextEncoding::windows1252})
            EXPECT_EQ(foldCase(text, encoding), expected) << n;
    }
}

}  // namespace
}  // namespace glossik
