// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/exam/practice_window.h"

#include <gtest/gtest.h>

#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include "editing_ui.h"

namespace glossik {
namespace {

using namespace glossik::testing;

// Plays practice sessions from the choice of cards to the end of the window, with real key presses
// and mouse clicks. The choice is a modal dialog, so its answer is queued in modal before
// openPractice is called; the window that comes back is then worked directly. Results are read
// from the window's fields, from the cards and lists in state, from the collected messages and
// tones, and from the command of the practice kind, which is off while its window is open.
class PracticeWindowTest : public ::testing::Test, public EditingUi {
protected:
    // The tests watch these commands go off and come back, so they have to start enabled.
    void SetUp() override {
        for (int c : {cmd::flashcards, cmd::multipleChoice, cmd::orderExam})
            state.commands.setCommand(c, true);
    }
    void TearDown() override {
        // A step left over means that a dialog the test expected never appeared.
        EXPECT_TRUE(modal.steps.empty()) << "modal steps left over";
        // Also reached after a failed ASSERT, when a test returns with its window still open. The
        // windows are closed and settled while the fixture they work on still exists.
        for (QWidget* w : mainWindow->findChildren<PracticeWindow*>()) w->close();
        settle();
    }
    // The radio buttons share a name prefix followed by their place, counted from 0. The result is
    // null if there is no button at that place.
    static QRadioButton* selection(QDialog& d, int at) {
        return d.findChild<QRadioButton*>(QString::fromLatin1(practiceChoice::selections.name) +
                                          QString::number(at));
    }
    // The choice of cards answered with the selection at that place of the variants.
    PracticeWindow* openOver(ExamKind kind, int at) {
        // Queued first, because openPractice does not return until the choice has been answered.
        modal.expect([at](QDialog& d) {
            QRadioButton* radio = selection(d, at);
            // An ASSERT cannot be used in a lambda that returns a value, so the failure is only
            // recorded and the null test below keeps setChecked from crashing.
            EXPECT_TRUE(radio != nullptr && radio->isEnabled());
            if (radio != nullptr) radio->setChecked(true);
            return pressOk(d);
        });
        return openPractice(ui, kind);
    }
    static QString text(QWidget& w, const Control& c) { return control<QLineEdit>(w, c)->text(); }
    static QPushButton* button(QWidget& w, const Control& c) { return control<QPushButton>(w, c); }
};

constexpr int allInOrder = 2;  // OrderExam among the variants

TEST_F(PracticeWindowTest, TheChoiceOffersTheSelectionsThatHoldCardsAndCancelOpensNothing) {
    listOf(state.store, state.store.allCards, {{"dog", "Hund"}});
    modal.expect([](QDialog& d) {
        EXPECT_EQ(d.windowTitle(), QStringLiteral("Flashcards"));
        std::vector<bool> enabled;
        // The places run from 0 to 9, and the expected list below follows the same order.
        for (int at = 0; at < 10; ++at) enabled.push_back(selection(d, at)->isEnabled());
        // Due, systematic, in order and random over allCards; no wrong, known, lesson or level cards.
        EXPECT_EQ(enabled, (std::vector<bool>{true, true, true, true, false, false, false, false,
                                              false, false}));
        EXPECT_TRUE(selection(d, 0)->isChecked());
        return pressCancel(d);
    });
    // Cancelling gives a null pointer, and the command stays enabled since no window took it.
    EXPECT_EQ(openPractice(ui, ExamKind::flashcards), nullptr);
    EXPECT_EQ(openCount<PracticeWindow>(), 0);
    EXPECT_TRUE(state.commands.command(cmd::flashcards));
}

TEST_F(PracticeWindowTest, AFlashcardTurnsWithSpaceOrEnterAndIsJudgedWithTheKeys) {
    // The cards come back in list order, so made[i] is the card asked at step i of an examination
    // in order.
    auto made = listOf(state.store, state.store.allCards,
                       {{"dog", "Hund", "L1"}, {"cat", "Katze"}, {"cow", "Kuh"}, {"pig", "Schwein"}});
    // A QPointer turns null when the window is deleted, which lets the test see the window go at
    // the end.
    QPointer<PracticeWindow> w = openOver(ExamKind::flashcards, allInOrder);
    ASSERT_TRUE(w);
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Flashcards: Examination in order"));
    // Only the command of the open kind is off; the ordinary examination stays available.
    EXPECT_FALSE(state.commands.command(cmd::flashcards));
    EXPECT_TRUE(state.commands.command(cmd::orderExam));
    EXPECT_EQ(text(*w, practiceWindow::question), QStringLiteral("dog"));
    EXPECT_EQ(text(*w, practiceWindow::lesson), QStringLiteral("L1"));
    EXPECT_TRUE(text(*w, practiceWindow::answer).isEmpty());
    EXPECT_FALSE(button(*w, practiceWindow::knewIt)->isEnabled());
    w->activateWindow();
    // Focus is checked and used below, and a widget has keyboard focus only in an active window.
    ASSERT_TRUE(QTest::qWaitForWindowActive(w));
    // The judging keys do nothing before the card is turned.
    QTest::keyClick(w, Qt::Key_1);
    EXPECT_EQ(made[0]->level, 0);
    EXPECT_EQ(text(*w, practiceWindow::question), QStringLiteral("dog"));

    // One card's round: turn it, judge it, compare its level. 1 and Y count as known and raise the
    // level from 0 to 1; 2 and N leave it at 0.
    struct Step {
        Qt::Key turn;
        Qt::Key judge;
        std::int32_t level;  // of the card judged
    };
    const Step steps[] = {{Qt::Key_Space, Qt::Key_1, 1},
                          {Qt::Key_Return, Qt::Key_N, 0},
                          {Qt::Key_Space, Qt::Key_Y, 1},
                          {Qt::Key_Return, Qt::Key_2, 0}};
    for (std::size_t i = 0; i < std::size(steps); ++i) {
        // Stops the test if the window has closed before the fourth card, since the lines below
        // would use a null pointer.
        ASSERT_TRUE(w);
        // The keys go where the keyboard is: on the card's Turn button.
        EXPECT_EQ(QApplication::focusWidget(), button(*w, practiceWindow::turnCard)) << i;
        QTest::keyClick(QApplication::focusWidget(), steps[i].turn);
        EXPECT_EQ(text(*w, practiceWindow::answer), QString::fromStdString(std::string(made[i]->answer.view())));
        EXPECT_TRUE(button(*w, practiceWindow::knewIt)->isEnabled());
        // One more Space or Enter judges nothing.
        QTest::keyClick(QApplication::focusWidget(), steps[i].turn);
        // Still 0 after two presses: the first turned the card and the second had no effect. Only
        // the judging key below raises the count to 1.
        EXPECT_EQ(made[i]->answerCount, 0);
        QTest::keyClick(w, steps[i].judge);
        EXPECT_EQ(made[i]->level, steps[i].level) << i;
        EXPECT_EQ(made[i]->answerCount, 1) << i;
    }
    // The second card was judged with N, which also puts it on the list of wrong cards.
    EXPECT_TRUE(state.store.wrongCards.containsCard(made[1]));
    // rfind with position 0 can match only at the start, so this tests how the last message begins
    // and leaves the rest of its text open.
    EXPECT_EQ(messages.texts().back().rfind("You reached the end of the list.", 0), 0u);
    // The window is deleted only once pending events have run, so the pointer is tested after
    // settling.
    settle();
    EXPECT_FALSE(w);
    EXPECT_TRUE(state.commands.command(cmd::flashcards));
}

TEST_F(PracticeWindowTest, FourAnswersAreChosenWithTheMouseOrTheDigits) {
    auto made = listOf(state.store, state.store.allCards,
                       {{"salt", "Salz & Pfeffer"}, {"cat", "Katze"}, {"cow", "Kuh"}, {"pig", "Schwein"}});
    QPointer<PracticeWindow> w = openOver(ExamKind::multipleChoice, allInOrder);
    ASSERT_TRUE(w);
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Multiple choice: Examination in order"));
    // A copy, because the answer below moves the session on to the next card while the index and
    // texts of this choice are still needed.
    const AnswerChoice first = *w->session().choice();
    QStringList shown;
    for (const Control& c : practiceWindow::choices) shown << button(*w, c)->text();
    QStringList expected;
    // Each button shows its digit as a shortcut, and an ampersand in the answer is doubled so that
    // it is shown and not taken for another shortcut. As the first answer, "Salz & Pfeffer" reads
    // "&1  Salz && Pfeffer".
    for (std::size_t i = 0; i < 4; ++i)
        expected << QStringLiteral("&%1  %2").arg(i + 1).arg(
                        QString::fromStdString(first.answers[i]).replace(QStringLiteral("&"), QStringLiteral("&&")));
    EXPECT_EQ(shown, expected);
    w->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(w));
    // The right one with the mouse.
    QTest::mouseClick(button(*w, practiceWindow::choices[static_cast<std::size_t>(first.right)]),
                      Qt::LeftButton);
    EXPECT_EQ(made[0]->level, 1);
    EXPECT_EQ(control<QLabel>(*w, practiceWindow::feedback)->text(), QStringLiteral("Right: salt means Salz & Pfeffer."));
    // A wrong one by its digit.
    const AnswerChoice second = *w->session().choice();
    // Stepping on by one and wrapping at four gives another place in each case: 0 leads to 1, and
    // 3 leads back to 0.
    const int wrong = (second.right + 1) % 4;
    // The digit keys have consecutive codes, so place 0 is Key_1 and place 3 is Key_4.
    QTest::keyClick(w, static_cast<Qt::Key>(Qt::Key_1 + wrong));
    EXPECT_EQ(made[1]->level, 0);
    EXPECT_TRUE(state.store.wrongCards.containsCard(made[1]));
    // One tone after one right and one wrong answer.
    EXPECT_EQ(tone.played.size(), 1u);
    EXPECT_EQ(control<QLabel>(*w, practiceWindow::feedback)->text(),
              QStringLiteral("Not right: cat means Katze."));
    // A wrong answer moves on as well; the feedback line still speaks of the card before.
    EXPECT_EQ(text(*w, practiceWindow::question), QStringLiteral("cow"));
    // Closed with two cards left, and the command has to come back just as after a finished list.
    w->close();
    settle();
    EXPECT_FALSE(w);
    EXPECT_TRUE(state.commands.command(cmd::multipleChoice));
}

TEST_F(PracticeWindowTest, TooFewAnswersSaySoAndLeaveNoWindow) {
    // Four cards but only three different answers, since "2" occurs twice.
    listOf(state.store, state.store.allCards, {{"a", "1"}, {"b", "2"}, {"c", "2"}, {"d", "3"}});
    // The choice of cards still appears and is answered; the shortage is reported only after that.
    QPointer<PracticeWindow> w = openOver(ExamKind::multipleChoice, allInOrder);
    settle();
    EXPECT_FALSE(w);
    EXPECT_EQ(messages.texts(),
              std::vector<std::string>{"Choosing from four answers needs at least four different "
                                       "answers in the list, and this list has fewer."});
    EXPECT_TRUE(state.commands.command(cmd::multipleChoice));
}

}  // namespace
}  // namespace glossik
