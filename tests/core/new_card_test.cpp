#include "editing/new_card.h"

#include <gtest/gtest.h>

#include "session/command_table.h"
#include "base/texts.h"
#include "support/fakes.h"

namespace glossik {
namespace {

using glossik::testing::FakeMessages;
using glossik::testing::FakeShellView;

class NewCardTest : public ::testing::Test {
protected:
    NewCardTest() {
        applyStartState(state.commands);
        applyNewListState(state.commands);
        applyNewCardDialogOpened(state.commands);
        state.store.listModified = false;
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
    EXPECT_TRUE(state.store.listModified);
    EXPECT_EQ(state.store.nextCardId, 1);
    EXPECT_EQ(shell.refreshes, 1);
    EXPECT_TRUE(messages.boxes.empty());
}

TEST_F(NewCardTest, AnEmptyQuestionOrAnswerShowsOneBoxAndAddsNothing) {
    const NewCardTexts refused[] = {{"", "", "L", "i"}, {"", "a", "", ""}, {"q", "", "", ""}};
    for (const auto& texts : refused) {
        messages.boxes.clear();
        EXPECT_FALSE(enterNewCard(state, messages, shell, texts));
        EXPECT_EQ(messages.texts(), std::vector<std::string>{std::string(*findText(127))});
    }
    EXPECT_EQ(state.store.allCards.countCards(), 0);
    EXPECT_FALSE(state.store.listModified);
    EXPECT_FALSE(state.commands.command(cmd::saveList));
    EXPECT_EQ(shell.refreshes, 0);
}

TEST_F(NewCardTest, TheFirstFourthAndEleventhCardEnableTheirExaminations) {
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

}  // namespace
}  // namespace glossik
