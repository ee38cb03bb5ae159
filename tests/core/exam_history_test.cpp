// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/exam_test_support.h"
#include "exam/exam_session.h"
#include "support/fake_answer_log.h"

namespace glossik {
namespace {

using namespace glossik::testing;
using B = AnswerDiffersButton;

using Logged = LoggedAnswer;

// Checks what an examination writes to the answer log and how the due-cards examination uses that
// log to choose its cards. SetUp() hangs the fake log on the shared AppState, card() fills
// allCards, and open() builds a session on the scripted ports and starts it. With the log
// attached, nextCard() judges the card on show, leaves an entry in log.logged and moves on. Cards
// and log.due have to be set before open(), because the session shows its first card, or closes
// itself, before open() returns.
class ExamHistoryTest : public ::testing::Test, protected ExamFakes {
protected:
    AppState state;
    FakeAnswerLog log;

    void SetUp() override { state.answerLog = &log; }
    std::unique_ptr<ExamSession> open(const ExamVariant& variant) {
        // The command is switched on first, so that finding it off later shows that the session
        // itself took it away.
        state.commands.setCommand(variant.command, true);
        auto s = std::make_unique<ExamSession>(state, ports(), variant, window);
        s->start();
        return s;
    }
    Card* card(const std::string& q, const std::string& a, std::int32_t level = 0) {
        Card* c = state.store.addNewCard(state.store.allCards, q, a, "-", "-");
        c->level = level;
        return c;
    }
};

TEST_F(ExamHistoryTest, EveryJudgedAnswerGoesToTheLogWithItsVerdictAndLevels) {
    card("dog", "Hund", 2);
    card("cat", "Katze", 4);
    card("cow", "Kuh", 1);
    card("pig", "Schwein, Sau", 3);
    state.currentFileName = "/lists/animals.glk";
    state.settings.allMeanings = false;
    // One entry for each answer that misses: Yes overrules "Kater", No lets "Kalb" stand. "Hund"
    // and "Sau" open no question, the latter because one of the two stored meanings is enough
    // while allMeanings is false.
    prompts.presses = {{B::yes}, {B::no}};
    auto s = open(OrderExam);
    s->nextCard("Hund");
    s->nextCard("Kater");  // overruled
    s->nextCard("Kalb");   // wrong
    s->nextCard("Sau");
    const std::string f = "/lists/animals.glk";
    // The last two fields are the level before and after the answer. The overruled answer counts
    // as right but goes from 4 to 3: at level 4 a right answer brings up the known-word question,
    // and without a scripted reply that is answered keepIt.
    EXPECT_EQ(log.logged,
              (std::vector<Logged>{
                  {f, "dog", "OrderExam", JudgingMode::anyMeaning, AnswerVerdict::right, 2, 3},
                  {f, "cat", "OrderExam", JudgingMode::anyMeaning, AnswerVerdict::overruled, 4, 3},
                  {f, "cow", "OrderExam", JudgingMode::anyMeaning, AnswerVerdict::wrong, 1, 0},
                  {f, "pig", "OrderExam", JudgingMode::anyMeaning, AnswerVerdict::right, 3, 4},
              }));
}

TEST_F(ExamHistoryTest, TheJudgingModeFollowsTheSettings) {
    struct Case {
        bool exactOrder;
        bool allMeanings;
        JudgingMode mode;
    };
    const Case cases[] = {{true, true, JudgingMode::exact},
                          {false, true, JudgingMode::allMeanings},
                          {false, false, JudgingMode::anyMeaning}};
    for (const Case& c : cases) {
        Settings settings;
        settings.exactOrder = c.exactOrder;
        settings.allMeanings = c.allMeanings;
        EXPECT_EQ(judgingModeOf(settings), c.mode);
    }
}

TEST_F(ExamHistoryTest, DueCardsAsksTheDueCardsInListOrderThenEnds) {
    Card* a = card("a", "1");
    card("b", "2", 3);
    Card* c = card("c", "3", 1);
    // Card b is stored between the two but is not due, so it must be left out.
    log.due = {a, c};
    auto s = open(DueCardsExam);
    EXPECT_EQ(window.title, "Examination of the due cards");
    EXPECT_FALSE(state.commands.command(cmd::dueCardsExam));
    EXPECT_EQ(s->currentCard(), a);
    s->nextCard("1");
    EXPECT_EQ(s->currentCard(), c);
    s->nextCard("wrong");
    EXPECT_TRUE(s->closed());
    EXPECT_TRUE(state.commands.command(cmd::dueCardsExam));
    // Judged and progressed as every examination is.
    EXPECT_EQ(a->level, 1);
    EXPECT_EQ(c->level, 0);
    EXPECT_TRUE(state.store.wrongCards.containsCard(c));
    ASSERT_EQ(log.logged.size(), 2u);
    EXPECT_EQ(log.logged[1].exam, "DueCardsExam");
    EXPECT_EQ(messages.texts().back().rfind("You reached the end of the list.", 0), 0u);
}

TEST_F(ExamHistoryTest, DueCardsWithoutHistoryAsksEveryCard) {
    state.answerLog = nullptr;
    std::vector<const Card*> asked;
    card("a", "1", 5);
    card("b", "2", 2);
    auto s = open(DueCardsExam);
    while (!s->closed()) {
        asked.push_back(s->currentCard());
        s->nextCard("x");
    }
    const std::vector<Card*> all = state.store.allCards.cards();
    EXPECT_EQ(asked, std::vector<const Card*>(all.begin(), all.end()));
}

TEST_F(ExamHistoryTest, DueCardsWithNoneDueEndsAtOnce) {
    card("a", "1", 2);
    auto s = open(DueCardsExam);
    EXPECT_TRUE(s->closed());
    EXPECT_TRUE(log.logged.empty());
}

}  // namespace
}  // namespace glossik
