// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/editing/modify_card_dialog.h"

#include <gtest/gtest.h>

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>

#include "ui/editing/search_dialog.h"
#include "editing_ui.h"
#include "ui/qt_editing_widgets.h"
#include "ui/qt_messages.h"
#include "base/texts.h"

namespace glossik {
namespace {

using testing::control;
using testing::EditingUi;
using testing::pressButton;

QString fieldText(QWidget& dialog, const Control& field) {
    return control<QLineEdit>(dialog, field)->text();
}

// Each test gets a fresh fixture object and so its own card store, command states, recorded
// messages and queue of modal steps. A step for a modal dialog must be queued in fx.modal before
// the button press that opens it. By the time that press returns the step has run, so a test can
// check the result on the next line.
class ModifyCardDialogTest : public ::testing::Test {
protected:
    // Both are switched on here so that finding them off while the dialog is open shows the
    // dialog's own doing.
    void SetUp() override {
        fx.state.commands.setCommand(cmd::modifyCards, true);
        fx.state.commands.setButton(button::modifyCard, true);
    }
    // Several tests end with the dialog still open. Closing alone is not enough: a closed dialog
    // is gone from the open count only after settle().
    void TearDown() override {
        if (auto* d = fx.open<ModifyCardDialog>()) d->close();
        EditingUi::settle();
    }
    // Throws when no dialog appeared, because a gtest ASSERT cannot leave a function that returns
    // a value; gtest reports the exception as a failure of the test. The reference is good until
    // the dialog has been closed and settled.
    ModifyCardDialog& openDialog() {
        openModifyCardDialog(fx.ui);
        auto* d = fx.open<ModifyCardDialog>();
        if (d == nullptr) throw std::runtime_error("no modify dialog");
        return *d;
    }
    // The next search dialog gets this text typed over its field and "Search" pressed.
    void searchWith(const QString& text) {
        // The text is captured by value, since the step runs later, when searchWith has already
        // returned.
        fx.modal.expect([text](QDialog& d) {
            control<QLineEdit>(d, searchDialog::field)->setText(text);
            return pressButton(d, searchDialog::search);
        });
    }
    // Adds a card with lesson "L1" and info "i", then overwrites id and level so that a test knows
    // their values exactly. Through the returned pointer tests read what the dialog wrote into the
    // stored card, as opposed to what its fields show.
    Card* card(const char* question, const char* answer, int id, int level = 0) {
        Card* c = fx.state.store.addNewCard(fx.state.store.allCards, question, answer, "L1", "i");
        c->id = id;
        c->level = level;
        return c;
    }

