// SPDX-License-Identifier: GPL-3.0-or-later
#include "exam/progression.h"

#include <gtest/gtest.h>

#include "core/exam_test_support.h"

namespace glossik {
namespace {

using namespace glossik::testing;

class ProgressionTest : public ::testing::Test {
protected:
    // The order of these members matters: prompts is built from messages, and progression from
    // state, prompts and shell, so those have to be declared first.
    AppState state;
    FakeMessages messages;
    FakeShellView shell;
    FakeCommandView view;
    ScriptedPrompts prompts{messages};
    Progression progression{state, prompts, shell};
    Card* card = nullptr;
    void SetUp() override {
        state.commands.attach(&view);
        card = listOf(state.store, state.store.allCards, {{"dog", "Hund"}, {"cat", "Katze"}})[0];
        // Lowered once the list is filled, so that a flag found set later comes from the answers.
        state.store.setListModified(false);
    }
};

TEST_F(ProgressionTest, FiveRightAnswersAskThenKeepItNeedsTwoMore) {
    // Levels 1 to 4 lie below the default MAXLEVEL of 5, so no question is asked yet.
    for (int q = 1; q <= 4; ++q) progression.answeredRight(*card, q);
    EXPECT_EQ(prompts.knownAsks, 0);
    EXPECT_EQ(card->level, 4);
    progression.answeredRight(*card, 5);
    EXPECT_EQ(prompts.knownAsks, 1);
    EXPECT_EQ(card->level, 3);  // kept: MAXLEVEL - 2
    EXPECT_TRUE(state.store.allCards.containsId(card->id));
    // From the kept level 3 this answer leads to 4, still below 5; the next one reaches 5 and asks
    // again.
    progression.answeredRight(*card, 6);
    EXPECT_EQ(prompts.knownAsks, 1);
    progression.answeredRight(*card, 7);
    EXPECT_EQ(prompts.knownAsks, 2);
    EXPECT_EQ(card->lastAskedAt, 7);
    EXPECT_EQ(card->answerCount, 7);
    EXPECT_EQ(card->wrongCount, 0);
    EXPECT_TRUE(state.store.listModified());
    // A kept card changes no list, so the shell has nothing to show anew.
    EXPECT_EQ(shell.refreshes, 0);
}

TEST_F(ProgressionTest, KnownCardsMovesTheCardOnceAndEnablesTheKnownWordsExam) {
    // One step below MAXLEVEL, so a single right answer brings up the question.
    card->level = 4;
    prompts.knownReplies = {KnownWordChoice::knownCards, KnownWordChoice::knownCards};
    progression.answeredRight(*card, 1);
    // A card that moves stays at the level it reached; the drop to MAXLEVEL - 2 belongs to Keep
    // It.
    EXPECT_EQ(card->level, 5);
    EXPECT_FALSE(state.store.allCards.containsId(card->id));
    EXPECT_EQ(state.store.knownCards.cards(), std::vector<Card*>{card});
    EXPECT_TRUE(state.commands.command(cmd::knownWordsExam));
    EXPECT_EQ(shell.refreshes, 1);
    // Asked again from a queue that still holds it: not added a second time.
    progression.answeredRight(*card, 2);
    EXPECT_EQ(state.store.knownCards.countCards(), 1);
    // The one left is "cat": the second answer neither brings the moved card back nor takes
    // another away.
    EXPECT_EQ(state.store.allCards.countCards(), 1);
}

TEST_F(ProgressionTest, WrongAnswersEnterTheWrongCardsOnce) {
    card->level = 3;
    progression.answeredWrong(*card, 7);
    // One wrong answer drops the level from 3 straight to 0, not by a step.
    EXPECT_EQ(card->level, 0);
    EXPECT_EQ(card->lastWrongAt, 7);
    EXPECT_EQ(card->lastAskedAt, 7);
    EXPECT_EQ(card->wrongCount, 1);
    EXPECT_EQ(card->answerCount, 1);
    EXPECT_TRUE(state.store.listModified());
    EXPECT_TRUE(state.commands.command(cmd::wrongWordsExam));
    // The button comes with its menu command.
    EXPECT_EQ(view.buttonChanges,
              (std::vector<std::pair<int, bool>>{{button::wrongWordsExam, true}}));
    progression.answeredWrong(*card, 8);
    EXPECT_EQ(state.store.wrongCards.cards(), std::vector<Card*>{card});
    // Still the single change from the first wrong answer, as the command is already on.
    EXPECT_EQ(view.commandChanges.size(), 1u);
    EXPECT_EQ(card->wrongCount, 2);
    EXPECT_TRUE(state.store.allCards.containsId(card->id));
    // The card joins the wrong cards without leaving allCards, so no refresh is needed.
    EXPECT_EQ(shell.refreshes, 0);
}

TEST_F(ProgressionTest, KnownWordsJudgingKeepsRightCardsAndReturnsWrongOnes) {
    // Puts the card among the known ones by hand, the state in which a known words exam finds it.
    state.store.allCards.removeById(card->id);
    state.store.knownCards.addCard(card);
    card->level = 5;
    progression.knownWordsJudging = true;
    // In this mode a right answer brings no question although the level is at MAXLEVEL; it goes
    // from 5 to 5 - 2 = 3 and the card stays known.
    progression.answeredRight(*card, 0);
    EXPECT_EQ(prompts.knownAsks, 0);
    EXPECT_EQ(card->level, 3);
    EXPECT_TRUE(state.store.knownCards.containsId(card->id));

    progression.answeredWrong(*card, 1);
    EXPECT_EQ(card->level, 0);
    EXPECT_FALSE(state.store.knownCards.containsId(card->id));
    EXPECT_TRUE(state.store.allCards.containsId(card->id));
    EXPECT_TRUE(state.store.wrongCards.containsId(card->id));
    // The single refresh belongs to the move back to allCards; the right answer before it caused
    // none.
    EXPECT_EQ(shell.refreshes, 1);
}

TEST_F(ProgressionTest, CardsSharingANumberMoveOnlyThemselves) {
    // Numbers repeat in lists read from files: the second card carries the first's.
    Card* twin = state.store.allCards.cardAt(1);
    // With equal numbers containsId can't tell the two apart, so the checks below compare the card
    // pointers. A move by number would take the first match, "dog", instead of the twin.
    twin->id = card->id;
    twin->level = 4;
    prompts.knownReplies = {KnownWordChoice::knownCards};
    progression.answeredRight(*twin, 1);
    EXPECT_EQ(state.store.allCards.cards(), std::vector<Card*>{card});
    EXPECT_EQ(state.store.knownCards.cards(), std::vector<Card*>{twin});

    progression.answeredWrong(*card, 2);
    progression.answeredWrong(*twin, 3);
    // The twin has to get in although a card with its number is already there: "once" is meant per
    // card, not per number.
    EXPECT_EQ(state.store.wrongCards.cards(), (std::vector<Card*>{card, twin}));

    progression.knownWordsJudging = true;
    progression.answeredWrong(*twin, 4);
    EXPECT_EQ(state.store.knownCards.countCards(), 0);
    EXPECT_EQ(state.store.allCards.cards(), (std::vector<Card*>{card, twin}));
}

TEST_F(ProgressionTest, MaxLevelZeroAsksAtEveryRightAnswer) {
    state.settings.MAXLEVEL = 0;
    progression.answeredRight(*card, 1);
    EXPECT_EQ(prompts.knownAsks, 1);
    // Keeping the card would give 0 - 2 = -2, which is held at 0.
    EXPECT_EQ(card->level, 0);
}

// Whatever the list file and the preferences hold, a level never goes below 0 and
// no sum overflows (the sanitizer build would stop at one).
TEST_F(ProgressionTest, ExtremeLevelsAndMaxLevelsStayInRange) {
    struct Case {
        std::int32_t maxLevel, level;
        std::int32_t keptLevel;  // after a right answer and Keep It
    };
    // A low MAXLEVEL would keep a card at a negative level (1 - 2 = -1), so 0 is expected. With
    // INT32_MIN the subtraction itself would overflow, and so would raising a level already at
    // INT32_MAX.
    const Case cases[] = {
        {1, 0, 0},
        {2, 1, 0},
        {5, INT32_MAX, 3},
        {5, INT32_MIN, 3},  // rises from 0 to 1, below MAXLEVEL: no question
        {INT32_MIN, 7, 0},
        {INT32_MIN, INT32_MIN, 0},
        {INT32_MAX, INT32_MAX, INT32_MAX - 2},
        {INT32_MAX, INT32_MAX - 1, INT32_MAX - 2},
    };
    for (const Case& c : cases) {
        card->level = c.level;
        // Both counters start at their largest value and have to stay there instead of wrapping to
        // a negative one.
        card->answerCount = INT32_MAX;
        card->wrongCount = INT32_MAX;
        state.settings.MAXLEVEL = c.maxLevel;
        // knownAsks keeps growing over the cases, so whether this answer asked shows in the
        // difference.
        const int asked = prompts.knownAsks;
        progression.answeredRight(*card, 1);
        const bool reached = prompts.knownAsks > asked;
        EXPECT_EQ(card->level, reached ? c.keptLevel : 1) << c.maxLevel << " " << c.level;
        // A level of INT32_MIN rises to just 1. That misses a MAXLEVEL of 5 but reaches one of
        // INT32_MIN; the other rows all reach theirs.
        EXPECT_EQ(reached, c.level != INT32_MIN || c.maxLevel <= 1) << c.maxLevel << " " << c.level;
        EXPECT_EQ(card->answerCount, INT32_MAX);
        progression.answeredWrong(*card, 2);
        EXPECT_EQ(card->level, 0);
        EXPECT_EQ(card->wrongCount, INT32_MAX);
    }
}

}  // namespace
}  // namespace glossik
