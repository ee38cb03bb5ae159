#include "base/text_encoding.h"

#include <gtest/gtest.h>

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

}  // namespace
}  // namespace glossik
