// SPDX-License-Identifier: GPL-3.0-or-later
#include <QLineEdit>
#include <QTest>

#include "ui/editing/modify_card_dialog.h"
#include "ui/editing/new_card_dialog.h"
#include "ui/shell_fixture.h"

namespace glossik::testing {
namespace {

// Where the keyboard is after each box: always the window the user worked in, on
// the field where typing goes on.
class FocusTest : public ShellFixture {
protected:
    // Qt reports a focus widget only while one of its windows is active, and the window system may
    // grant activation some time after the request. The main window is therefore waited for before
    // a test opens anything else.
    FocusTest() : ShellFixture(true) {
        window->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(window.get()));
    }

    // A box as the user meets it: shown, active, holding the keyboard; then answered.
    void expectShown(ScriptedModalRunner::Step answer) {
        // The step has to be handed over before the action that raises the box, because the box is
        // answered inside that action. The answer is captured by value, since the step outlives
        // this call.
        modal.expect([answer](QDialog& d) {
            // Being really shown and active, the box takes the keyboard away from the window
            // behind it. Without that, the later focus checks would pass even if nothing ever gave
            // the keyboard back.
            d.show();
            d.activateWindow();
            EXPECT_TRUE(QTest::qWaitForWindowActive(&d)) << d.windowTitle().toStdString();
            return answer(d);
        });
    }
    void expectShownBox(const QString& text) {
        expectShown([text](QDialog& d) {
            // The cast to a reference throws when the window is no message box, so a wrong kind of
            // window cannot be answered by mistake.
            auto& box = dynamic_cast<QMessageBox&>(d);
            EXPECT_TRUE(box.text().startsWith(text)) << box.text().toStdString();
            box.button(QMessageBox::Ok)->click();
            return box.result();
        });
    }
    // True once the field of that window has the keyboard.
    static bool typingIn(QWidget& dialog, const Control& field) {
        auto* f = control<QLineEdit>(dialog, field);
        // Focus changes arrive through the event loop, so the condition is polled until it holds
        // or the wait times out with false. Both halves count: the right window must be active and
        // this very field must have the focus.
        return QTest::qWaitFor([&] {
            return QApplication::activeWindow() == &dialog && QApplication::focusWidget() == f;
        });
    }
    // The keys go straight to the given widget whether or not it has the focus, so this proves
    // nothing about the keyboard; typingIn has to check that. A box that Return raises is answered
    // before this call ends.
    static void typeAndEnter(QWidget& field, const QString& text) {
        QTest::keyClicks(&field, text);
        QTest::keyClick(&field, Qt::Key_Return);
    }
    // Looked up anew on each call, and null while the main window has no such child.
    QDialog* exam() {
        return window->findChild<QDialog*>(QString::fromLatin1(examWindow::dialog.name));
    }
};

TEST_F(FocusTest, ExaminationKeepsTheKeyboardAfterEachPrompt) {
    // Four cards one right answer short of MAXLEVEL: the examination in order opens.
    std::string bytes = listFileBytes(4, 0);
    // Pattern and replacement are both eight characters long, so the rest of the file keeps its
    // offsets. A replaced entry no longer matches, and the search goes on one character further
    // until nothing is found.
    for (std::size_t at = 0; (at = bytes.find("\tL1\t-\t0\t", at)) != std::string::npos; ++at)
        bytes.replace(at, 8, "\tL1\t-\t4\t");
    openList(writeFile("four.glk", bytes), 4, 0);
    ASSERT_NE(exam(), nullptr);
    exam()->activateWindow();
    ASSERT_TRUE(typingIn(*exam(), examWindow::answerField));

    // Right: "Do you really know that word?"; Keep It.
    expectShown([](QDialog& d) {
        EXPECT_EQ(d.windowTitle(), QStringLiteral("Do you really know that word?"));
        return pressButton(d, knownWordDialog::keepIt);
    });
    // The prompt opens and is answered within this call, so the next line already looks at the
    // state after the box.
    typeAndEnter(*control<QLineEdit>(*exam(), examWindow::answerField), QStringLiteral("a0"));
    EXPECT_TRUE(typingIn(*exam(), examWindow::answerField));

    // Wrong: "Is your answer right?"; No.
    expectShown([](QDialog& d) {
        EXPECT_EQ(d.windowTitle(), QStringLiteral("Is your answer right?"));
        return pressButton(d, answerDiffersDialog::no);
    });
    typeAndEnter(*control<QLineEdit>(*exam(), examWindow::answerField), QStringLiteral("wrong"));
    EXPECT_TRUE(typingIn(*exam(), examWindow::answerField));
    // A space typed now goes into the answer, not onto a main-window button.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    // Exactly one space means that "wrong" was either cleared or selected to be typed over;
    // otherwise the space would have been added to it.
    EXPECT_EQ(control<QLineEdit>(*exam(), examWindow::answerField)->text(), QStringLiteral(" "));
    // One registered window is left, so the space has not opened another.
    EXPECT_EQ(state.dialogs.dialogs().size(), 1u);
}

TEST_F(FocusTest, NewCardWindowTakesTheMissingFieldAfterItsErrorBox) {
    action(cmd::newList)->trigger();
    auto* dialog = window->findChild<NewCardDialog*>();
    ASSERT_NE(dialog, nullptr);
    dialog->activateWindow();
    ASSERT_TRUE(typingIn(*dialog, newCardDialog::question));
    expectShownBox(QStringLiteral("Your answer does not make sense"));
    // Return with the answer still empty raises the error box. The focus must then move on to the
    // answer, not back to the question just typed.
    typeAndEnter(*control<QLineEdit>(*dialog, newCardDialog::question), QStringLiteral("dog"));
    EXPECT_TRUE(typingIn(*dialog, newCardDialog::answer));
    control<QLineEdit>(*dialog, newCardDialog::question)
        ->clear();  // closes without asking about "dog"
    dialog->close();
}

TEST_F(FocusTest, ABoxRightAfterAnotherSendsTheKeyboardBackAsWell) {
    action(cmd::newList)->trigger();
    auto* dialog = window->findChild<NewCardDialog*>();
    ASSERT_NE(dialog, nullptr);
    dialog->activateWindow();
    ASSERT_TRUE(typingIn(*dialog, newCardDialog::question));
    // Two steps are queued because modal.run is called twice below, one step for each box.
    expectShownBox(QString());
    expectShownBox(QString());
    QMessageBox first(QMessageBox::Warning, QString(), QString(), QMessageBox::Ok);
    modal.run(first);
    // The window manager has not handed the keyboard back yet when the next box comes.
    QApplication::setActiveWindow(nullptr);
    // The case depends on this: with no focus widget, Qt itself cannot tell the second box where
    // the keyboard came from.
    ASSERT_EQ(QApplication::focusWidget(), nullptr);
    QMessageBox second(QMessageBox::Warning, QString(), QString(), QMessageBox::Ok);
    modal.run(second);
    EXPECT_TRUE(typingIn(*dialog, newCardDialog::question));
    dialog->close();
}

TEST_F(FocusTest, ModifyWindowOpensOnItsQuestionAndGetsTheKeyboardBackAfterNotFound) {
    openList(writeFile("two.glk", listFileBytes(2, 0)), 2, 0);
    button(button::modifyCard)->click();
    auto* dialog = window->findChild<ModifyCardDialog*>();
    ASSERT_NE(dialog, nullptr);
    dialog->activateWindow();
    EXPECT_TRUE(typingIn(*dialog, modifyCardDialog::question));

    // One click on the search button brings up both windows, so both steps are queued first, in
    // the order they appear: the search dialog, then the message.
    expectShown([](QDialog& d) {
        control<QLineEdit>(d, searchDialog::field)->setText(QStringLiteral("nothing like it"));
        return pressButton(d, searchDialog::search);
    });
    expectShownBox(QStringLiteral("The card was not found."));
    // click() does not move the focus as a mouse would, so the button is given it first, as for a
    // user at the keyboard.
    control<QPushButton>(*dialog, modifyCardDialog::searchQuestion)->setFocus();
    control<QPushButton>(*dialog, modifyCardDialog::searchQuestion)->click();
    EXPECT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() == dialog; }));
    // Only the window is checked here; which of its controls has the focus is left open.
    EXPECT_EQ(QApplication::focusWidget()->window(), dialog);
    dialog->close();
}

TEST_F(FocusTest, PreferencesOpenOnTheirFieldReadyToBeTypedOver) {
    // The dialog runs inside trigger(), so its checks have to be queued beforehand.
    expectShown([](QDialog& d) {
        auto* field = control<QLineEdit>(d, prefs::maxLevel);
        EXPECT_EQ(d.focusWidget(), field);
        // With the whole text selected, the first key typed replaces the old value.
        EXPECT_EQ(field->selectedText(), field->text());
        return pressCancel(d);
    });
    action(cmd::preferences)->trigger();
    EXPECT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() == window.get(); }));
}

}  // namespace
}  // namespace glossik::testing
