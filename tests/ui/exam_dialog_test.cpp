// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/exam/exam_dialog.h"

#include <gtest/gtest.h>

#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>

#include "editing_ui.h"
#include "ui/exam/answer_differs_dialog.h"
#include "ui/exam/known_word_dialog.h"
#include "ui/exam/qt_exam_prompts.h"

namespace glossik {
namespace {

using namespace glossik::testing;

// Runs the examination window with real widgets against an in-memory store. A case fills the store
// with listOf, queues a step for each modal dialog it expects, opens an examination with openExam
// and types answers through answer(). It then looks at the cards, the command state, the tones and
// the noted boxes. The steps must be queued before the answer that brings up their dialog, because
// that dialog runs inside the click on OK. Closed windows are destroyed only once flushDeletes has
// run, so a QPointer stays set until then.
class ExamDialogTest : public ::testing::Test, public EditingUi {
protected:
    // The questions after an answer come up as real dialogs and go to the scripted runner, while
    // message boxes are still only noted in messages.
    ExamDialogTest() : EditingUi({.realPrompts = true}) {}

    // Opening an examination switches its command off and closing it switches it on again;
    // starting from on makes both changes visible.
    void SetUp() override {
        for (int c : {cmd::orderExam, cmd::randomExam, cmd::systematicExam})
            state.commands.setCommand(c, true);
        state.commands.setButton(button::orderExam, true);
    }
    // A step left in the queue means that a dialog the case expected never came up.
    void TearDown() override { EXPECT_TRUE(modal.steps.empty()) << "modal steps left over"; }

