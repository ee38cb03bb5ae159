// SPDX-License-Identifier: GPL-3.0-or-later
#include "editing/new_card.h"

#include <gtest/gtest.h>

#include "session/command_table.h"
#include "base/texts.h"
#include "support/fakes.h"

namespace glossik {
namespace {

using glossik::testing::FakeMessages;
using glossik::testing::FakeShellView;

// Checks how a typed card reaches the list: enterNewCard stores or refuses four texts, and
// mayCloseNewCardWindow decides whether the window may go, asking first when a question or answer
// stands in it. The fixture takes the commands through start, new list and opened dialog, in that
// order, and leaves the modified flag clear, so a set flag later comes from the entry under test.
// The assertions then read the store, the enabled commands, the recorded boxes and the number of
// refreshes.
class NewCardTest : public ::testing::Test {
protected:
    NewCardTest() {
        applyStartState(state.commands);
        applyNewListState(state.commands);
        applyNewCardDialogOpened(state.commands);
        state.store.setListModified(false);
    }
    AppState state;
    FakeMessages messages;
    FakeShellView shell;
};

TEST_F(NewCardTest, StoresTheTextsExactlyAsTyped) {
    ASSERT_TRUE(enterNewCard(state, messages, shell, {"   ", "a", "", ""}));
    const Card* card = state.store.allCards.cardAt(0);
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(card->question, "   ");
    EXPECT_EQ(card->answer, "a");
    EXPECT_EQ(card->lesson, "");  // not the "-" of a card read from a file
    EXPECT_EQ(card->info, "");
    EXPECT_EQ(card->level, 0);
    EXPECT_EQ(card->id, 0);
    EXPECT_TRUE(state.store.listModified());
    EXPECT_EQ(state.store.nextCardId, 1);
    EXPECT_EQ(shell.refreshes, 1);
    EXPECT_TRUE(messages.boxes.empty());
}

TEST_F(NewCardTest, AnEmptyQuestionOrAnswerShowsOneBoxAndAddsNothing) {
    const NewCardTexts refused[] = {{"", "", "L", "i"}, {"", "a", "", ""}, {"q", "", "", ""}};
    for (const auto& texts : refused) {
        // The fake keeps its boxes from call to call, so they are cleared to compare one refusal
        // at a time. The first row lacks both texts and must still give one box, not two.
        messages.boxes.clear();
        EXPECT_FALSE(enterNewCard(state, messages, shell, texts));
        EXPECT_EQ(messages.texts(), std::vector<std::string>{std::string(*findText(127))});
    }
    EXPECT_EQ(state.store.allCards.countCards(), 0);
    EXPECT_FALSE(state.store.listModified());
    EXPECT_FALSE(state.commands.command(cmd::saveList));
    EXPECT_EQ(shell.refreshes, 0);
}

TEST_F(NewCardTest, TheFirstFourthAndEleventhCardEnableTheirExaminations) {
    // The list keeps growing over the rounds, so n is also the number of cards: the random
    // examination is still off at 3 and on at 4, the systematic one off at 10 and on at 11.
    for (int n = 1; n <= 11; ++n) {
        ASSERT_TRUE(enterNewCard(state, messages, shell, {"q", "a", "", ""}));
        EXPECT_EQ(state.commands.command(cmd::orderExam), n >= 1);
        EXPECT_EQ(state.commands.button(button::randomExam), n >= 4) << n;
        EXPECT_EQ(state.commands.command(cmd::systematicExam), n >= 11) << n;
        EXPECT_FALSE(state.commands.command(cmd::newCards));
        EXPECT_TRUE(state.commands.command(cmd::saveList));
    }
    EXPECT_EQ(shell.refreshes, 11);
}

TEST_F(NewCardTest, ClosingWithACardTypedAsksAndEntersOrDropsIt) {
    const std::string asked(*findText(253));
    struct Case {
        NewCardTexts typed;
        Reply reply;
        // The two are independent: a cancelled or refused row asks and yet stays open, while
        // lesson and info alone close without asking.
        bool asks, closes;
        int cards;
        bool refused;  // text 127 shown
    };
    const Case cases[] = {
        {{"", "", "L", "i"}, Reply::yes, false, true, 0, false},  // lesson and info alone
        {{"q", "a", "L", ""}, Reply::yes, true, true, 1, false},
        {{"q", "a", "", ""}, Reply::no, true, true, 0, false},
        {{"q", "a", "", ""}, Reply::cancel, true, false, 0, false},
        {{"", "a", "", ""}, Reply::yes, true, false, 0, true},  // refused: stays open
        {{"q", "", "", ""}, Reply::no, true, true, 0, false},
    };
    for (const Case& c : cases) {
        // A new store for each row, so that its card count starts from zero; only the commands are
        // taken over from the fixture.
        AppState fresh;
        fresh.commands = state.commands;
        FakeMessages prompts;
        prompts.replies = {c.reply};
        EXPECT_EQ(mayCloseNewCardWindow(fresh, prompts, shell, c.typed), c.closes)
            << c.typed.question << "/" << c.typed.answer;
        EXPECT_EQ(prompts.questions,
                  c.asks ? std::vector<std::string>{asked} : std::vector<std::string>{});
        EXPECT_EQ(fresh.store.allCards.countCards(), c.cards);
        EXPECT_EQ(fresh.store.listModified(), c.cards > 0);
        EXPECT_EQ(prompts.boxes.size(), c.refused ? 1u : 0u);
    }
    // The table looks at counts only; this entry shows that lesson and info also come through the
    // closing path.
    AppState entered;
    FakeMessages yes;
    yes.replies = {Reply::yes};
    ASSERT_TRUE(mayCloseNewCardWindow(entered, yes, shell, {"q", "a", "L", "i"}));
    const Card* card = entered.store.allCards.cardAt(0);
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(card->lesson, "L");
    EXPECT_EQ(card->info, "i");
}

}  // namespace
}  // namespace glossik
