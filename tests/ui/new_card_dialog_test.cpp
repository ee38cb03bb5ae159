// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/editing/new_card_dialog.h"

#include <QKeyEvent>
#include <QTest>

#include "ui/qt_pictures.h"
#include "ui/shell_fixture.h"

namespace glossik::testing {
namespace {

// Drives the new-card window from the main window's commands with simulated keys, then checks the
// stored cards, the counters and which actions and buttons are enabled. The fixture looks the
// dialog up under the main window at each use, so dialog() turns null once a closed window is
// deleted, and field() needs an open one. Message boxes are announced with expectBox before the
// step that raises them, in the order they appear. Card texts are compared as stored bytes, field
// texts as QString.
class NewCardDialogTest : public ShellFixture {
protected:
    NewCardDialog* dialog() { return window->findChild<NewCardDialog*>(); }
    QLineEdit* field(const Control& c) { return control<QLineEdit>(*dialog(), c); }
    // Returns void because ASSERT_NE can only stand in a function without a return value.
    void newList() {
        action(cmd::newList)->trigger();
        ASSERT_NE(dialog(), nullptr);
    }
    // Typed key by key, as a keyboard with any layout would send it.
    void type(const Control& number, const QString& text) {
        for (QChar c : text) {
            // The key code stays unknown and only the event's text carries the character, which is
            // what a line edit inserts. sendEvent delivers at once, so each character is accepted
            // or refused before the next one is sent.
            QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
            QApplication::sendEvent(field(number), &press);
        }
    }
    // Lesson and information are not touched, so a test types them beforehand. Return in the
    // answer field is what submits the card.
    void enterCard(const QString& question, const QString& answer) {
        type(newCardDialog::question, question);
        type(newCardDialog::answer, answer);
        QTest::keyClick(field(newCardDialog::answer), Qt::Key_Return);
    }
    void closeDialog() {
        // A closed dialog is deleted only when its deferred deletion is processed, so it is
        // flushed here; otherwise dialog() would still find the window. When a box is answered
        // with Cancel, the dialog outlives this call.
        QTest::keyClick(dialog(), Qt::Key_Escape);
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
};

TEST_F(NewCardDialogTest, NewListOpensItAndClosingGivesBackNewCardsOnlyOnceACardIsIn) {
    newList();
    EXPECT_TRUE(dialog()->isVisible());
    EXPECT_EQ(dialog()->windowTitle(), QStringLiteral("New vocabulary card"));
    EXPECT_EQ(dialog()->focusWidget(), field(newCardDialog::question));
    EXPECT_TRUE(action(cmd::newList)->isEnabled());
    // With the window open on an empty list, New Cards and its button are off, while New List,
    // Open List and Overview stay usable.
    EXPECT_FALSE(action(cmd::newCards)->isEnabled());
    EXPECT_FALSE(button(button::newCard)->isEnabled());
    EXPECT_TRUE(action(cmd::openList)->isEnabled());
    EXPECT_TRUE(action(cmd::overview)->isEnabled());

    enterCard(QStringLiteral("dog"), QStringLiteral("Hund"));
    closeDialog();
    EXPECT_EQ(dialog(), nullptr);
    EXPECT_TRUE(action(cmd::newCards)->isEnabled());
    EXPECT_TRUE(button(button::newCard)->isEnabled());
    EXPECT_TRUE(action(cmd::newList)->isEnabled());
    EXPECT_TRUE(action(cmd::openList)->isEnabled());
    EXPECT_TRUE(action(cmd::closeList)->isEnabled());
    expectMirrored();
    // The entered card left the list marked as changed; the mark is cleared now that the test is
    // done with it.
    state.store.setListModified(false);
}

TEST_F(NewCardDialogTest, EnterAddsTheCardKeepsTheLessonAndReturnsToTheQuestion) {
    newList();
    type(newCardDialog::lesson, QStringLiteral("L7"));
    type(newCardDialog::info, QStringLiteral("note"));
    // Only an empty field is refused. Three blanks pass as a question and are stored untrimmed.
    enterCard(QStringLiteral("   "), QStringLiteral("a"));
    ASSERT_EQ(state.store.allCards.countCards(), 1);
    const Card* card = state.store.allCards.cardAt(0);
    EXPECT_EQ(card->question, "   ");
    EXPECT_EQ(card->answer, "a");
    EXPECT_EQ(card->lesson, "L7");
    EXPECT_EQ(card->info, "note");
    // The lesson stays for the next card of the same lesson, while the other three fields are
    // emptied.
    EXPECT_EQ(field(newCardDialog::lesson)->text(), QStringLiteral("L7"));
    EXPECT_TRUE(field(newCardDialog::question)->text().isEmpty());
    EXPECT_TRUE(field(newCardDialog::answer)->text().isEmpty());
    EXPECT_TRUE(field(newCardDialog::info)->text().isEmpty());
    EXPECT_EQ(dialog()->focusWidget(), field(newCardDialog::question));
    EXPECT_EQ(counter(counterLabel::cards), QStringLiteral("1"));
    closeDialog();
}

TEST_F(NewCardDialogTest, AnEmptyFieldShowsText127OnceAndKeepsTheFields) {
    newList();
    expectBox(QStringLiteral("Your answer does not make sense"), QMessageBox::Ok);
    type(newCardDialog::info, QStringLiteral("kept"));
    // Return in the empty question field raises the announced box; no card is stored and the
    // information stays typed.
    QTest::keyClick(field(newCardDialog::question), Qt::Key_Return);
    EXPECT_EQ(state.store.allCards.countCards(), 0);
    EXPECT_EQ(field(newCardDialog::info)->text(), QStringLiteral("kept"));
    EXPECT_FALSE(action(cmd::saveList)->isEnabled());
    // No box is announced for this close, although the information field still holds "kept".
    closeDialog();
}

TEST_F(NewCardDialogTest, CardsOneFourAndElevenEnableTheExaminationButtons) {
    newList();
    // Checking after every card pins each threshold from both sides: with 3 cards only the ordered
    // examination is on, with 4 the random one joins it, and the systematic one stays off at 10
    // and comes on at 11.
    for (int n = 1; n <= 11; ++n) {
        enterCard(QStringLiteral("q%1").arg(n), QStringLiteral("a"));
        EXPECT_EQ(button(button::orderExam)->isEnabled(), n >= 1) << n;
        EXPECT_EQ(button(button::randomExam)->isEnabled(), n >= 4) << n;
        EXPECT_EQ(button(button::systematicExam)->isEnabled(), n >= 11) << n;
        EXPECT_TRUE(button(button::modifyCard)->isEnabled());
        expectMirrored();
    }
    EXPECT_EQ(counter(counterLabel::cards), QStringLiteral("11"));
    EXPECT_TRUE(showsPicture(button(button::listButton), picture::fullBox));
    closeDialog();
}

TEST_F(NewCardDialogTest, FieldsRefuseTypingBeyondTheirLimitInBytes) {
    newList();
    struct Case {
        Control field;
        int limit;
    };
    for (const Case c : {Case{newCardDialog::question, 59}, Case{newCardDialog::answer, 59},
                         Case{newCardDialog::info, 100}, Case{newCardDialog::lesson, 9}}) {
        // One character too many is typed, so 60 go to the question and 59 stay. An x takes one
        // byte, which lets size() stand for the byte count.
        type(c.field, QString(c.limit + 1, QLatin1Char('x')));
        EXPECT_EQ(field(c.field)->text().size(), c.limit) << c.field.name;
    }
    // In a new list an umlaut takes two bytes of the lesson's nine.
    field(newCardDialog::lesson)->clear();
    // Five umlauts would need 10 bytes. Four take 8, and the fifth is refused whole, leaving the
    // ninth byte unused.
    type(newCardDialog::lesson, QStringLiteral("\u00e4\u00e4\u00e4\u00e4\u00e4"));
    EXPECT_EQ(field(newCardDialog::lesson)->text(), QStringLiteral("\u00e4\u00e4\u00e4\u00e4"));
    // Question and answer are still full from the loop, so closing asks; No drops them.
    expectBox(QStringLiteral("The card you typed has not been entered"), QMessageBox::No);
    closeDialog();
}

TEST_F(NewCardDialogTest, ClosingWithACardTypedButNotEnteredAsksFirst) {
    newList();
    type(newCardDialog::lesson, QStringLiteral("L1"));
    type(newCardDialog::question, QStringLiteral("dog"));
    type(newCardDialog::answer, QStringLiteral("Hund"));
    // Escape by reflex: Cancel keeps the window and what was typed.
    expectBox(QStringLiteral("The card you typed has not been entered"), QMessageBox::Cancel);
    closeDialog();
    // The deferred deletions were flushed in closeDialog(), so finding the dialog here proves that
    // Cancel stopped the close itself.
    ASSERT_NE(dialog(), nullptr);
    EXPECT_EQ(field(newCardDialog::answer)->text(), QStringLiteral("Hund"));
    EXPECT_EQ(state.store.allCards.countCards(), 0);

    // Yes enters the card, then the window closes.
    expectBox(QStringLiteral("The card you typed has not been entered"), QMessageBox::Yes);
    // Nothing is typed again: the card entered comes from the fields that Cancel kept.
    closeDialog();
    EXPECT_EQ(dialog(), nullptr);
    ASSERT_EQ(state.store.allCards.countCards(), 1);
    EXPECT_EQ(state.store.allCards.cardAt(0)->answer, "Hund");
    EXPECT_EQ(state.store.allCards.cardAt(0)->lesson, "L1");
    EXPECT_EQ(counter(counterLabel::cards), QStringLiteral("1"));
    EXPECT_TRUE(action(cmd::newCards)->isEnabled());

    // The close box asks too; Yes with the answer missing is refused and the window
    // stays, with the typing in the missing field; No then drops the question.
    action(cmd::newCards)->trigger();
    ASSERT_NE(dialog(), nullptr);
    type(newCardDialog::question, QStringLiteral("cat"));
    expectBox(QStringLiteral("The card you typed has not been entered"), QMessageBox::Yes);
    // Two boxes follow from one close: Yes to entering the card, then the refusal because the
    // answer is empty.
    expectBox(QStringLiteral("Your answer does not make sense"), QMessageBox::Ok);
    dialog()->close();
    ASSERT_NE(dialog(), nullptr);
    EXPECT_TRUE(dialog()->isVisible());
    EXPECT_EQ(dialog()->focusWidget(), field(newCardDialog::answer));
    expectBox(QStringLiteral("The card you typed has not been entered"), QMessageBox::No);
    // The window's own button takes the same path as Escape and close(), so it asks as well. The
    // count stays at 1 because "cat" was never entered.
    control<QPushButton>(*dialog(), newCardDialog::close)->click();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(dialog(), nullptr);
    EXPECT_EQ(state.store.allCards.countCards(), 1);
    state.store.setListModified(false);
}

TEST_F(NewCardDialogTest, QuitAsksAboutTheTypedCardBeforeTheList) {
    newList();
    type(newCardDialog::question, QStringLiteral("dog"));
    type(newCardDialog::answer, QStringLiteral("Hund"));
    // Only one box is announced: Cancel here ends the quit before the list's save prompt.
    expectBox(QStringLiteral("The card you typed has not been entered"), QMessageBox::Cancel);
    action(cmd::quit)->trigger();
    ASSERT_NE(dialog(), nullptr);
    EXPECT_EQ(field(newCardDialog::question)->text(), QStringLiteral("dog"));

    // Yes enters it, so the save prompt that follows asks about it; Cancel there
    // keeps the program with the card in its list.
    expectBox(QStringLiteral("The card you typed has not been entered"), QMessageBox::Yes);
    expectBox(QStringLiteral("You have entered new cards"), QMessageBox::Cancel);
    action(cmd::quit)->trigger();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // The typed card was settled by Yes, so the dialog is gone even though the quit was cancelled
    // afterwards.
    EXPECT_EQ(dialog(), nullptr);
    EXPECT_EQ(state.store.allCards.countCards(), 1);
    EXPECT_TRUE(window->isVisible());
    state.store.setListModified(false);
}

TEST_F(NewCardDialogTest, CloseListLeavesItOpenAndItsClosingEnablesNewCardsAgain) {
    newList();
    enterCard(QStringLiteral("dog"), QStringLiteral("Hund"));
    // No gives up the unsaved "dog" card; the list closes and the entry window stays.
    expectBox(QStringLiteral("You have entered new cards"), QMessageBox::No);
    action(cmd::closeList)->trigger();
    ASSERT_NE(dialog(), nullptr);
    EXPECT_FALSE(action(cmd::newCards)->isEnabled());
    EXPECT_FALSE(button(button::newCard)->isEnabled());
    EXPECT_TRUE(action(cmd::newList)->isEnabled());

    // Cards entered now go into the empty list.
    enterCard(QStringLiteral("cat"), QStringLiteral("Katze"));
    // One card and not two: "dog" went with the closed list.
    EXPECT_EQ(state.store.allCards.countCards(), 1);
    EXPECT_EQ(state.store.allCards.cardAt(0)->question, "cat");
    closeDialog();
    EXPECT_TRUE(action(cmd::newCards)->isEnabled());
    EXPECT_TRUE(button(button::newCard)->isEnabled());
}

TEST_F(NewCardDialogTest, AWindows1252ListTakesItsOwnBytes) {
    // The byte 0xE4 opens a three-byte sequence in UTF-8, and the "q" after it cannot continue
    // one. The file is therefore not valid UTF-8 and is read as Windows-1252.
    std::string bytes = listFileBytes(1, 0);
    bytes.insert(bytes.find("q0"), "\xe4");
    openList(writeFile("old.glk", bytes), 1, 0);
    ASSERT_EQ(codec.encoding(), TextCodec::Encoding::windows1252);
    button(button::newCard)->click();
    ASSERT_NE(dialog(), nullptr);
    // In this encoding the euro sign is the single byte 0x80 and the umlaut 0xE4, where UTF-8
    // would take three bytes and two.
    enterCard(QStringLiteral("\u20ac"), QStringLiteral("\u00e4"));
    ASSERT_EQ(state.store.allCards.countCards(), 2);
    EXPECT_EQ(state.store.allCards.cardAt(1)->question, "\x80");
    EXPECT_EQ(state.store.allCards.cardAt(1)->answer, "\xe4");
    // A character the list's encoding cannot hold is refused.
    type(newCardDialog::question, QStringLiteral("\u0416"));
    EXPECT_TRUE(field(newCardDialog::question)->text().isEmpty());
    // The button was clicked again while the dialog is open: still one dialog.
    action(cmd::newCards)->setEnabled(true);
    // trigger() does nothing on a disabled action, which is why the action is enabled by hand
    // before the second request.
    action(cmd::newCards)->trigger();
    EXPECT_EQ(window->findChildren<NewCardDialog*>().size(), 1);
    closeDialog();
}

}  // namespace
}  // namespace glossik::testing
