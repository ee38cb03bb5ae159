// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/qt_text_codec.h"

#include <gtest/gtest.h>

#include "store/card_store.h"

namespace glossik {
namespace {

TEST(TextCodec, EveryWindows1252ByteSurvivesTheRoundTrip) {
    const TextCodec codec(TextCodec::Encoding::windows1252);
    std::string all;
    // Byte 0 is left out, so byte b stands at index b - 1, which explains the - 1 in the checks
    // below. The bytes Windows-1252 leaves undefined, such as 0x81, must survive too.
    for (int b = 1; b < 256; ++b) all.push_back(static_cast<char>(b));
    const QString shown = codec.toUnicode(all);
    EXPECT_EQ(shown.size(), 255);
    EXPECT_EQ(shown.at(0x80 - 1), QChar(0x20AC));  // the euro sign
    EXPECT_EQ(shown.at(0xE4 - 1), QChar(0xE4));    // a-umlaut
    EXPECT_EQ(codec.fromUnicode(shown), all);
}

TEST(TextCodec, Utf8KeepsItsBytesAndCountsThemForLimits) {
    const TextCodec codec(TextCodec::Encoding::utf8);
    // The literal is split after \x9f because the hex escape would otherwise take in the following
    // "e". The text has 16 bytes but only 11 UTF-16 units, so counting units would be noticed.
    const std::string bytes = "Stra\xc3\x9f" "e \xe2\x82\xac \xf0\x9f\x98\x80";
    const QString shown = codec.toUnicode(bytes);
    EXPECT_EQ(codec.fromUnicode(shown), bytes);
    EXPECT_EQ(codec.byteLength(shown), static_cast<int>(bytes.size()));
    // It has no UTF-8 form, so -1 is given in place of a length.
    EXPECT_EQ(codec.byteLength(QString(QChar(0xD800))), -1);  // a lone surrogate
}

TEST(TextCodec, CharactersOutsideWindows1252AreRefused) {
    const TextCodec codec(TextCodec::Encoding::windows1252);
    EXPECT_FALSE(codec.fromUnicode(QString(QChar(0x0416))));  // Cyrillic Zhe
    // One byte for each character here, where UTF-8 would need 2 + 3 = 5.
    EXPECT_EQ(codec.byteLength(QStringLiteral("\u00e4\u20ac")), 2);
}

TEST(TextCodec, DetectsUtf8OnlyWhenEveryTextIsValid) {
    struct Case {
        std::string text;
        bool utf8;
    };
    const Case cases[] = {
        {"plain", true},
        {"\xc3\xa4rger", true},
        {"\xe4rger", false},                 // Windows-1252 a-umlaut
        {"\xc0\xaf", false},                 // overlong
        {"\xed\xa0\x80", false},             // surrogate
        {"\xf4\x90\x80\x80", false},         // beyond U+10FFFF
        {"cut \xe2\x82", false},             // sequence cut short
    };
    for (const auto& c : cases) {
        CardStore store;
        // The first card is plain ASCII and the text under test is an answer among the known
        // cards, so detect() must look beyond the first list, and one invalid text decides against
        // UTF-8.
        store.addNewCard(store.allCards, "q", "a", "-", "-");
        store.addNewCard(store.knownCards, "q", c.text, "-", "-");
        EXPECT_EQ(TextCodec::detect(store) == TextCodec::Encoding::utf8, c.utf8) << c.text;
    }
}

TEST(ByteLimitValidator, RefusesTextBeyondTheLimitInBytes) {
    const TextCodec codec(TextCodec::Encoding::utf8);
    ByteLimitValidator validator(codec, 4);
    int pos = 0;
    QString fits = QStringLiteral("ab\u00e4");  // 4 bytes
    // Four characters, as many as the limit, so a validator that counted characters would accept
    // it.
    QString over = QStringLiteral("abc\u00e4");  // 5 bytes
    EXPECT_EQ(validator.validate(fits, pos), QValidator::Acceptable);
    EXPECT_EQ(validator.validate(over, pos), QValidator::Invalid);
}

}  // namespace
}  // namespace glossik
