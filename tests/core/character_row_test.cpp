// SPDX-License-Identifier: GPL-3.0-or-later
#include "editing/character_row.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

namespace glossik {
namespace {

constexpr TextEncoding utf8 = TextEncoding::utf8;
constexpr TextEncoding cp1252 = TextEncoding::windows1252;

using Cards = std::vector<std::pair<std::string, std::string>>;  // question, answer

// One list and the row expected from it. The pairs in cards go to allCards and those in known to
// knownCards; what names the case in a failure message.
struct RowCase {
    const char* what;
    TextEncoding encoding;
    Cards cards;
    Cards known;
    std::vector<std::string> row;
};

const std::string ae = "\xc3\xa4", oe = "\xc3\xb6", ue = "\xc3\xbc", sz = "\xc3\x9f";
const std::string e_acute = "\xc3\xa9", c_caron = "\xc4\x8d", u_ring = "\xc5\xaf";
// An e followed by the combining acute accent: two code points in three bytes, unlike e_acute,
// which is one code point in two bytes.
const std::string e_combined = "e\xcc\x81";

// Some literals are split, as in "\xc4\x8d" "aj", because a hex escape takes in every hex digit
// that follows and would swallow the a. In the second case ae occurs twice and oe once, which
// gives their order. In the tie, the second bytes 9f, a4 and a9 decide.
const RowCase rowCases[] = {
    {"none beyond ASCII", utf8, {{"dog", "Hund"}, {"cat", "Katze"}}, {}, {}},
    {"most frequent first", utf8,
     {{"girl", "M" + ae + "dchen"}, {"cheese", "K" + ae + "se"}, {"oil", oe + "l"}}, {},
     {ae, oe}},
    {"questions count too", utf8, {{"\xc4\x8d" "aj", "tea"}, {"ko" + c_caron + "ka", "cat"}}, {},
     {c_caron}},
    {"known cards count too", utf8, {{"x", u_ring}}, {{"y", u_ring + e_acute}}, {u_ring, e_acute}},
    // Equally frequent: in the order of their bytes.
    {"ties by bytes", utf8, {{"x", e_acute + ae + sz}}, {}, {sz, ae, e_acute}},
    {"a letter with its combining mark is one", utf8, {{"x", e_combined + "t" + e_combined}}, {},
     {e_combined}},
    {"spaces and invisible characters are left out", utf8,
     {{"a\xc2\xa0" "b", "Ge\xc2\xad" "danke"}, {"\xe2\x80\x8b", "x\xef\xbb\xbf"}}, {}, {}},
    {"Windows-1252 bytes", cp1252, {{"x", "M\xe4" "dchen \x8a" "koda"}, {"y", "\xe4"}}, {},
     {"\xe4", "\x8a"}},
    {"Windows-1252 leaves out its unassigned bytes and the no-break space", cp1252,
     {{"x", "\x81\x8d\xa0"}}, {}, {}},
};

TEST(CharacterRow, ChoosesTheListsCharactersMostFrequentFirst) {
    for (const RowCase& c : rowCases) {
        // Each case needs a new store, or the characters of earlier cases would be counted again.
        CardStore store;
        for (const auto& [q, a] : c.cards) store.addNewCard(store.allCards, q, a, "-", "-");
        for (const auto& [q, a] : c.known) store.addNewCard(store.knownCards, q, a, "-", "-");
        EXPECT_EQ(characterRow(store, c.encoding), c.row) << c.what;
    }
}

TEST(CharacterRow, HoldsTwelveAndThePickerTheRestFirst) {
    CardStore store;
    // Fourteen letters, the n-th one n times: the fourteenth is the most frequent.
    std::vector<std::string> letters;
    // The range ends before 0x10E, which gives 14 letters, two more than the row holds.
    for (char32_t c = 0x100; c < 0x10E; ++c) {
        std::string letter;
        appendUtf8(letter, c);
        letters.push_back(letter);
    }
    for (std::size_t n = 0; n < letters.size(); ++n) {
        std::string answer;
        // The loop includes k = n, so letters[0] occurs once and letters[13] fourteen times. No
        // two counts are equal, so the order never depends on the bytes.
        for (std::size_t k = 0; k <= n; ++k) answer += letters[n];
        store.addNewCard(store.allCards, "q", answer, "-", "-");
    }
    const std::vector<std::string> row = characterRow(store, utf8);
    // Read from the back, the first twelve are letters[13] down to letters[2]; letters[1] and
    // letters[0] are left for the picker.
    const std::vector<std::string> expected(letters.rbegin(), letters.rbegin() + 12);
    EXPECT_EQ(row, expected);

    const std::vector<std::string> all = listCharacters(store, utf8);
    ASSERT_EQ(all.size(), 14u);
    // The picker gets the whole list, not the remainder, and must itself skip the twelve that the
    // row shows.
    const std::vector<std::string> picker = pickerCharacters(all, utf8);
    // The two left out of the row come first, then the table without repeating them.
    ASSERT_GE(picker.size(), 2u);
    // Those left over keep the order by frequency: letters[1] occurs twice, letters[0] once.
    EXPECT_EQ(picker[0], letters[1]);
    EXPECT_EQ(picker[1], letters[0]);
    EXPECT_EQ(std::count(picker.begin(), picker.end(), letters[0]), 1);
}

TEST(CharacterRow, PickerOffersWhatTheEncodingHolds) {
    // With no characters from a list, the result is the picker's own table alone.
    const std::vector<std::string> utf8Picker = pickerCharacters({}, utf8);
    const std::vector<std::string> cpPicker = pickerCharacters({}, cp1252);
    const auto holds = [](const std::vector<std::string>& v, const std::string& c) {
        return std::find(v.begin(), v.end(), c) != v.end();
    };
    EXPECT_TRUE(holds(utf8Picker, c_caron));
    EXPECT_TRUE(holds(utf8Picker, u_ring));
    EXPECT_TRUE(holds(utf8Picker, ae));
    EXPECT_TRUE(holds(utf8Picker, "\xe2\x82\xac"));  // the euro sign
    // The no-break space and the soft hyphen are kept out here just as they are kept out of the
    // row.
    EXPECT_FALSE(holds(utf8Picker, "\xc2\xa0"));
    EXPECT_FALSE(holds(utf8Picker, "\xc2\xad"));
    EXPECT_TRUE(holds(cpPicker, "\xe4"));
    EXPECT_TRUE(holds(cpPicker, "\x8a"));  // S with caron is in Windows-1252
    EXPECT_TRUE(holds(cpPicker, "\x80"));
    // Windows-1252 assigns no character to 0x81.
    EXPECT_FALSE(holds(cpPicker, "\x81"));
    // A Windows-1252 character is one byte, so a longer entry would be UTF-8 that slipped in
    // unconverted.
    for (const std::string& c : cpPicker) EXPECT_EQ(c.size(), 1u);
    for (const std::string& c : utf8Picker) EXPECT_TRUE(isValidUtf8(c)) << c;
    EXPECT_EQ(std::count(cpPicker.begin(), cpPicker.end(), "\xe4"), 1);
}

}  // namespace
}  // namespace glossik