    EditingUi fx;
};

TEST_F(ModifyCardDialogTest, GraysItsCommandAndButtonUntilClosedAnyWay) {
    using Close = std::function<void(ModifyCardDialog&)>;
    // Each way of closing runs through the whole cycle in turn, so a later pass also shows that
    // the dialog can be opened again after the way before it.
    const std::pair<const char*, Close> ways[] = {
        {"Close",
         [](ModifyCardDialog& d) { control<QPushButton>(d, modifyCardDialog::close)->click(); }},
        {"Escape", [](ModifyCardDialog& d) { QTest::keyClick(&d, Qt::Key_Escape); }},
        {"close box", [](ModifyCardDialog& d) { d.close(); }},
    };
    for (const auto& [name, closeIt] : ways) {
        ModifyCardDialog& d = openDialog();
        EXPECT_TRUE(d.isVisible()) << name;
        EXPECT_EQ(d.windowTitle(), QStringLiteral("Change that card"));
        EXPECT_FALSE(fx.state.commands.command(cmd::modifyCards)) << name;
        EXPECT_FALSE(fx.state.commands.button(button::modifyCard)) << name;
        openModifyCardDialog(fx.ui);  // a second request opens no second dialog
        EXPECT_EQ(fx.openCount<ModifyCardDialog>(), 1) << name;
        closeIt(d);
        EditingUi::settle();
        EXPECT_EQ(fx.openCount<ModifyCardDialog>(), 0) << name;
        EXPECT_TRUE(fx.state.commands.command(cmd::modifyCards)) << name;
        EXPECT_TRUE(fx.state.commands.button(button::modifyCard)) << name;
    }
}

TEST_F(ModifyCardDialogTest, QuestionSearchShowsTheCardAndRunsOnWhenRepeated) {
    // Both cards share the question, so only their ids and answers tell which one was found. The
    // first search has to stop at id 3, the repeated one has to go on to id 7.
    card("dog", "Hund", 3, 2);
    card("dog", "Hund2", 7);
    ModifyCardDialog& d = openDialog();
    fx.modal.expect([](QDialog& s) {
        EXPECT_EQ(s.windowTitle(), QStringLiteral("Search for..."));
        EXPECT_EQ(control<QLabel>(s, searchDialog::prompt)->text(),
                  QStringLiteral("Please enter the question to search. - unused string"));
        // No card is shown yet, so the search dialog has nothing to start from.
        EXPECT_EQ(control<QLineEdit>(s, searchDialog::field)->text(), QString());
        control<QLineEdit>(s, searchDialog::field)->setText(QStringLiteral("dog"));
        return pressButton(s, searchDialog::search);
    });
    pressButton(d, modifyCardDialog::searchQuestion);
    EXPECT_EQ(fieldText(d, modifyCardDialog::answer), QStringLiteral("Hund"));
    EXPECT_EQ(fieldText(d, modifyCardDialog::lesson), QStringLiteral("L1"));
    EXPECT_EQ(fieldText(d, modifyCardDialog::info), QStringLiteral("i"));
    EXPECT_EQ(fieldText(d, modifyCardDialog::cardId), QStringLiteral("3"));
    EXPECT_EQ(fieldText(d, modifyCardDialog::level), QStringLiteral("2"));
    // The search dialog starts from the question field; unsaved edits are lost.
    control<QLineEdit>(d, modifyCardDialog::answer)->setText(QStringLiteral("edited"));
    fx.modal.expect([](QDialog& s) {
        EXPECT_EQ(control<QLineEdit>(s, searchDialog::field)->text(), QStringLiteral("dog"));
        return pressButton(s, searchDialog::search);
    });
    pressButton(d, modifyCardDialog::searchQuestion);
    EXPECT_EQ(fieldText(d, modifyCardDialog::cardId), QStringLiteral("7"));
    EXPECT_EQ(fieldText(d, modifyCardDialog::answer), QStringLiteral("Hund2"));
    // The edited answer was dropped without a question, unlike on closing, where typed changes are
    // asked about.
    EXPECT_TRUE(fx.messages.boxes.empty());
}

TEST_F(ModifyCardDialogTest, SearchTextBeyond59BytesIsWarnedAndTheSearchDialogStays) {
    // The question is exactly as long as the limit allows, so the last search of this test can
    // find it only if 59 characters are accepted.
    card(std::string(59, 'q').c_str(), "a", 1);
    ModifyCardDialog& d = openDialog();
    control<QLineEdit>(d, modifyCardDialog::question)->setText(QString(70, QLatin1Char('q')));
    fx.modal.expect([this](QDialog& s) {
        auto* field = control<QLineEdit>(s, searchDialog::field);
        EXPECT_EQ(field->text().size(), 70);  // filled in although it is too long
        // The result of this press is ignored: the search is refused while the dialog stays open,
        // and the same step goes on working in it.
        pressButton(s, searchDialog::search);
        EXPECT_EQ(fx.messages.warnings,
                  std::vector<std::string>{"Please enter no more than 59 characters."});
        EXPECT_FALSE(s.result() == QDialog::Accepted);
        EXPECT_EQ(s.focusWidget(), field);
        // With the whole text selected, the next key typed would replace it.
        EXPECT_EQ(field->selectedText(), field->text());
        // Typing stops at the limit.
        field->setText(QString(58, QLatin1Char('q')));
        // From 58 characters the first q brings the text to 59 and the other two are dropped.
        field->setCursorPosition(58);
        QTest::keyClicks(field, QStringLiteral("qqq"));
        EXPECT_EQ(field->text(), QString(59, QLatin1Char('q')));
        return pressButton(s, searchDialog::search);
    });
    pressButton(d, modifyCardDialog::searchQuestion);
    EXPECT_EQ(fieldText(d, modifyCardDialog::cardId), QStringLiteral("1"));
    // Still the one warning from the first press; the search with 59 characters added none.
    EXPECT_EQ(fx.messages.warnings.size(), 1u);
}

TEST_F(ModifyCardDialogTest, EscapeInTheSearchDialogStillSearchesWithTheStartingText) {
    card("dog", "Hund", 5);
    ModifyCardDialog& d = openDialog();
    searchWith(QStringLiteral("5"));
    pressButton(d, modifyCardDialog::searchId);
    EXPECT_EQ(fieldText(d, modifyCardDialog::cardId), QStringLiteral("5"));
    control<QLineEdit>(d, modifyCardDialog::question)->setText(QStringLiteral("typed"));
    fx.modal.expect([](QDialog& s) {
        EXPECT_EQ(control<QLineEdit>(s, searchDialog::field)->text(), QStringLiteral("5"));
        // No card has the id 99. Escape discards this text and the search runs with the starting
        // "5", which finds the same card again.
        control<QLineEdit>(s, searchDialog::field)->setText(QStringLiteral("99"));
        QTest::keyClick(&s, Qt::Key_Escape);
        // Hands on the result that Escape left in the dialog, so the caller sees a real cancel.
        return s.result();
    });
    pressButton(d, modifyCardDialog::searchId);
    EXPECT_EQ(fieldText(d, modifyCardDialog::question),
              QStringLiteral("dog"));  // found again, fields shown anew
    EXPECT_TRUE(fx.messages.boxes.empty());
}

TEST_F(ModifyCardDialogTest, OkWritesTheFieldsBeepsAndRefusesTooLongTexts) {
    Card* c = card("dog", "Hund", 2, 4);
    ModifyCardDialog& d = openDialog();
    searchWith(QStringLiteral("dog"));
    pressButton(d, modifyCardDialog::searchQuestion);
    // Cleared after the card was added, so that the flag found set below can only come from OK.
    fx.state.store.setListModified(false);
    control<QLineEdit>(d, modifyCardDialog::question)->setText(QStringLiteral("cat"));
    control<QLineEdit>(d, modifyCardDialog::answer)->setText(QStringLiteral("K\u00e4tzchen"));
    QTest::keyClick(control<QLineEdit>(d, modifyCardDialog::answer),
                    Qt::Key_Return);  // Enter presses OK
    EXPECT_EQ(c->question, "cat");
    // The field holds Unicode, the card UTF-8: the one letter ä becomes the two bytes C3 A4.
    EXPECT_EQ(c->answer, "K\xc3\xa4tzchen");
    EXPECT_EQ(c->level, 4);
    EXPECT_TRUE(fx.state.store.listModified());
    EXPECT_EQ(fx.tone.played, (std::vector<std::pair<int, int>>{{440, 50}}));
    auto* note = control<QLabel>(d, noteLineControl);
    EXPECT_EQ(note->text(), QStringLiteral("The card was changed."));  // not the tone alone
    EXPECT_TRUE(note->isVisible());

    auto* lesson = control<QLineEdit>(d, modifyCardDialog::lesson);
    lesson->setText(QStringLiteral("\u00e4\u00e4\u00e4\u00e4\u00e41"));  // 11 bytes in UTF-8
    pressButton(d, modifyCardDialog::ok);
    // Five letters of two bytes and one digit make 11 bytes, one over the limit of 10. Counted as
    // characters they would be 6 and pass, so this shows that bytes are counted.
    EXPECT_EQ(fx.messages.warnings, std::vector<std::string>{lengthWarning(10).english()});
    EXPECT_EQ(d.focusWidget(), lesson);
    EXPECT_EQ(lesson->selectedText(), lesson->text());
    EXPECT_EQ(c->lesson, "L1");
    // The one tone is from the accepted OK before; a refused OK makes no sound.
    EXPECT_EQ(fx.tone.played.size(), 1u);
    EXPECT_TRUE(note->text().isEmpty());  // the refused OK changed nothing
}

TEST_F(ModifyCardDialogTest, ClosingWithTypedChangesAsksWhetherToTakeThemOver) {
    const std::string asked = loadText(changesNotTakenText);
    Card* c = card("dog", "Hund", 2);
    card("cat", "Katze", 3);
    ModifyCardDialog* d = &openDialog();
    searchWith(QStringLiteral("dog"));
    pressButton(*d, modifyCardDialog::searchQuestion);
    auto* answer = control<QLineEdit>(*d, modifyCardDialog::answer);
    // Puts the cursor at the end without selecting anything, so the typed "e" turns "Hund" into
    // "Hunde" instead of replacing it.
    answer->end(false);
    // Key clicks count in Qt as edits by the user, whereas setText emits no textEdited and resets
    // the modified flag.
    QTest::keyClicks(answer, QStringLiteral("e"));
    // Cancel keeps the window and the typing; Yes takes it over, then the window goes.
    fx.messages.replies = {Reply::cancel, Reply::yes};
    // The replies are used up in order: this Escape gets Cancel, the next one Yes.
    QTest::keyClick(d, Qt::Key_Escape);
    ASSERT_TRUE(d->isVisible());
    EXPECT_EQ(fieldText(*d, modifyCardDialog::answer), QStringLiteral("Hunde"));
    EXPECT_EQ(c->answer, "Hund");
    QTest::keyClick(d, Qt::Key_Escape);
    EXPECT_FALSE(d->isVisible());
    // Yes has the same effect as OK: the text reaches the card and one tone is played.
    EXPECT_EQ(c->answer, "Hunde");
    EXPECT_EQ(fx.tone.played.size(), 1u);
    EXPECT_EQ(fx.messages.questions, std::vector<std::string>(2, asked));
    // Until here the closed dialog could still be read through d. After settling it is gone, so d
    // is set anew before its next use.
    EditingUi::settle();

    // Nothing to ask: typing taken over by OK, or replaced by the next card shown.
    fx.messages.questions.clear();
    d = &openDialog();
    searchWith(QStringLiteral("dog"));
    pressButton(*d, modifyCardDialog::searchQuestion);
    QTest::keyClicks(control<QLineEdit>(*d, modifyCardDialog::lesson), QStringLiteral("2"));
    pressButton(*d, modifyCardDialog::ok);
    EXPECT_EQ(c->lesson, "L12");
    QTest::keyClicks(control<QLineEdit>(*d, modifyCardDialog::question), QStringLiteral("x"));
    searchWith(QStringLiteral("cat"));
    pressButton(*d, modifyCardDialog::searchQuestion);
    QTest::keyClick(d, Qt::Key_Escape);
    EXPECT_FALSE(d->isVisible());
    EXPECT_TRUE(fx.messages.questions.empty());
    // The typed "x" was lost when the search showed the other card, and never reached this one.
    EXPECT_EQ(c->question, "dog");
    EditingUi::settle();

    // A refused Yes keeps the window, with the keyboard in the refused field; No
    // then drops the typing.
    d = &openDialog();
    searchWith(QStringLiteral("dog"));
    pressButton(*d, modifyCardDialog::searchQuestion);
    auto* question = control<QLineEdit>(*d, modifyCardDialog::question);
    question->selectAll();
    // Leaves the question empty, which the dialog refuses to take over, so the Yes below cannot
    // succeed.
    QTest::keyClick(question, Qt::Key_Delete);
    fx.messages.replies = {Reply::yes, Reply::no};
    QTest::keyClick(d, Qt::Key_Escape);
    ASSERT_TRUE(d->isVisible());
    EXPECT_EQ(fx.messages.texts().back(), loadText(emptyCardText));
    EXPECT_EQ(d->focusWidget(), question);
    QTest::keyClick(d, Qt::Key_Escape);
    EXPECT_FALSE(d->isVisible());
    EXPECT_EQ(c->question, "dog");
}

TEST_F(ModifyCardDialogTest, DeleteConfirmsInACautionBoxAndEmptiesTheFields) {
    // With this context messages appear as real message boxes, which run through the modal steps.
    // That lets the steps check default button, title and icon, which the recorded texts in
    // fx.messages do not carry.
    UiContext ui = fx.withMessages(fx.boxes);
    card("dog", "Hund", 3);
    card("cat", "Katze", 4);
    openModifyCardDialog(ui);
    ModifyCardDialog& d = *fx.open<ModifyCardDialog>();
    searchWith(QStringLiteral("Katze"));
    // A stray Enter answers No: nothing is deleted.
    fx.modal.expect([](QDialog& box) {
        auto& b = dynamic_cast<QMessageBox&>(box);
        // Shown first so that the box handles the Return key as it would on screen, passing it to
        // the default button.
        b.show();
        EXPECT_EQ(b.defaultButton(), b.button(QMessageBox::No));
        QTest::keyClick(&b, Qt::Key_Return);
        return b.result();
    });
    pressButton(d, modifyCardDialog::searchAnswer);
    // The steps are used in the order queued: the search took the first, this press takes the one
    // that answers No.
    pressButton(d, modifyCardDialog::deleteCard);
    EXPECT_EQ(fx.state.store.allCards.countCards(), 2);
    EXPECT_EQ(fieldText(d, modifyCardDialog::question), QStringLiteral("cat"));
    fx.modal.expect([](QDialog& box) {
        auto& b = dynamic_cast<QMessageBox&>(box);
        EXPECT_EQ(b.windowTitle(), QStringLiteral("Caution:"));
        EXPECT_EQ(b.text().toStdString(), loadText(145));
        EXPECT_EQ(b.icon(), QMessageBox::Warning);
        b.button(QMessageBox::Yes)->click();
        return b.result();
    });
    pressButton(d, modifyCardDialog::deleteCard);
    EXPECT_EQ(fx.state.store.allCards.countCards(), 1);
    EXPECT_EQ(fieldText(d, modifyCardDialog::question), QString());
    EXPECT_EQ(fieldText(d, modifyCardDialog::answer), QString());
    // With no card shown, the two number fields read "0" while the text fields are empty.
    EXPECT_EQ(fieldText(d, modifyCardDialog::cardId), QStringLiteral("0"));
    EXPECT_EQ(fieldText(d, modifyCardDialog::level), QStringLiteral("0"));
    fx.modal.expect([](QDialog& box) {
        EXPECT_EQ(dynamic_cast<QMessageBox&>(box).text().toStdString(), loadText(143));
        // The box is not clicked here; the returned value stands as its answer.
        return QMessageBox::Ok;
    });
    pressButton(d, modifyCardDialog::ok);
    // An unused step would mean that an expected dialog never opened.
    EXPECT_TRUE(fx.modal.steps.empty());
}

TEST_F(ModifyCardDialogTest, AfterCloseListTheChosenCardIsGone) {
    card("dog", "Hund", 0);
    ModifyCardDialog& d = openDialog();
    searchWith(QStringLiteral("dog"));
    pressButton(d, modifyCardDialog::searchQuestion);
    // The store is closed while the dialog still shows one of its cards, so the dialog must not go
    // on using the card it had chosen.
    fx.state.store.closeCardStore();
    pressButton(d, modifyCardDialog::ok);
    pressButton(d, modifyCardDialog::deleteCard);
    // Exactly two messages, one for each press: OK reports the same text as after a deletion, and
    // Delete reports its own without asking for confirmation first.
    EXPECT_EQ(fx.messages.texts(), (std::vector<std::string>{loadText(143), loadText(130)}));
    EXPECT_EQ(fieldText(d, modifyCardDialog::question),
              QStringLiteral("dog"));  // the dialog stays as it was
    EXPECT_TRUE(fx.tone.played.empty());
}

}  // namespace
}  // namespace glossik
