// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/editing/lesson_dialog.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QItemSelectionModel>
#include <QListView>
#include <QPushButton>
#include <QTest>
#include <string>

#include "ui/editing/level_dialog.h"
#include "editing_ui.h"
#include "base/texts.h"

namespace glossik {
namespace {

using testing::control;
using testing::EditingUi;
using testing::listOf;
using testing::pressButton;
using testing::pressCancel;
using testing::pressOk;
using testing::texts;

// Each test fills the store with cards, opens the dialog over it and reads the outcome from the
// store, the command states and the recorded messages in fx. The lesson dialog is not modal:
// openDialog returns while it is still open, and a closed one is looked for only after
// EditingUi::settle().
class LessonDialogTest : public ::testing::Test {
protected:
    // Some tests end with a dialog still open. It is closed and settled here, while the store and
    // main window in fx still exist.
    void TearDown() override {
        for (auto* d : fx.mainWindow->findChildren<LessonDialog*>()) d->close();
        EditingUi::settle();
    }
    // Throws when no dialog appeared, as there would be nothing to refer to. The reference must
    // not be used once the dialog has been closed and settled.
    LessonDialog& openDialog() {
        openLessonDialog(fx.ui);
        const auto open = fx.mainWindow->findChildren<LessonDialog*>();
        if (open.isEmpty()) throw std::runtime_error("no lesson dialog");
        // Children are kept in the order they were added, so with several dialogs open the last is
        // the one just opened.
        return *open.back();
    }
    static QListView& lessons(LessonDialog& d) {
        return *control<QListView>(d, lessonDialog::lessons);
    }
    // Reads the model from the top row down, so the result also shows the sort order.
    static QStringList items(LessonDialog& d) {
        QStringList out;
        for (int r = 0; r < lessons(d).model()->rowCount(); ++r)
            out << lessons(d).model()->index(r, 0).data().toString();
        return out;
    }
    static void select(LessonDialog& d, int row) {
        // The Select flag only adds to the selection: earlier rows stay chosen until
        // clearSelection(), and the current row does not move.
        lessons(d).selectionModel()->select(lessons(d).model()->index(row, 0),
                                            QItemSelectionModel::Select);
    }
    // Adds n cards that differ in nothing but identity, so a lesson's share of a selection can be
    // checked by counting. The lesson name is given as UTF-8 bytes.
    void cardsOf(const char* lesson, int n) {
        for (int i = 0; i < n; ++i)
            fx.state.store.addNewCard(fx.state.store.allCards, "q", "a", lesson, "-");
    }

