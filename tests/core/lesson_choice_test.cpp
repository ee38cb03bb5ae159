/*
 * Checks how cards are gathered by lesson and by level. The listing tests give listLessons a store
 * of cards and compare the names it offers, once with small tables and once with many generated
 * cards against a simple reference. The choice tests call chooseLessons and chooseLevel on a store
 * that may already hold an earlier selection, then check three effects together: the new
 * selection, the messages shown and the exam commands that became enabled.
 */
#include "editing/lesson_choice.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "base/texts.h"
#include "support/fakes.h"

namespace glossik {
namespace {

using testing::FakeMessages;
using testing::listOf;

using Lessons = std::vector<std::string>;

// Copies the lessons into strings through their views, so zero bytes inside a lesson survive and
// results compare with plain literals.
Lessons listed(const CardList& cards, TextEncoding encoding) {
    Lessons out;
    for (const Lesson& lesson : listLessons(cards, encoding)) out.emplace_back(lesson.view());
    return out;
}

TEST(ListLessons, EachOnceIgnoringCaseInReverseOrderOfFirstOccurrence) {
    struct Case {
        Lessons cardLessons;
        TextEncoding encoding;
        Lessons shown;
    };
    constexpr auto utf8 = TextEncoding::utf8;
    constexpr auto cp1252 = TextEncoding::windows1252;
    // The spelling met first is the one shown, and the lesson that first appeared last comes
    // first: Unit, unit, UNIT, x gives x, Unit.
    const Case cases[] = {
        {{"Mon", "Tue", "Mon", "Wed"}, utf8, {"Wed", "Tue", "Mon"}},
        {{"Unit", "unit", "UNIT", "x"}, utf8, {"x", "Unit"}},
        {{"", "a", ""}, utf8, {"a", ""}},
        {{"a", std::string("a\0", 2)}, utf8, {std::string("a\0", 2), "a"}},  // kept bytes
        // Umlauts fold in the list's encoding: \xc4/\xe4 in Windows-1252, the
        // two-byte forms in UTF-8; the other encoding's bytes are no letters there.
        {{"\xc4rger", "\xe4rger", "\xc4RGER"}, cp1252, {"\xc4rger"}},
        {{"\xc3\x84rger", "\xc3\xa4rger"}, utf8, {"\xc3\x84rger"}},
        {{"\xc3\x84", "\xc3\xa4"}, cp1252, {"\xc3\xa4", "\xc3\x84"}},
        // Windows-1252's own capitals beyond Latin-1, and Cyrillic and Greek in UTF-8.
        {{"\x8a\x8c\x8e\x9f", "\x9a\x9c\x9e\xff"}, cp1252, {"\x8a\x8c\x8e\x9f"}},
        {{"\xd0\x96", "\xd0\xb6", "\xce\xa9", "\xcf\x89"}, utf8, {"\xce\xa9", "\xd0\x96"}},
        {{}, utf8, {}},
    };
    for (const auto& c : cases) {
        CardStore store;
        // Question, answer and level text are the same for the cards, so the lesson alone can
        // influence the result.
        for (const auto& l : c.cardLessons) store.addNewCard(store.allCards, "q", "a", l, "-");
        EXPECT_EQ(listed(store.allCards, c.encoding), c.shown);
    }
}

// Beyond a few thousand cards the lessons are sorted into parts before they are
// compared; the result must stay that of a plain pass with a set of folded
// lessons, whatever the lengths (0 to 10 bytes) and letters. Every other card
// takes its letters from three, so that many lessons differ only near their end.
TEST(ListLessons, ManyCardsListLikeAPlainPassWithASet) {
    // Besides letters, the sets hold the neighbours of the letter ranges: @ and [ enclose A to Z,
    // and ` and { enclose a to z. Folding that reaches one character too far would merge lessons
    // that must stay apart.
    const std::vector<std::string> utf8Letters = {"a", "A", "z",        "Z",
                                                  "@", "[", "\xc3\x84", "\xc3\xa4"};
    const std::vector<std::string> cp1252Letters = {"a",    "A",    "`",    "{",
                                                    "\xc4", "\xe4", "\x8a", "\x9a"};
    const std::vector<std::string> fewLetters = {"a", "A", "b"};
    for (const auto encoding : {TextEncoding::utf8, TextEncoding::windows1252}) {
        CardStore store;
        std::vector<std::string> cardLessons;
        std::uint32_t seed = 12345;
        // A small generator with a fixed seed yields the same cards on every run. The unsigned
        // arithmetic wraps by definition, and the shift drops the low bits, which vary least in
        // generators of this kind.
        const auto next = [&seed] { return (seed = seed * 1103515245u + 12345u) >> 16; };
        for (int i = 0; i < 60000; ++i) {
            const auto& letters = i % 2 != 0                       ? fewLetters
                                  : encoding == TextEncoding::utf8 ? utf8Letters
                                                                   : cp1252Letters;
            std::string lesson;
            for (std::uint32_t n = next() % 11; n > 0; --n) {
                const std::string& letter = letters[next() % letters.size()];
                // A letter that would exceed the capacity is left out whole, so a two-byte UTF-8
                // letter is never cut in half and the stored lesson equals the one kept in
                // cardLessons.
                if (lesson.size() + letter.size() <= Lesson::capacity) lesson += letter;
            }
            cardLessons.push_back(lesson);
            store.addNewCard(store.allCards, "q", "a", lesson, "-");
        }
        std::set<std::string> seen;
        Lessons expected;
        // The set holds folded lessons while the result keeps the spelling met first. Reversing
        // afterwards gives the order listLessons promises.
        for (const auto& lesson : cardLessons)
            if (seen.insert(foldCase(lesson, encoding)).second) expected.push_back(lesson);
        std::reverse(expected.begin(), expected.end());
        ASSERT_GT(expected.size(), 1000u);  // many lessons, and many met again in other case
        ASSERT_LT(expected.size(), 50000u);
        EXPECT_EQ(listed(store.allCards, encoding), expected);
    }
}

// GoogleTest builds a new fixture object for each test, so store, messages and commands start
// fresh.
class LessonChoiceTest : public ::testing::Test {
protected:
    void cardsOfLesson(const std::string& lesson, int n) {
        for (int i = 0; i < n; ++i) store.addNewCard(store.allCards, "q", "a", lesson, "-");
    }
    CardStore store;
    FakeMessages messages;
    CommandState commands;
};

TEST_F(LessonChoiceTest, TwoLessonsOfSixGatherTwelveUpperFirstAndEnableAllThree) {
    cardsOfLesson("A", 3);
    cardsOfLesson("B", 6);
    cardsOfLesson("A", 3);
    EXPECT_TRUE(chooseLessons(store, {"B", "A"}, messages, commands));
    const auto chosen = store.lessonSelection.cards();
    ASSERT_EQ(chosen.size(), 12u);
    // The selection follows the order of the choice, not of the list: the cards lie as three A,
    // six B, three A, and choosing B then A puts B at 0 to 5 and A at 6 to 11.
    for (std::size_t i = 0; i < 12; ++i) EXPECT_EQ(chosen[i]->lesson, i < 6 ? "B" : "A") << i;
    EXPECT_TRUE(commands.command(cmd::lessonOrderExam));
    EXPECT_TRUE(commands.command(cmd::lessonRandomExam));
    EXPECT_TRUE(commands.command(cmd::lessonSystematicExam));
    EXPECT_TRUE(messages.boxes.empty());
}

TEST_F(LessonChoiceTest, TenCardsLeaveTheSystematicExamGrayedAndNothingIsEverGrayed) {
    cardsOfLesson("A", 10);
    cardsOfLesson("B", 1);
    commands.setCommand(cmd::lessonSystematicExam, false);
    EXPECT_TRUE(chooseLessons(store, {"A"}, messages, commands));
    EXPECT_TRUE(commands.command(cmd::lessonOrderExam));
    // The systematic exam needs more than ten cards: A alone has 10 and leaves it off, A with B
    // has 11 and turns it on.
    EXPECT_FALSE(commands.command(cmd::lessonSystematicExam));
    // An earlier larger choice keeps the command enabled after a smaller one.
    EXPECT_TRUE(chooseLessons(store, {"A", "B"}, messages, commands));
    EXPECT_TRUE(chooseLessons(store, {"B"}, messages, commands));
    EXPECT_TRUE(commands.command(cmd::lessonSystematicExam));
    EXPECT_EQ(store.lessonSelection.countCards(), 1);
}

TEST_F(LessonChoiceTest, EmptyChoicesStayOpenWithTheirError) {
    struct Case {
        Lessons allLessons;
        Lessons chosen;
        int text;
    };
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
        // One card is selected beforehand so that the count below shows whether the old selection
        // was kept or cleared.
        s.lessonSelection.addCard(s.createCard());  // an earlier choice
        EXPECT_FALSE(chooseLessons(s, c.chosen, m, cs));
        EXPECT_EQ(m.texts(), std::vector<std::string>{loadText(c.text)});
        // Without cards in the list (text 102) the check comes before clearing, so the earlier
        // card stays. When cards exist but none matches (text 115), the selection is already
        // emptied.
        EXPECT_EQ(s.lessonSelection.countCards(), c.text == 102 ? 1 : 0);
        EXPECT_FALSE(cs.command(cmd::lessonOrderExam));
    }
}

TEST_F(LessonChoiceTest, AnEmptyLessonGathersTheCardsWithoutLesson) {
    cardsOfLesson("", 2);
    cardsOfLesson("A", 1);
    EXPECT_EQ(listed(store.allCards, TextEncoding::utf8), (Lessons{"A", ""}));
    EXPECT_TRUE(chooseLessons(store, {""}, messages, commands));
    EXPECT_EQ(store.lessonSelection.countCards(), 2);
}

TEST(ChooseLevel, ChecksTheFieldThenTheListThenTheLevel) {
    struct Case {
        const char* field;
        LevelOutcome outcome;
        std::vector<std::string> warnings;
        std::vector<std::string> boxes;
        int selected;
    };
    const std::string range = rangeWarning(0, 10000).english();
    // In the last column -1 means the earlier selection is untouched, other values are the new
    // count. 10000 is within the range but no card has that level, so the selection ends empty
    // with a box. 99999999999 does not fit a 32-bit integer and must still be told as out of
    // range, not as no number.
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
        // Card b has level 3; the other two are found by level 0, hence the counts 1 and 2 in the
        // table.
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
    // The field itself is valid, so the box can come from nothing but the empty list.
    EXPECT_EQ(chooseLevel(store, "0", messages, commands), LevelOutcome::stayOpen);
    EXPECT_EQ(messages.texts(), std::vector<std::string>{loadText(102)});
    EXPECT_EQ(store.levelSelection.cards(), std::vector<Card*>{earlier});
}

}  // namespace
}  // namespace glossik
