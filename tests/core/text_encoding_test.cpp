#include "base/text_encoding.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

namespace glossik {
namespace {

TEST(TextEncoding, CutsNeverSplitAUtf8Character) {
    struct Case {
        std::string text;
        std::size_t max;
        bool utf8;
        std::size_t cut;
    };
    const std::string umlaut = "\xc3\xa4", euro = "\xe2\x82\xac", smile = "\xf0\x9f\x98\x80";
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
    EXPECT_EQ(windows1252ToUnicode(0x80), U'\u20ac');
    EXPECT_FALSE(unicodeToWindows1252(U'\u0416'));
}

TEST(TextEncoding, FoldsCaseInTheGivenEncoding) {
    EXPECT_EQ(foldCase("\xc4rger \x8a\x9f", TextEncoding::windows1252), "\xe4rger \x9a\xff");
    EXPECT_EQ(foldCase("\xc3\x84RGER \xc5\xb8", TextEncoding::utf8), "\xc3\xa4rger \xc3\xbf");
    EXPECT_EQ(foldCase("\xd7 \xdf", TextEncoding::windows1252), "\xd7 \xdf");  // no case pair
    EXPECT_EQ(foldCase("\xc4 \xff", TextEncoding::utf8), "\xc4 \xff");  // no UTF-8: kept
}

// Eight bytes are folded at once: every byte value at every place in the word,
// beside neighbours that lie at the edges of 'A'..'Z', changes exactly as alone.
TEST(TextEncoding, LowersAsciiLettersEightAtATimeAsOneByOne) {
    const auto lower = [](unsigned char b) { return b >= 'A' && b <= 'Z' ? b + 0x20 : b; };
    const unsigned char neighbours[] = {'@', 'A', 'Z', '[', 0x7F, 0x80, 0xC1, 0xDA};
    for (int value = 0; value < 256; ++value) {
        for (int place = 0; place < 8; ++place) {
            std::uint64_t word = 0;
            std::uint64_t expected = 0;
            for (int i = 0; i < 8; ++i) {
                const unsigned char b =
                    i == place ? static_cast<unsigned char>(value) : neighbours[(i + value) % 8];
                word |= std::uint64_t{b} << (8 * i);
                expected |= std::uint64_t{static_cast<unsigned char>(lower(b))} << (8 * i);
            }
            EXPECT_EQ(lowerAsciiLetters(word), expected) << value << " at " << place;
        }
    }
    // The same through foldCase, where words and single bytes meet at every length.
    for (std::size_t n = 0; n <= 20; ++n) {
        std::string text, expected;
        for (std::size_t i = 0; i < n; ++i) {
            text += "@AZ[`az{"[i % 8];
            expected += static_cast<char>(lower(static_cast<unsigned char>(text.back())));
        }
        for (const auto encoding : {TextEncoding::utf8, TextEncoding::windows1252})
            EXPECT_EQ(foldCase(text, encoding), expected) << n;
    }
    // A word, a letter that is no ASCII, a word.
    std::string mixed = std::string("ABCDEFG") + "\xc3\x84" + "ABCDEFGH";
    foldCaseInPlace(mixed, TextEncoding::utf8);
    EXPECT_EQ(mixed, std::string("abcdefg") + "\xc3\xa4" + "abcdefgh");
}

}  // namespace
}  // namespace glossik