    EditingUi fx;
};

TEST_F(LessonDialogTest, ListsLessonsOnceAndChoosesSeveralUpperFirst) {
    cardsOf("Wed", 6);
    cardsOf("Tue", 1);
    cardsOf("Mon", 6);
    cardsOf("mon", 1);
    LessonDialog& d = openDialog();
    EXPECT_EQ(d.windowTitle(), QStringLiteral("Choose a lesson..."));
    // Four names give three rows: "mon" falls together with "Mon", and the spelling added first is
    // shown. The rows are sorted, although "Wed" was added first.
    EXPECT_EQ(items(d), texts({"Mon", "Tue", "Wed"}));
    EXPECT_EQ(lessons(d).selectionMode(), QAbstractItemView::ExtendedSelection);
    select(d, 2);  // picked from the bottom up, still chosen from the top down
    select(d, 0);
    pressOk(d);
    EditingUi::settle();
    EXPECT_TRUE(fx.mainWindow->findChildren<LessonDialog*>().isEmpty());
    // Six cards of "Mon" and six of "Wed" make twelve. The "Mon" cards lead although they were
    // added last and their row was selected last.
    const auto chosen = fx.state.store.lessonSelection.cards();
    ASSERT_EQ(chosen.size(), 12u);  // "mon" differs in case and is left out
    EXPECT_EQ(chosen.front()->lesson, "Mon");
    EXPECT_EQ(chosen.back()->lesson, "Wed");
    // Twelve cards are more than the ten that the systematic examination has to exceed, so all
    // three commands are on.
    for (int command : {cmd::lessonOrderExam, cmd::lessonRandomExam, cmd::lessonSystematicExam})
        EXPECT_TRUE(fx.state.commands.command(command)) << command;
}

// Numbers stand by their value, letters as in a dictionary; opened again, the
// window shows the last choice chosen, and says so while the chosen lessons are
// too few cards for the systematic examination.
TEST_F(LessonDialogTest, NaturalOrderTheLastChoiceAndWhyTheSystematicExamIsGray) {
    for (const char* lesson : {"10", "\xc3\x9c", "2", "\xc3\xbc", "1", "U"}) cardsOf(lesson, 3);
    LessonDialog& first = openDialog();
    // Compared as plain text, "10" would stand before "2". The two umlaut spellings, which differ
    // only in case, share the last row.
    EXPECT_EQ(items(first), texts({"1", "2", "10", "U", "\xc3\x9c"}));
    EXPECT_FALSE(lessons(first).selectionModel()->hasSelection());
    const auto note = [](LessonDialog& d) {
        return control<QLabel>(d, lessonDialog::systematicNote)->text();
    };
    struct Step {
        std::vector<int> rows;
        QString note;
    };
    const QString tooFew = QStringLiteral(
        "Lesson - Systematic Examination needs more than 10 cards: the chosen lessons have %1.");
    // Each lesson has three cards. Rows 1, 2 and 4 give nine, because the lower-case umlaut's
    // three cards are not counted; with them it would be twelve and the note would be empty. An
    // empty selection gives no note either.
    const Step steps[] = {
        {{}, QString()},
        {{2}, tooFew.arg(3)},
        {{1, 2, 4}, tooFew.arg(9)},
        {{0, 1, 2, 4}, QString()},  // twelve cards
    };
    for (const auto& step : steps) {
        // select() only adds rows, so each step has to start from an empty selection. The note is
        // read before OK is pressed, so it must follow the selection at once.
        lessons(first).selectionModel()->clearSelection();
        for (int row : step.rows) select(first, row);
        EXPECT_EQ(note(first), step.note) << step.rows.size();
        // The label stays in place when it has nothing to say; only its text is emptied.
        EXPECT_TRUE(control<QLabel>(first, lessonDialog::systematicNote)->isVisibleTo(&first));
    }
    lessons(first).selectionModel()->clearSelection();
    select(first, 2);
    select(first, 4);
    pressOk(first);
    EditingUi::settle();
    // Rows 2 and 4 hold six cards. That is enough for OK to accept the choice, but too few for the
    // systematic examination.
    EXPECT_FALSE(fx.state.commands.command(cmd::lessonSystematicExam));

    LessonDialog& again = openDialog();
    QStringList chosen;
    for (const QModelIndex& index : lessons(again).selectionModel()->selectedIndexes())
        chosen << index.data().toString();
    EXPECT_EQ(chosen, texts({"10", "\xc3\x9c"}));
    // The current row is the first of the chosen ones, so the keyboard starts there.
    EXPECT_EQ(lessons(again).currentIndex().row(), 2);
    EXPECT_EQ(note(again), tooFew.arg(6));
    pressOk(again);  // the same choice again
    EditingUi::settle();
    // Still six and not twelve: OK replaces the earlier selection instead of adding to it.
    EXPECT_EQ(fx.state.store.lessonSelection.countCards(), 6);
}

// A long list is laid out while the window is already shown: once it settles, the
// last lesson is reached from the keyboard, drawn inside the view and chosen.
TEST_F(LessonDialogTest, LongListReachesItsLastLessonFromTheKeyboard) {
    constexpr int count = 25000;
    for (int i = 0; i < count; ++i)
        fx.state.store.addNewCard(fx.state.store.allCards, "q", "a", "L" + std::to_string(i), "-");
    LessonDialog& d = openDialog();
    QListView& view = lessons(d);
    // Layout goes on over several rounds of the event loop, so many rounds are run before any
    // position is asked for.
    for (int i = 0; i < 50; ++i) EditingUi::settle();
    view.setFocus();
    // Home gives End a known starting row. Moving by key also selects the row reached, and that is
    // what OK takes below.
    QTest::keyClick(&view, Qt::Key_Home);
    QTest::keyClick(&view, Qt::Key_End);
    const QModelIndex last = view.model()->index(count - 1, 0);
    EXPECT_EQ(view.currentIndex(), last);
    // Numbers inside a name are ordered by value too; as plain text "L9999" would come last.
    EXPECT_EQ(last.data().toString(), QStringLiteral("L24999"));
    const QRect shown = view.visualRect(last);
    // The whole cell must lie in the viewport. A null rectangle is contained in nothing, so a cell
    // without a place fails as well.
    EXPECT_TRUE(view.viewport()->rect().contains(shown)) << shown.x() << "," << shown.y();
    pressOk(d);
    EditingUi::settle();
    ASSERT_EQ(fx.state.store.lessonSelection.countCards(), 1);
    EXPECT_EQ(fx.state.store.lessonSelection.cards().front()->lesson, "L24999");
}

// In a long list every cell takes the size of the widest of the longest texts,
// counted in characters: ten bytes of umlauts are shorter than eight letters W.
TEST_F(LessonDialogTest, LongListCellsHoldTheLongestTextInCharacters) {
    for (int i = 0; i < 3000; ++i) cardsOf(("L" + std::to_string(i)).c_str(), 1);
    // The numbers run from 10 to 99 and then repeat 10 to 19. Each name has four two-byte letters
    // and two digits: ten bytes but six characters, against eight of both for the name of W's.
    // Counting bytes would pick these as the longest.
    for (int i = 0; i < 100; ++i)
        cardsOf(("\xc3\x84\xc3\x84\xc3\x84\xc3\x84" + std::to_string(10 + i % 90)).c_str(), 1);
    cardsOf("WWWWWWWW", 1);
    LessonDialog& d = openDialog();
    QListView& view = lessons(d);
    const auto widest = static_cast<int>(items(d).indexOf(QStringLiteral("WWWWWWWW")));
    // indexOf gives -1 when the name is missing, and no cell could be measured then.
    ASSERT_GE(widest, 0);
    // The grid gives every cell the same width, so it must be at least what the widest text asks
    // for.
    EXPECT_LE(view.sizeHintForIndex(view.model()->index(widest, 0)).width(),
              view.gridSize().width());
}

TEST_F(LessonDialogTest, NothingSelectedStaysOpenWithError115AndSeveralMayBeOpen) {
    cardsOf("A", 10);
    LessonDialog& first = openDialog();
    // A second call opens another window instead of bringing the first one forward.
    LessonDialog& second = openDialog();
    EXPECT_NE(&first, &second);
    pressOk(first);
    EXPECT_EQ(fx.messages.texts(), std::vector<std::string>{loadText(115)});
    EXPECT_TRUE(first.isVisible());
    select(first, 0);
    // The key goes to the list, not to the button, so the list must pass Return on.
    QTest::keyClick(&lessons(first), Qt::Key_Return);  // Enter presses OK
    EXPECT_TRUE(fx.state.commands.command(cmd::lessonOrderExam));
    EXPECT_FALSE(fx.state.commands.command(cmd::lessonSystematicExam));  // exactly 10 cards
    // Cancel closes and changes nothing.
    fx.state.store.lessonSelection.clearList();
    pressCancel(second);
    EditingUi::settle();
    EXPECT_TRUE(fx.mainWindow->findChildren<LessonDialog*>().isEmpty());
    // The first dialog had stored ten cards. The selection was emptied before Cancel, so zero
    // shows that the second dialog stored nothing.
    EXPECT_EQ(fx.state.store.lessonSelection.countCards(), 0);
}

// A single lesson is chosen from the keyboard alone: the list takes the focus with
// its mnemonic and Enter presses OK.
TEST_F(LessonDialogTest, ASingleLessonIsChosenFromTheKeyboard) {
    cardsOf("Only", 4);
    LessonDialog& d = openDialog();
    d.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&d));
    // A mnemonic works only in the active window, hence the wait above.
    QTest::keyClick(&d, Qt::Key_P, Qt::AltModifier);
    ASSERT_TRUE(lessons(d).hasFocus());
    // No row is selected yet; Down moves to the only one and selects it. Without that, Return
    // would bring the message for an empty selection.
    QTest::keyClick(&lessons(d), Qt::Key_Down);
    QTest::keyClick(&lessons(d), Qt::Key_Return);
    EXPECT_TRUE(fx.messages.texts().empty());
    EXPECT_EQ(fx.state.store.lessonSelection.countCards(), 4);
}