    static QString text(QWidget& w, const Control& c) { return control<QLineEdit>(w, c)->text(); }
    static void answer(QWidget& dialog, const QString& typed) {
        auto* field = control<QLineEdit>(dialog, examWindow::answerField);
        field->clear();
        // Typed key by key instead of set as a whole, so the field treats the text as a user's
        // input and its length limit applies.
        QTest::keyClicks(field, typed);
        control<QPushButton>(dialog, examWindow::ok)->click();
    }
    // No event loop runs in these cases, so deletions put off with deleteLater have to be
    // delivered by hand.
    static void flushDeletes() { QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }
};

TEST_F(ExamDialogTest, ShowsTheCardAndJudgesRightAndWrongAnswers) {
    state.settings.showInfo = 1;
    auto made = listOf(state.store, state.store.allCards,
                       {{"dog", "Hund", "L1"}, {"cat", "Katze"}, {"cow", "Kuh"}});
    made[0]->info.assign("an animal");
    QPointer<Abfragedialog> exam = openExam(ui, OrderExam);
    ASSERT_TRUE(exam);
    EXPECT_TRUE(exam->isVisible());
    EXPECT_EQ(exam->windowTitle(), QStringLiteral("Examination in order"));
    EXPECT_EQ(text(*exam, examWindow::question), QStringLiteral("dog"));
    EXPECT_EQ(text(*exam, examWindow::cardId), QString::number(made[0]->id));
    EXPECT_EQ(text(*exam, examWindow::level), QStringLiteral("0"));
    EXPECT_EQ(text(*exam, examWindow::info), QStringLiteral("an animal"));
    EXPECT_EQ(text(*exam, examWindow::lesson), QStringLiteral("L1"));
    // An open examination blocks a second one of its kind: both its menu command and its button
    // are off.
    EXPECT_FALSE(state.commands.command(cmd::orderExam));
    EXPECT_FALSE(state.commands.button(button::orderExam));

    // The stored answer typed exactly: the level rises from 0 to 1, no tone sounds, and the next
    // card appears with an empty answer field.
    answer(*exam, QStringLiteral("Hund"));
    EXPECT_EQ(made[0]->level, 1);
    EXPECT_TRUE(tone.played.empty());
    EXPECT_EQ(text(*exam, examWindow::question), QStringLiteral("cat"));
    EXPECT_EQ(text(*exam, examWindow::answerField), QString());
    EXPECT_EQ(text(*exam, examWindow::info), QStringLiteral("-"));

    // A differing answer brings up the question, which belongs to the examination window and shows
    // both the typed and the stored answer. Choosing No lets the judgement stand.
    modal.expect([&](QDialog& d) {
        EXPECT_EQ(d.windowTitle(), QStringLiteral("Is your answer right?"));
        EXPECT_EQ(d.parentWidget(), exam.data());
        EXPECT_EQ(text(d, answerDiffersDialog::yourAnswer), QStringLiteral("Katz"));
        EXPECT_EQ(text(d, answerDiffersDialog::storedAnswer), QStringLiteral("Katze"));
        EXPECT_EQ(text(d, answerDiffersDialog::question), QStringLiteral("cat"));
        return pressButton(d, answerDiffersDialog::no);
    });
    answer(*exam, QStringLiteral("Katz"));
    // One beep for the one wrong answer; the right one before it added none.
    EXPECT_EQ(tone.played, (std::vector<std::pair<int, int>>{{440, 50}}));
    // The card is now also in the list of wrong cards, which makes the examination of wrong words
    // available.
    EXPECT_TRUE(state.store.wrongCards.containsId(made[1]->id));
    EXPECT_TRUE(state.commands.command(cmd::wrongWordsExam));
    exam->reject();
}

TEST_F(ExamDialogTest, YesAddAndReplaceOverruleTheJudgement) {
    auto made = listOf(state.store, state.store.allCards,
                       {{"go", "gehen"}, {"run", "rennen"}, {"walk", "gehen"}});
    // One step per answer, used in this order: Yes for "go", add for "run", replace for "walk".
    modal.expect([](QDialog& d) { return pressButton(d, answerDiffersDialog::yes); });
    modal.expect([](QDialog& d) { return pressButton(d, answerDiffersDialog::addMyAnswer); });
    modal.expect([](QDialog& d) { return pressButton(d, answerDiffersDialog::replaceAnswer); });
    QPointer<Abfragedialog> exam = openExam(ui, OrderExam);
    answer(*exam, QStringLiteral("laufen"));
    answer(*exam, QStringLiteral("laufen"));
    answer(*exam, QStringLiteral("laufen"));
    // Yes leaves the stored answer alone, adding appends the typed one after a comma, and
    // replacing puts it in place of the old one.
    EXPECT_EQ(made[0]->answer, "gehen");
    EXPECT_EQ(made[1]->answer, "rennen, laufen");
    EXPECT_EQ(made[2]->answer, "laufen");
    // All three ways count as a right answer, so each level goes from 0 to 1 and no card joins the
    // wrong ones.
    for (Card* c : made) EXPECT_EQ(c->level, 1);
    EXPECT_EQ(state.store.wrongCards.countCards(), 0);
    // The third answer was the last card, so the examination ends by itself with one box that
    // gives the totals, counting overruled answers as right.
    EXPECT_EQ(messages.texts(),
              std::vector<std::string>{"You reached the end of the list.\n\nRight answers in "
                                       "this examination: 3\nWrong answers: 0"});
    flushDeletes();
    EXPECT_FALSE(exam);
    EXPECT_TRUE(state.commands.command(cmd::orderExam));
    EXPECT_TRUE(state.commands.button(button::orderExam));
}

TEST_F(ExamDialogTest, EnterInTheAnswerQuestionMeansNo) {
    auto made = listOf(state.store, state.store.allCards, {{"go", "gehen"}, {"run", "rennen"}});
    // Starting at 3 makes the outcome visible: No resets the level to 0, whereas Yes would raise
    // it to 4.
    made[0]->level = 3;
    modal.expect([](QDialog& d) {
        // The scripted runner does not show the dialog, so the step does it before sending keys.
        // Return goes to the dialog itself, which leaves the choice to its default button.
        d.show();
        QTest::keyClick(&d, Qt::Key_Return);
        return d.result();
    });
    QPointer<Abfragedialog> exam = openExam(ui, OrderExam);
    answer(*exam, QStringLiteral("laufen"));
    EXPECT_EQ(made[0]->level, 0);
    EXPECT_TRUE(state.store.wrongCards.containsId(made[0]->id));
    exam->reject();
}

TEST_F(ExamDialogTest, EnterOnAButtonTheUserMovedToPressesThatButton) {
    auto made = listOf(state.store, state.store.allCards, {{"go", "gehen"}, {"run", "rennen"}});
    made[0]->level = 3;
    modal.expect([](QDialog& d) {
        d.show();
        QPushButton* yes = control<QPushButton>(d, answerDiffersDialog::yes);
        // With the focus on Yes, Return has to press Yes and not the default button, so the level
        // goes from 3 to 4 and the card stays out of the wrong ones.
        yes->setFocus();
        QTest::keyClick(yes, Qt::Key_Return);
        return d.result();
    });
    QPointer<Abfragedialog> exam = openExam(ui, OrderExam);
    answer(*exam, QStringLiteral("laufen"));
    EXPECT_EQ(made[0]->level, 4);
    EXPECT_FALSE(state.store.wrongCards.containsId(made[0]->id));
    exam->reject();
}

TEST_F(ExamDialogTest, KnownCardsMovesTheCard) {
    // At level 4 one more right answer makes 5, the level at which the user is asked whether the
    // word is really known.
    auto made =
        listOf(state.store, state.store.allCards, {{"go", "gehen", "-", 4}, {"run", "rennen"}});
    // Declared before the step because the step captures it by reference; it is filled by openExam
    // before the answer makes the step run.
    QPointer<Abfragedialog> exam;
    modal.expect([&exam](QDialog& d) {
        EXPECT_EQ(d.windowTitle(), QStringLiteral("Do you really know that word?"));
        // Over its examination, as the window manager keeps a dialog over its parent.
        EXPECT_EQ(d.parentWidget(), exam.data());
        EXPECT_TRUE(control<QPushButton>(d, knownWordDialog::keepIt)->isDefault());
        return pressButton(d, knownWordDialog::knownCards);
    });
    exam = openExam(ui, OrderExam);
    answer(*exam, QStringLiteral("gehen"));
    // The card is moved, not copied: it is in the known cards and gone from the full list.
    EXPECT_TRUE(state.store.knownCards.containsId(made[0]->id));
    EXPECT_FALSE(state.store.allCards.containsId(made[0]->id));
    EXPECT_TRUE(state.commands.command(cmd::knownWordsExam));
    // The move changes what the main window counts, and it is told to refresh exactly once.
    EXPECT_EQ(shell.refreshes, 1);
    // The other card keeps its slot and comes next.
    EXPECT_EQ(text(*exam, examWindow::question), QStringLiteral("run"));
    exam->reject();
}

TEST_F(ExamDialogTest, AnswerFieldTakesAtMostSixtyBytes) {
    listOf(state.store, state.store.allCards, {{"go", "gehen"}});
    QPointer<Abfragedialog> exam = openExam(ui, OrderExam);
    auto* field = control<QLineEdit>(*exam, examWindow::answerField);
    // The limit counts bytes, not characters. Of 70 letters x, one byte each, 60 stay.
    QTest::keyClicks(field, QString(70, QLatin1Char('x')));
    EXPECT_EQ(field->text().size(), 60);
    field->clear();
    for (int i = 0; i < 31; ++i)  // two bytes each in UTF-8
        QTest::sendKeyEvent(QTest::Click, field, Qt::Key_Adiaeresis, QString(QChar(0xe4)),
                            Qt::NoModifier);
    // Thirty umlauts fill the 60 bytes, so the thirty-first is refused.
    EXPECT_EQ(field->text().size(), 30);
    exam->reject();
}

TEST_F(ExamDialogTest, EscapeAndTheCloseBoxCloseAndReEnable) {
    listOf(state.store, state.store.allCards, {{"a", "1"}, {"b", "2"}, {"c", "3"}, {"d", "4"}});
    QPointer<Abfragedialog> order = openExam(ui, OrderExam);
    QPointer<Abfragedialog> randomExam = openExam(ui, RandomExam);
    EXPECT_FALSE(state.commands.command(cmd::randomExam));
    // Two ways out, Escape for one window and close() for the other, must both end in the same
    // state.
    QTest::keyClick(order.data(), Qt::Key_Escape);
    randomExam->close();
    EXPECT_FALSE(order->isVisible());
    EXPECT_FALSE(randomExam->isVisible());
    EXPECT_TRUE(state.commands.command(cmd::orderExam));
    EXPECT_TRUE(state.commands.button(button::orderExam));
    EXPECT_TRUE(state.commands.command(cmd::randomExam));
    // Both windows have left the list of open dialogs at once, although the widgets themselves
    // live on until the deferred deletion below.
    EXPECT_TRUE(state.dialogs.dialogs().empty());
    flushDeletes();
    EXPECT_FALSE(order);
    EXPECT_FALSE(randomExam);
    // Leaving early shows no totals; that box belongs to reaching the end of the list.
    EXPECT_TRUE(messages.boxes.empty());
}

TEST_F(ExamDialogTest, DestroyAllDialogsClosesEveryOpenExamination) {
    for (int i = 0; i < 12; ++i)
        state.store.addNewCard(state.store.allCards, "q" + std::to_string(i), "a", "-", "-");
    openExam(ui, OrderExam);
    openExam(ui, RandomExam);
    openExam(ui, SystematicExam);
    // The registry and the widget tree are checked separately: three dialogs registered, and three
    // windows found below the main window.
    ASSERT_EQ(state.dialogs.dialogs().size(), 3u);
    const auto open = mainWindow->findChildren<Abfragedialog*>();
    ASSERT_EQ(open.size(), 3);
    QStringList titles;
    for (auto* d : open) {
        EXPECT_TRUE(d->isVisible());
        titles << d->windowTitle();
    }
    // Sorted so that the comparison does not depend on the order in which findChildren returns the
    // windows.
    titles.sort();
    EXPECT_EQ(titles, (QStringList{QStringLiteral("Examination in order"),
                                   QStringLiteral("Examination in random order"),
                                   QStringLiteral("Systematic examination")}));
    // Empties the registry and switches the three commands on again right away; the widgets follow
    // only when the deferred deletions are delivered.
    state.dialogs.destroyAllDialogs();
    EXPECT_TRUE(state.dialogs.dialogs().empty());
    for (int c : {cmd::orderExam, cmd::randomExam, cmd::systematicExam})
        EXPECT_TRUE(state.commands.command(c));
    flushDeletes();
    EXPECT_TRUE(mainWindow->findChildren<Abfragedialog*>().isEmpty());
}

TEST_F(ExamDialogTest, WiderWindowGivesTheTextsTheRoom) {
    listOf(state.store, state.store.allCards, {{"dog", "Hund"}, {"cat", "Katze"}});
    QPointer<Abfragedialog> exam = openExam(ui, OrderExam);
    ASSERT_TRUE(exam);
    auto* answerField = control<QLineEdit>(*exam, examWindow::answerField);
    auto* ok = control<QPushButton>(*exam, examWindow::ok);
    auto* question = control<QLineEdit>(*exam, examWindow::question);
    auto* speak = control<QPushButton>(*exam, examWindow::speak);
    // Copies taken before the resize, as the widgets' own geometry changes with the window.
    const QRect field = answerField->geometry(), button = ok->geometry();
    const QRect questionField = question->geometry(), speakButton = speak->geometry();
    const int height = exam->height();
    // Asks for 200 more in both directions. The width goes to the text fields, the buttons move
    // right by 200 without growing, and the height must stay as it was.
    exam->resize(exam->width() + 200, exam->height() + 200);
    // Lets pending layout work happen before the geometry is read.
    QApplication::processEvents();
    EXPECT_EQ(answerField->width(), field.width() + 200);
    EXPECT_EQ(question->width(), questionField.width() + 200);
    EXPECT_EQ(ok->geometry(), button.translated(200, 0));  // stays at the right edge
    EXPECT_EQ(speak->geometry(), speakButton.translated(200, 0));  // beside the question
    EXPECT_EQ(exam->height(), height);
    exam->close();
    flushDeletes();
}

TEST_F(ExamDialogTest, ShownFieldsLookReadOnlyAndTabSkipsThem) {
    listOf(state.store, state.store.allCards, {{"dog", "Hund"}, {"cat", "Katze"}});
    QPointer<Abfragedialog> exam = openExam(ui, OrderExam);
    ASSERT_TRUE(exam);
    for (const Control& number : {examWindow::question, examWindow::cardId, examWindow::level,
                                  examWindow::info, examWindow::lesson}) {
        auto* f = control<QLineEdit>(*exam, number);
        EXPECT_TRUE(f->isReadOnly()) << number.name;
        // Only the Tab bit is tested, so a field may still take the focus by a click, for instance
        // to copy its text.
        EXPECT_FALSE(f->focusPolicy() & Qt::TabFocus) << number.name;
        // A field painted in the window's own background colour does not look like one to type in.
        EXPECT_EQ(f->palette().color(QPalette::Base), f->palette().color(QPalette::Window))
            << number.name;
    }
    // From the answer, Tab runs over the buttons only and comes back to the answer.
    auto* answerField = control<QLineEdit>(*exam, examWindow::answerField);
    // Walks Qt's circular focus chain as Tab would. Each of the three rounds goes on at least one
    // widget and passes over those that take no Tab focus or are hidden, so w ends on a real Tab
    // stop.
    QWidget* w = answerField;
    for (int i = 0; i < 3; ++i) {
        w = w->nextInFocusChain();
        while (!(w->focusPolicy() & Qt::TabFocus) || !w->isVisibleTo(exam)) w = w->nextInFocusChain();
        EXPECT_TRUE(w == answerField || qobject_cast<QPushButton*>(w) != nullptr)
            << w->objectName().toStdString();
    }
    exam->close();
    flushDeletes();
}

}  // namespace
}  // namespace glossik
