// SPDX-License-Identifier: GPL-3.0-or-later
#include "editing/lesson_choice.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "base/texts.h"
#include "support/fakes.h"

namespace glossik {
namespace {

using testing::FakeMessages;
using testing::listOf;

using Lessons = std::vector<std::string>;

// Builds small card stores in memory and compares what the lesson functions give back with results
// written out by hand or worked out by a slower plain pass. The listing tests go from cards
// through listLessons to the shown texts and counts; the order tests ask lessonBefore both ways
// round; previousChoice leads from a selection back to positions in such a listing. The choosing
// tests run chooseLessons and chooseLevel and look at three results together: the selection left
// in the store, the messages shown and the examination commands enabled. Tables that need cards
// build a new store for every row, so no row sees the cards or the selection of another.
Lessons listed(const CardList& cards, TextEncoding encoding) {
    Lessons out;
    for (const ListedLesson& lesson : listLessons(cards, encoding)) out.push_back(lesson.text);
    return out;
}

TEST(ListLessons, EachOnceIgnoringCaseAsTheOneMetFirstInNaturalOrder) {
    // cardLessons is in the order the cards are added, which decides the spelling shown: of
    // "unit", "Unit" and "UNIT" the first one added stays. shown is in display order, so "10",
    // "2", "1" comes back as 1, 2, 10.
    struct Case {
        Lessons cardLessons;
        TextEncoding encoding;
        Lessons shown;
    };
    constexpr auto utf8 = TextEncoding::utf8;
    constexpr auto cp1252 = TextEncoding::windows1252;
    // Two habits of the literals matter when rows are added. std::string("a\0", 2) gives its
    // length because a plain literal would end at the NUL and equal "a". "Stra\xdf" "e" is split
    // because a hex escape swallows every hex digit after it, so an unsplit e would join the \xdf.
    // The bytes c3 84 and c3 a4 are one letter in two cases in UTF-8, but in Windows-1252 each is
    // two characters, and 84 and a4 are no case pair, so both are listed.
    const Case cases[] = {
        {{"Mon", "Tue", "Mon", "Wed"}, utf8, {"Mon", "Tue", "Wed"}},
        {{"unit", "Unit", "UNIT", "x"}, utf8, {"unit", "x"}},
        {{"10", "2", "1", "Ü", "ü", "U"}, utf8, {"1", "2", "10", "U", "Ü"}},
        {{"", "a", ""}, utf8, {"", "a"}},
        {{"a", std::string("a\0", 2)}, utf8, {"a", std::string("a\0", 2)}},  // kept bytes
        // Letters of every script fold as Unicode folds them in UTF-8.
        {{"ȘCOALĂ", "școală", "ȚARĂ", "țară"}, utf8, {"ȘCOALĂ", "ȚARĂ"}},
        {{"VIỆT", "việt", "ĐẤT", "đất"}, utf8, {"ĐẤT", "VIỆT"}},
        {{"ՀԱՅ", "հայ"}, utf8, {"ՀԱՅ"}},
        {{"STRAẞE", "straße", "STRASSE"}, utf8, {"STRAẞE"}},
        {{"ǅemal", "ǆemal", "ǄEMAL"}, utf8, {"ǅemal"}},
        {{"ЖУК", "жук", "ΛΟΓΟΣ", "λογος"}, utf8, {"ΛΟΓΟΣ", "ЖУК"}},
        // Windows-1252 folds its own 256 characters: its ß has no capital there.
        {{"\xc4rger", "\xe4rger", "\xc4RGER"}, cp1252, {"\xc4rger"}},
        {{"\x8a\x8c\x8e\x9f", "\x9a\x9c\x9e\xff"}, cp1252, {"\x8a\x8c\x8e\x9f"}},
        {{"Stra\xdf" "e", "STRASSE"}, cp1252, {"STRASSE", "Stra\xdf" "e"}},
        {{"\xc3\x84", "\xc3\xa4"}, cp1252, {"\xc3\x84", "\xc3\xa4"}},
        {{}, utf8, {}},
    };
    for (const auto& c : cases) {
        CardStore store;
        // Only the lesson differs between the cards, so nothing but the lesson can decide what is
        // listed.
        for (const auto& l : c.cardLessons) store.addNewCard(store.allCards, "q", "a", l, "-");
        EXPECT_EQ(listed(store.allCards, c.encoding), c.shown) << c.cardLessons.front();
    }
}

// Grouping ignores case but counting does not. The cards B, a, b, A, a, B form two groups, shown
// as "a" and "B"; each has three cards, of which two carry the shown spelling, so both counts are
// 2.
TEST(ListLessons, CountsTheCardsOfEachShownLessonByItsExactBytes) {
    CardStore store;
    for (const char* l : {"B", "a", "b", "A", "a", "B"})
        store.addNewCard(store.allCards, "q", "a", l, "-");
    // "a" comes before "B" although the byte of B is the smaller one: the order of letters ignores
    // case.
    EXPECT_EQ(listLessons(store.allCards, TextEncoding::utf8),
              (std::vector<ListedLesson>{{"a", 2}, {"B", 2}}));
}

TEST(LessonOrder, NumbersByValueLettersAsADictionary) {
    struct Case {
        std::string before;
        std::string after;
        TextEncoding encoding;
    };
    constexpr auto utf8 = TextEncoding::utf8;
    constexpr auto cp1252 = TextEncoding::windows1252;
    // Each pair would come out wrong, or undecided, under some simpler rule. By bytes "10" is
    // before "2" and "Unit 10" before "Unit 9"; in "L2b" and "L10a" the number decides before the
    // letter behind it is looked at; "école" is before "Zoo" though its first byte is the larger.
    const Case cases[] = {
        {"2", "10", utf8},
        {"Unit 9", "Unit 10", utf8},
        {"Unit 10", "Unit 10a", utf8},
        {"L2b", "L10a", utf8},
        {"", "0", utf8},
        {"09", "10", utf8},
        {"02", "2", utf8},  // equal by value: by their bytes
        {"Uber", "Über", utf8},
        {"Über", "Uhr", utf8},
        {"école", "Zoo", utf8},
        {"Ș", "T", utf8},
        {"\xdc" "ber", "Zug", cp1252},
        {"2", "10", cp1252},
        {"a", "B", utf8},
    };
    for (const auto& c : cases) {
        EXPECT_TRUE(lessonBefore(c.before, c.after, c.encoding)) << c.before << " < " << c.after;
        // Swapped texts must give no, and so must a text against itself on the next line.
        // std::sort relies on both, and a comparison that said yes to equal texts would break it.
        EXPECT_FALSE(lessonBefore(c.after, c.before, c.encoding)) << c.after << " < " << c.before;
        EXPECT_FALSE(lessonBefore(c.before, c.before, c.encoding)) << c.before;
    }
}

// Many cards, many lessons met again in other case: each is listed once, as the
// one met first, with the cards of its exact bytes.
TEST(ListLessons, ManyCardsListLikeAPlainPassWithASet) {
    // '@' and '[' are the bytes just before 'A' and just after 'Z', so a range check that is off
    // by one would fold them. The last two are Ä and ä in UTF-8, a case pair of two bytes each.
    const std::vector<std::string> utf8Letters = {"a", "A", "z",        "Z",
                                                  "@", "[", "\xc3\x84", "\xc3\xa4"};
    // Here '`' and '{' are the neighbours of 'a' and 'z', and the bytes from \xc4 on are the pairs
    // Ä, ä and Š, š as single bytes of Windows-1252.
    const std::vector<std::string> cp1252Letters = {"a",    "A",    "`",    "{",
                                                    "\xc4", "\xe4", "\x8a", "\x9a"};
    const std::vector<std::string> fewLetters = {"a", "A", "b", "1", "2"};
    for (const auto encoding : {TextEncoding::utf8, TextEncoding::windows1252}) {
        CardStore store;
        std::vector<std::string> cardLessons;
        // A fixed seed gives the same 60000 lessons on every run, so a failure can be repeated.
        std::uint32_t seed = 12345;
        // A linear congruential generator: the unsigned product wraps at 32 bits, which is well
        // defined. The low bits of such a generator repeat after few steps, so the upper 16 are
        // used, giving 0 to 65535.
        const auto next = [&seed] { return (seed = seed * 1103515245u + 12345u) >> 16; };
        for (int i = 0; i < 60000; ++i) {
            // Odd cards draw from five plain characters, which makes the same short lesson come up
            // again and again; even cards draw from the letters that are hard to fold in this
            // encoding.
            const auto& letters = i % 2 != 0                       ? fewLetters
                                  : encoding == TextEncoding::utf8 ? utf8Letters
                                                                   : cp1252Letters;
            std::string lesson;
            // n runs from 0 to 10, so lessons without text are among them.
            for (std::uint32_t n = next() % 11; n > 0; --n) {
                const std::string& letter = letters[next() % letters.size()];
                // A letter that does not fit is left out whole, which keeps a two-byte letter from
                // being cut: at 9 bytes Ä would make 11 and is skipped, while a later "a" can
                // still fill the tenth.
                if (lesson.size() + letter.size() <= 10) lesson += letter;
            }
            cardLessons.push_back(lesson);
            store.addNewCard(store.allCards, "q", "a", lesson, "-");
        }
        std::map<std::string, std::string> firstByFolded;
        std::map<std::string, int> cardsOf;
        for (const auto& lesson : cardLessons) {
            // try_emplace leaves an existing entry alone, so the spelling met first stays however
            // many others fold to the same key.
            firstByFolded.try_emplace(foldCase(lesson, encoding), lesson);
            ++cardsOf[lesson];
        }
        std::vector<ListedLesson> expected;
        // cardsOf is keyed by the exact bytes, so cards of the other spellings in the group are
        // not in this count.
        for (const auto& [folded, first] : firstByFolded) expected.push_back({first, cardsOf[first]});
        // The map hands the lessons out by the bytes of their folded keys, which is not the
        // display order: "10" would stand before "2".
        std::sort(expected.begin(), expected.end(), [&](const auto& a, const auto& b) {
            return lessonBefore(a.text, b.text, encoding);
        });
        // These bounds guard the data, not the listing. With fewer than 50000 lessons from 60000
        // cards, more than 10000 cards met a lesson that was already there.
        ASSERT_GT(expected.size(), 1000u);  // many lessons, and many met again in other case
        ASSERT_LT(expected.size(), 50000u);
        EXPECT_EQ(listLessons(store.allCards, encoding), expected);
    }
}

TEST(PreviousChoice, MarksTheShownLessonsWhoseCardsTheSelectionHolds) {
    CardStore store;
    for (const char* l : {"b", "A", "a", "c", "10", "2"})
        store.addNewCard(store.allCards, "q", "a", l, "-");
    const auto lessons = listLessons(store.allCards, TextEncoding::utf8);  // 2 10 A b c
    // With nothing selected there is no earlier choice to mark.
    EXPECT_TRUE(previousChoice(lessons, store.lessonSelection).empty());
    for (Card* card : store.allCards.cards())
        if (card->lesson == "a" || card->lesson == "A" || card->lesson == "10")
            store.lessonSelection.addCard(card);
    // The result holds positions in the listing: "10" is at 1 and "A" at 2. The selected card of
    // lesson "a" adds no mark of its own, since its group is shown as "A".
    EXPECT_EQ(previousChoice(lessons, store.lessonSelection), (std::vector<std::size_t>{1, 2}));
}

class LessonChoiceTest : public ::testing::Test {
protected:
    // Repeated calls append, so a test can scatter the cards of one lesson between those of
    // another.
    void cardsOfLesson(const std::string& lesson, int n) {
        for (int i = 0; i < n; ++i) store.addNewCard(store.allCards, "q", "a", lesson, "-");
    }
    CardStore store;
    FakeMessages messages;
    CommandState commands;
};

// The selection follows the order of the names given, not that of the cards. The list holds three
// A, six B and three A; choosing B and then A gives six B followed by the six A from both ends of
// the list.
TEST_F(LessonChoiceTest, TwoLessonsOfSixGatherTwelveUpperFirstAndEnableAllThree) {
    cardsOfLesson("A", 3);
    cardsOfLesson("B", 6);
    cardsOfLesson("A", 3);
    EXPECT_TRUE(chooseLessons(store, {"B", "A"}, messages, commands));
    const auto chosen = store.lessonSelection.cards();
    ASSERT_EQ(chosen.size(), 12u);
    for (std::size_t i = 0; i < 12; ++i) EXPECT_EQ(chosen[i]->lesson, i < 6 ? "B" : "A") << i;
    EXPECT_TRUE(commands.command(cmd::lessonOrderExam));
    EXPECT_TRUE(commands.command(cmd::lessonRandomExam));
    EXPECT_TRUE(commands.command(cmd::lessonSystematicExam));
    EXPECT_TRUE(messages.boxes.empty());
}

TEST_F(LessonChoiceTest, TenCardsLeaveTheSystematicExamGrayedAndNothingIsEverGrayed) {
    cardsOfLesson("A", 10);
    cardsOfLesson("B", 1);
    // Set by hand, so that the check after the choice shows the command was left alone.
    commands.setCommand(cmd::lessonSystematicExam, false);
    EXPECT_TRUE(chooseLessons(store, {"A"}, messages, commands));
    EXPECT_TRUE(commands.command(cmd::lessonOrderExam));
    EXPECT_FALSE(commands.command(cmd::lessonSystematicExam));
    // An earlier larger choice keeps the command enabled after a smaller one.
    EXPECT_TRUE(chooseLessons(store, {"A", "B"}, messages, commands));
    EXPECT_TRUE(chooseLessons(store, {"B"}, messages, commands));
    EXPECT_TRUE(commands.command(cmd::lessonSystematicExam));
    // A choice replaces the one before it: the eleven cards of A and B are gone and the single B
    // is left.
    EXPECT_EQ(store.lessonSelection.countCards(), 1);
}

TEST_F(LessonChoiceTest, EmptyChoicesStayOpenWithTheirError) {
    struct Case {
        Lessons allLessons;
        Lessons chosen;
        int text;
    };
    // The two texts also differ in what happens to the selection. Text 102 answers a list with no
    // cards at all, before the earlier choice is touched; text 115 comes after it was emptied and
    // nothing was found to fill it.
    const Case cases[] = {
        {{}, {"A"}, 102},
        {{"A"}, {}, 115},
        {{"Unit"}, {"unit"}, 115},  // choosing matches letter case
    };
    for (const auto& c : cases) {
        CardStore s;
        FakeMessages m;
        CommandState cs;
        for (const auto& l : c.allLessons) s.addNewCard(s.allCards, "q", "a", l, "-");
        // createCard does not put the card into allCards, so the row without lessons still counts
        // as a list without cards.
        s.lessonSelection.addCard(s.createCard());  // an earlier choice
        EXPECT_FALSE(chooseLessons(s, c.chosen, m, cs));
        EXPECT_EQ(m.texts(), std::vector<std::string>{loadText(c.text)});
        EXPECT_EQ(s.lessonSelection.countCards(), c.text == 102 ? 1 : 0);
        EXPECT_FALSE(cs.command(cmd::lessonOrderExam));
    }
}

TEST_F(LessonChoiceTest, AnEmptyLessonGathersTheCardsWithoutLesson) {
    cardsOfLesson("", 2);
    cardsOfLesson("A", 1);
    EXPECT_EQ(listed(store.allCards, TextEncoding::utf8), (Lessons{"", "A"}));
    EXPECT_TRUE(chooseLessons(store, {""}, messages, commands));
    EXPECT_EQ(store.lessonSelection.countCards(), 2);
}

TEST(ChooseLevel, ChecksTheFieldThenTheListThenTheLevel) {
    // selected is the number of cards in the selection afterwards; -1 says that it was not touched
    // and still holds the one earlier card.
    struct Case {
        const char* field;
        LevelOutcome outcome;
        std::vector<std::string> warnings;
        std::vector<std::string> boxes;
        int selected;
    };
    const std::string range = rangeWarning(0, 10000).english();
    // Cards a and c get level 0 and b gets level 3, so "0" finds two cards and " 3 " one, its
    // spaces ignored. 10000 is the last value the field accepts; no card has it, so text 114
    // appears and the selection ends empty. 10001 is refused by the field and leaves the selection
    // alone. A number too long for 32 bits gets the warning about the range, not the one about
    // integers.
    const Case cases[] = {
        {"0", LevelOutcome::chosen, {}, {}, 2},
        {" 3 ", LevelOutcome::chosen, {}, {}, 1},
        {"10000", LevelOutcome::stayOpen, {}, {loadText(114)}, 0},
        {"10001", LevelOutcome::fieldRefused, {range}, {}, -1},
        {"-1", LevelOutcome::fieldRefused, {range}, {}, -1},
        {"two", LevelOutcome::fieldRefused, {"Please enter an integer."}, {}, -1},
        {"99999999999", LevelOutcome::fieldRefused, {range}, {}, -1},
    };
    for (const auto& c : cases) {
        CardStore store;
        FakeMessages messages;
        CommandState commands;
        listOf(store, store.allCards, {{"a", "1"}, {"b", "2", "-", 3}, {"c", "3"}});
        store.levelSelection.addCard(store.createCard());  // an earlier choice
        EXPECT_EQ(chooseLevel(store, c.field, messages, commands), c.outcome) << c.field;
        EXPECT_EQ(messages.warnings, c.warnings) << c.field;
        EXPECT_EQ(messages.texts(), c.boxes) << c.field;
        EXPECT_EQ(store.levelSelection.countCards(), c.selected < 0 ? 1 : c.selected) << c.field;
        EXPECT_EQ(commands.command(cmd::levelOrderExam), c.outcome == LevelOutcome::chosen);
    }
}

TEST(ChooseLevel, WithoutCardsShowsTextOneHundredTwoAndKeepsTheSelection) {
    CardStore store;
    FakeMessages messages;
    CommandState commands;
    Card* earlier = store.createCard();
    store.levelSelection.addCard(earlier);
    EXPECT_EQ(chooseLevel(store, "0", messages, commands), LevelOutcome::stayOpen);
    EXPECT_EQ(messages.texts(), std::vector<std::string>{loadText(102)});
    // The very same card pointer is still there, so the selection was kept and not rebuilt.
    EXPECT_EQ(store.levelSelection.cards(), std::vector<Card*>{earlier});
}

}  // namespace
}  // namespace glossik