TEST_F(LessonDialogTest, WithoutCardsOkShowsText102) {
    LessonDialog& d = openDialog();
    EXPECT_EQ(lessons(d).model()->rowCount(), 0);
    pressOk(d);
    // An empty store has its own message, different from text 115 for lessons that are listed but
    // not selected.
    EXPECT_EQ(fx.messages.texts(), std::vector<std::string>{loadText(102)});
    EXPECT_TRUE(d.isVisible());
}

// The level dialog runs modally: each step types a level and presses a button.
TEST_F(LessonDialogTest, LevelDialogValidatesTheFieldAndChoosesTheLevel) {
    listOf(fx.state.store, fx.state.store.allCards, {{"a", "1"}, {"b", "2", "-", 3}});
    // The step runs inside runLevelDialog below. One dialog takes all the refused entries in turn,
    // which shows that a refusal leaves it usable.
    fx.modal.expect([this](QDialog& d) {
        EXPECT_EQ(d.windowTitle(), QStringLiteral("Choose a level"));
        auto* field = control<QLineEdit>(d, levelDialog::level);
        EXPECT_EQ(field->text(), QStringLiteral("0"));
        // One entry is no number, the other lies one above the upper limit of 10000.
        const std::pair<QString, std::string> refused[] = {
            {QStringLiteral("x1"), "Please enter an integer."},
            {QStringLiteral("10001"), rangeWarning(0, 10000).english()},
        };
        for (const auto& [text, warning] : refused) {
            // Emptied for each entry, so the comparison below sees only the warning this entry
            // caused.
            fx.messages.warnings.clear();
            field->setText(text);
            EXPECT_NE(pressOk(d), QDialog::Accepted);
            EXPECT_EQ(fx.messages.warnings, std::vector<std::string>{warning});
            EXPECT_EQ(d.focusWidget(), field);
            EXPECT_EQ(field->selectedText(), text);
        }
        // The limit itself passes the range check, but no card has that level, so a different
        // message follows and the level commands stay off.
        field->setText(QStringLiteral("10000"));
        EXPECT_NE(pressOk(d), QDialog::Accepted);
        EXPECT_EQ(fx.messages.texts(), std::vector<std::string>{loadText(114)});
        EXPECT_FALSE(fx.state.commands.command(cmd::levelOrderExam));
        // The next level typed takes the place of the one without cards.
        EXPECT_EQ(d.focusWidget(), field);
        EXPECT_EQ(field->selectedText(), QStringLiteral("10000"));
        // Blanks around the number are ignored: this is level 3, which only card "b" has, so one
        // card is selected.
        field->setText(QStringLiteral(" 3 "));
        return pressOk(d);
    });
    runLevelDialog(fx.ui);
    EXPECT_EQ(fx.state.store.levelSelection.countCards(), 1);
    EXPECT_TRUE(fx.state.commands.command(cmd::levelOrderExam));

    fx.modal.expect([](QDialog& d) {
        control<QLineEdit>(d, levelDialog::level)->setText(QStringLiteral("0"));
        return pressCancel(d);  // Cancel changes nothing
    });
    runLevelDialog(fx.ui);
    // The 0 typed before Cancel is dropped, and the one card chosen earlier stays selected.
    EXPECT_EQ(fx.state.store.levelSelection.countCards(), 1);
    // No step is left over, so both dialogs really ran; otherwise the checks inside the steps
    // would have been skipped unnoticed.
    EXPECT_TRUE(fx.modal.steps.empty());
}

}  // namespace
}  // namespace glossik
