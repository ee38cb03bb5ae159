// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QAction>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMenu>
#include <QTest>

#include "editing/modify_card.h"
#include "editing/new_card.h"
#include "editing/printing.h"
#include "editing_ui.h"
#include "ui/editing/new_card_dialog.h"
#include "ui/editing/print_dialog.h"
#include "ui/editing/search_dialog.h"
#include "ui/exam/exam_dialog.h"
#include "ui/qt_editing_widgets.h"
#include "ui/qt_text_codec.h"

namespace glossik {
namespace {

using Encoding = TextCodec::Encoding;

// A field of that byte limit, its pastes counted as they are cut.
struct LimitedField {
    // Members are destroyed in reverse order, so the field and the validator it owns go first,
    // then the codec that validator was built with.
    TextCodec codec;
    QLineEdit field;
    int cuts = 0;
    LimitedField(Encoding encoding, int limit) : codec(encoding) {
        // The field is the validator's parent and deletes it; setValidator alone would not take
        // ownership.
        field.setValidator(new ByteLimitValidator(codec, limit, &field));
        // The callback holds this, so the struct has to stay where it was built. The QLineEdit
        // member already rules out copying it.
        cutPastesToFit(field, [this] { ++cuts; });
    }
};

TEST(PasteCut, APasteBeyondTheLimitIsCutAfterAWholeCharacter) {
    struct Row {
        Encoding encoding;
        int limit;
        const char* before;  // UTF-8, the cursor at its end
        // A length of 0 means no selection, and selectFrom is then not looked at.
        int selectFrom, selectLength;
        const char* pasted;
        const char* after;
        // True only when the callback has to run. A paste refused whole also loses its text but
        // counts as no cut.
        bool cut;
    };
    // Worked sizes: "aäöü" takes 1+2+2+2 bytes in UTF-8, so a limit of 4 stops after "aä" (3
    // bytes), because "ö" would end at byte 5. The emoji takes four bytes and does not fit behind
    // "ab" in 5. An "e" with its combining accent takes three, so a second pair would need 6. With
    // "b" selected in "abc", two bytes stay and three are free: "xyz" fits, while "wxyz" loses its
    // "z".
    const Row rows[] = {
        {Encoding::utf8, 10, "", 0, 0, "abcdefghijklmn", "abcdefghij", true},
        {Encoding::utf8, 10, "", 0, 0, "abcdefghij", "abcdefghij", false},
        {Encoding::utf8, 5, "ab", 0, 0, "cdefg", "abcde", true},
        // Bytes of the encoding count, and a character is never split.
        {Encoding::utf8, 5, "", 0, 0, "a\u00e4\u00f6\u00fc", "a\u00e4\u00f6", true},
        {Encoding::utf8, 4, "", 0, 0, "a\u00e4\u00f6\u00fc", "a\u00e4", true},
        {Encoding::windows1252, 4, "", 0, 0, "a\u00e4\u00f6\u00fc!", "a\u00e4\u00f6\u00fc", true},
        {Encoding::utf8, 5, "", 0, 0, "ab\U0001F600cd", "ab", true},
        // A letter keeps its accent.
        {Encoding::utf8, 5, "", 0, 0, "e\u0301e\u0301", "e\u0301", true},
        // The selection is replaced, so its room counts.
        {Encoding::utf8, 5, "abc", 1, 1, "xyz", "axyzc", false},
        {Encoding::utf8, 5, "abc", 1, 1, "wxyz", "awxyc", true},
        {Encoding::utf8, 3, "abc", 0, 0, "d", "abc", true},
        // A character the list cannot hold refuses the paste whole, as before;
        // beyond the cut it is lost with the rest.
        {Encoding::windows1252, 3, "", 0, 0, "\u0416abcd", "", false},
        {Encoding::windows1252, 3, "", 0, 0, "abc\u0416", "abc", true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.pasted);
        LimitedField f(row.encoding, row.limit);
        f.field.setText(QString::fromUtf8(row.before));
        // Skipped without a selection, so that the cursor stays at the end, where setText leaves
        // it and where those rows expect the paste.
        if (row.selectLength > 0) f.field.setSelection(row.selectFrom, row.selectLength);
        // The clipboard is shared by the whole process, so each row sets it anew just before its
        // key press.
        QGuiApplication::clipboard()->setText(QString::fromUtf8(row.pasted));
        QTest::keyClick(&f.field, Qt::Key_V, Qt::ControlModifier);
        EXPECT_EQ(f.field.text(), QString::fromUtf8(row.after));
        EXPECT_EQ(f.cuts, row.cut ? 1 : 0);
    }
}

// Pastes through the action of the standard context menu instead of the shortcut. "ab" fills two
// of the four bytes, so only "cd" of "cdef" goes in.
TEST(PasteCut, TheContextMenusPasteIsCutTooAndUndoTakesTheCutPasteBack) {
    LimitedField f(Encoding::utf8, 4);
    f.field.setText(QStringLiteral("ab"));
    QGuiApplication::clipboard()->setText(QStringLiteral("cdef"));
    QContextMenuEvent menuKey(QContextMenuEvent::Keyboard, QPoint(2, 2), f.field.mapToGlobal(QPoint(2, 2)));
    // sendEvent delivers at once, so the menu already exists as a child of the field when the next
    // line looks for it.
    QCoreApplication::sendEvent(&f.field, &menuKey);
    auto* menu = f.field.findChild<QMenu*>();
    ASSERT_NE(menu, nullptr);
    // The menu shows the shortcut behind a tab in the action's text. Matching that ending finds
    // Paste without depending on the wording of its caption.
    const QString pasteKey =
        QLatin1Char('\t') + QKeySequence(QKeySequence::Paste).toString(QKeySequence::NativeText);
    QAction* paste = nullptr;
    for (QAction* a : menu->actions())
        if (a->text().endsWith(pasteKey)) paste = a;
    ASSERT_NE(paste, nullptr);
    paste->trigger();
    menu->close();
    EXPECT_EQ(f.field.text(), QStringLiteral("abcd"));
    EXPECT_EQ(f.cuts, 1);
    // One undo has to bring back "ab": the cut and the insertion count as a single step.
    f.field.undo();
    EXPECT_EQ(f.field.text(), QStringLiteral("ab"));
}

// Every field with a limit cuts a paste; none of these windows has a note line, so
// a box says so, as they say everything else.
TEST(PasteCut, EveryLimitedFieldCutsAndABoxSaysSo) {
    using Check = std::function<void(QWidget&)>;
    struct Row {
        const char* window;
        Control field;
        int limit;
        // Opens the window, hands it to the check while it exists and ends it again. This hides
        // from the loop whether a window is modal, modeless or never shown.
        std::function<void(testing::EditingUi&, const Check&)> withWindow;
    };
    auto newCard = [](testing::EditingUi& fx, const Check& check) {
        openNewCardDialog(fx.ui);
        auto* d = fx.open<NewCardDialog>();
        check(*d);
        d->close();
    };
    const Row rows[] = {
        {"new card question", newCardDialog::question, newCardLimit::question, newCard},
        {"new card answer", newCardDialog::answer, newCardLimit::answer, newCard},
        {"new card information", newCardDialog::info, newCardLimit::info, newCard},
        {"new card lesson", newCardDialog::lesson, newCardLimit::lesson, newCard},
        {"examination answer", examWindow::answerField, 60,
         [](testing::EditingUi& fx, const Check& check) {
             // The examination gets its command enabled and one card to ask before it is opened.
             fx.state.commands.setCommand(cmd::orderExam, true);
             fx.state.store.addNewCard(fx.state.store.allCards, "q", "a", "-", "-");
             Abfragedialog* exam = openExam(fx.ui, OrderExam);
             check(*exam);
             exam->reject();
         }},
        {"search text", searchDialog::field, searchTextLimit,
         [](testing::EditingUi& fx, const Check& check) {
             // The search dialog blocks inside runSearchDialog, so the check is queued beforehand
             // and runs while the dialog is up. Holding check by reference works because that call
             // returns before this function does.
             fx.modal.expect([&check](QDialog& d) {
                 check(d);
                 return static_cast<int>(QDialog::Rejected);
             });
             runSearchDialog(fx.ui, fx.mainWindow.get(), 167, "");
         }},
        {"print lesson", printChoice::lessonEdit, printLessonLimit,
         [](testing::EditingUi& fx, const Check& check) {
             // This dialog is only constructed and never run; the field takes the key event
             // without being shown.
             PrintChoiceDialog d(fx.state.store, fx.messages, fx.codec, fx.mainWindow.get());
             check(d);
         }},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.window);
        testing::EditingUi fx;
        // ASSERT_NE inside the lambda leaves only the lambda, so the row's function still closes
        // its window after a failure.
        row.withWindow(fx, [&](QWidget& window) {
            auto* field = testing::control<QLineEdit>(window, row.field);
            ASSERT_NE(field, nullptr);
            field->clear();
            // "x" is one byte, so characters and bytes agree: the examination answer with its
            // limit of 60 is offered 65 and has to keep 60.
            QGuiApplication::clipboard()->setText(QString(row.limit + 5, QLatin1Char('x')));
            QTest::keyClick(field, Qt::Key_V, Qt::ControlModifier);
            EXPECT_EQ(field->text(), QString(row.limit, QLatin1Char('x')));
            // Comparing the whole list also shows that one cut gives one message, not several.
            EXPECT_EQ(fx.messages.texts(),
                      std::vector<std::string>{"The pasted text was longer than the field "
                                               "allows and has been cut to fit."});
        });
        testing::EditingUi::settle();
    }
}

}  // namespace
}  // namespace glossik
