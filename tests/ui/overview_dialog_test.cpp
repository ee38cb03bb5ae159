// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/editing/overview_dialog.h"

#include <algorithm>

#include <QLineEdit>

#include "ui/editing/modify_card_dialog.h"

#include <gtest/gtest.h>

#include <QAbstractItemModelTester>
#include <QAction>
#include <QHeaderView>
#include <QPushButton>
#include <QTableView>
#include <QTest>

#include "editing_ui.h"
#include "base/texts.h"

namespace glossik {
namespace {

using testing::control;
using testing::EditingUi;
using testing::listOf;
using testing::pressButton;
using testing::pressOk;
using testing::texts;

// Tests the overview window, a table of the card list that can be sorted, filtered and used to
// open a card for modification. Each test fills the store, opens the window through
// openOverviewDialog and compares the texts of the table's model with the expected rows. The rows
// are a copy: a change made to the store behind the window shows after Refresh List, whereas a
// sort from the window reorders the store's own list. Opening turns the overview command off and
// closing turns it on again, so SetUp enables it first.
class OverviewDialogTest : public ::testing::Test {
protected:
    void SetUp() override { fx.state.commands.setCommand(cmd::overview, true); }
    // Several tests end with the window still open. It is closed here, and settle() lets the close
    // finish while fx still exists.
    void TearDown() override {
        if (auto* d = fx.open<OverviewDialog>()) d->close();
        EditingUi::settle();
    }
    // The reference return type rules out ASSERT_NE, so a missing window is reported by an
    // exception, which the test framework counts as a failure of the test.
    OverviewDialog& openDialog() {
        openOverviewDialog(fx.ui);
        auto* d = fx.open<OverviewDialog>();
        if (d == nullptr) throw std::runtime_error("no overview");
        return *d;
    }
    static QTableView& table(OverviewDialog& d) {
        return *control<QTableView>(d, overviewDialog::table);
    }
    // Reads the rows in the order the table shows them, so the result reflects sort and filter.
    // Columns 0 to 5 are question, answer, information, lesson, id and level.
    static QStringList column(OverviewDialog& d, int c) {
        QStringList out;
        const auto* m = table(d).model();
        for (int r = 0; r < m->rowCount(); ++r) out << m->index(r, c).data().toString();
        return out;
    }
    // The click goes to the header's viewport, in its coordinates: 5 pixels inside the section's
    // left edge at half height. A section starting at 150 is clicked at 155.
    static void clickHeader(OverviewDialog& d, int section) {
        QHeaderView* h = table(d).horizontalHeader();
        const QPoint at(h->sectionViewportPosition(section) + 5, h->height() / 2);
        QTest::mouseClick(h->viewport(), Qt::LeftButton, {}, at);
    }

    // The framework builds a new fixture for each test, so cards, commands and recorded messages
    // do not carry over.
    EditingUi fx;
};

TEST_F(OverviewDialogTest, ShowsTheSixColumnsAsTheCardsStandInTheList) {
    // The values of a row are question, answer, lesson and level. Information is not among them
    // and reads "-" until a test assigns it.
    auto cards = listOf(fx.state.store, fx.state.store.allCards,
                        {{"dog", "Hund", "L1", 2}, {"b\xc3\xa4r", "B\xc3\xa4r", "L2", 0}});
    cards[0]->info.assign("barks");
    OverviewDialog& d = openDialog();
    EXPECT_EQ(d.windowTitle(), QStringLiteral("Contents of your vocabulary list:"));
    EXPECT_FALSE(fx.state.commands.command(cmd::overview));
    // The tester watches the model for as long as it lives and aborts the run when the model
    // breaks the rules of its interface.
    QAbstractItemModelTester tester(table(d).model(),
                                    QAbstractItemModelTester::FailureReportingMode::Fatal);
    const QAbstractItemModel& m = *table(d).model();
    const QStringList headers =
        texts({"Question", "Answer", "Add. Information", "Lesson", "id", "Level"});
    const int widths[] = {150, 150, 150, 50, 50, 50};
    for (int c = 0; c < 6; ++c) {
        EXPECT_EQ(m.headerData(c, Qt::Horizontal).toString(), headers[c]);
        // The designed width, or what the header needs where that is more; the text
        // columns share the rest of the table.
        int least = std::max(widths[c], table(d).horizontalHeader()->sectionSizeHint(c));
        // Lesson and id must also fit their cells, not just the header, so the cell's size hint
        // enters the expected width.
        if (c == 3 || c == 4)
            least = std::max(least, table(d).sizeHintForIndex(m.index(0, c)).width());
        // Columns 0 to 2 stretch, so only a lower bound holds for them. The others are exact: a
        // lesson header needing 45 pixels leaves the column at 50, one needing 62 makes it 62, if
        // the cell needs no more.
        if (c < 3)
            EXPECT_GE(table(d).columnWidth(c), least) << c;
        else
            EXPECT_EQ(table(d).columnWidth(c), least) << c;
        // The mask removes the vertical part of the alignment, so only left or right is compared.
        const auto align = m.index(0, c).data(Qt::TextAlignmentRole).value<Qt::Alignment>();
        // Texts left, numbers right.
        EXPECT_EQ(align & Qt::AlignHorizontal_Mask, c >= 4 ? Qt::AlignRight : Qt::AlignLeft) << c;
    }
    EXPECT_EQ(column(d, 0), texts({"dog", "b\xc3\xa4r"}));
    EXPECT_EQ(column(d, 2), texts({"barks", "-"}));
    // Ids are handed out from 0 in the order the cards were added.
    EXPECT_EQ(column(d, 4), texts({"0", "1"}));
    EXPECT_EQ(column(d, 5), texts({"2", "0"}));
    // Only the question column carries a symbol; the answer cell of the same row returns an
    // invalid variant.
    const auto symbol = m.index(1, 0).data(Qt::DecorationRole).value<QPixmap>();
    EXPECT_EQ(symbol.size(), QSize(16, 16));
    EXPECT_FALSE(m.index(1, 1).data(Qt::DecorationRole).isValid());
    EXPECT_EQ(table(d).selectionMode(), QAbstractItemView::SingleSelection);
}

// The lesson and id columns take their widest cell whole, however long a lesson is.
TEST_F(OverviewDialogTest, LessonAndIdColumnsFitTheirWidestCell) {
    auto cards = listOf(fx.state.store, fx.state.store.allCards,
                        {{"dog", "Hund", "Lesson twenty-seven"}, {"cat", "Katze", "L1"}});
    // Ten digits, against the single digit the card would have had.
    cards[1]->id = 1234567890;
    OverviewDialog& d = openDialog();
    d.show();
    // Showing and laying out run through events, which must be processed before the widths are
    // read.
    QApplication::processEvents();
    const QFontMetrics metrics(table(d).font());
    const QString lesson = table(d).model()->index(0, 3).data().toString();  // as cut to fit a card
    // The lesson is read back from the table because the stored text is shorter than the one
    // given. The length check makes sure that what remains is still long enough to test the width.
    EXPECT_GT(lesson.size(), 6);
    // Strictly greater, since a cell needs some margin besides its text.
    EXPECT_GT(table(d).columnWidth(3), metrics.horizontalAdvance(lesson));
    EXPECT_GT(table(d).columnWidth(4), metrics.horizontalAdvance(QStringLiteral("1234567890")));
}

TEST_F(OverviewDialogTest, RefreshListShowsLaterChanges) {
    auto cards = listOf(fx.state.store, fx.state.store.allCards, {{"dog", "Hund"}});
    OverviewDialog& d = openDialog();
    QAbstractItemModelTester tester(table(d).model(),
                                    QAbstractItemModelTester::FailureReportingMode::Fatal);
    // The card is changed in place and another is added, yet the table still shows the one row
    // "dog" until it is refreshed.
    cards[0]->question.assign("wolf");
    fx.state.store.addNewCard(fx.state.store.allCards, "cat", "Katze", "-", "-");
    EXPECT_EQ(column(d, 0), texts({"dog"}));
    pressButton(d, overviewDialog::refresh);
    EXPECT_EQ(column(d, 0), texts({"wolf", "cat"}));
    // Close List leaves the rows; Refresh List then empties the table.
    fx.state.store.closeCardStore();
    // The rows hold their own texts, so they can still be read after the list they came from was
    // closed.
    EXPECT_EQ(column(d, 0), texts({"wolf", "cat"}));
    pressButton(d, overviewDialog::refresh);
    EXPECT_EQ(table(d).model()->rowCount(), 0);
}

TEST_F(OverviewDialogTest, HeaderClicksSortTheListExceptInformation) {
    auto cards = listOf(fx.state.store, fx.state.store.allCards,
                        {{"b", "1", "-", 1}, {"c", "3", "-", 0}, {"a", "2", "-", 2}});
    // With "zz" on card b, a sort by information would move b from first place to last. The
    // unchanged order b, c, a shows that none took place.
    cards[0]->info.assign("zz");
    cards[1]->info.assign("aa");
    OverviewDialog& d = openDialog();
    d.show();
    // Clears any mark left by building the list, so the later checks see only what the clicks
    // changed.
    fx.state.store.setListModified(false);
    clickHeader(d, 2);  // "Add. Information": refilled, not sorted
    EXPECT_EQ(column(d, 0), texts({"b", "c", "a"}));
    EXPECT_FALSE(fx.state.store.listModified());
    // Levels are 1 for b, 0 for c and 2 for a, hence the order c, b, a.
    clickHeader(d, 5);
    EXPECT_EQ(column(d, 0), texts({"c", "b", "a"}));
    clickHeader(d, 0);
    EXPECT_EQ(column(d, 0), texts({"a", "b", "c"}));
    // The store's first card is now "a": the click sorted the list itself and not just its
    // display.
    EXPECT_EQ(fx.state.store.allCards.cardAt(0)->question, "a");
    EXPECT_TRUE(fx.state.store.listModified());  // the new order is a change to save
    EXPECT_TRUE(fx.messages.boxes.empty());
}

// Each header needs what its text and, once a column is sorted, the sort indicator take.
void expectWholeHeaders(QTableView& table) {
    // Two lower bounds are checked: the header's own hint, which follows the current font and the
    // sort indicator, and the base width from overviewColumnWidth.
    QHeaderView* header = table.horizontalHeader();
    for (int c = 0; c < 6; ++c) {
        EXPECT_GE(table.columnWidth(c), header->sectionSizeHint(c))
            << header->model()->headerData(c, Qt::Horizontal).toString().toStdString();
        EXPECT_GE(table.columnWidth(c), overviewColumnWidth(c)) << c;
    }
}

TEST_F(OverviewDialogTest, HeadersShowWholeInALargeFontAndWithTheSortIndicator) {
    // The font belongs to the whole application. The destructor puts it back even when an ASSERT
    // leaves the test early, so later tests measure with the usual font.
    struct FontGuard {
        QFont old = QApplication::font();
        ~FontGuard() { QApplication::setFont(old); }
    } guard;
    QFont large = guard.old;
    large.setPointSize(14);
    // Set before the window is opened, so its first column widths are already computed with the
    // large font.
    QApplication::setFont(large);
    auto cards = listOf(fx.state.store, fx.state.store.allCards, {{"b", "1"}, {"a", "2"}});
    OverviewDialog& d = openDialog();
    d.show();
    QApplication::processEvents();
    expectWholeHeaders(table(d));
    // The lesson column is one of the narrow ones that do not stretch, so the indicator's extra
    // room must come from widening the column.
    clickHeader(d, 3);
    ASSERT_TRUE(table(d).horizontalHeader()->isSortIndicatorShown());
    expectWholeHeaders(table(d));
    // A column the user widened keeps its width through the next sort.
    const int widened = table(d).columnWidth(0) + 80;
    // Stands for the user's drag, to 80 pixels more than the column had.
    table(d).setColumnWidth(0, widened);
    // Another column is sorted this time; the exact comparison below fails if the sort fits column
    // 0 again in either direction.
    clickHeader(d, 1);
    EXPECT_EQ(table(d).columnWidth(0), widened);
}

TEST_F(OverviewDialogTest, TheTextColumnsFillTheTableAsItFirstShows) {
    auto cards = listOf(fx.state.store, fx.state.store.allCards, {{"b", "1"}, {"a", "2"}});
    OverviewDialog& d = openDialog();
    d.show();
    QApplication::processEvents();
    int used = 0;
    for (int c = 0; c < 6; ++c) used += table(d).columnWidth(c);
    // The widths must not exceed the viewport, or the table would have to scroll sideways.
    // Rounding down three shares loses less than 3 pixels: 500 split equally gives 166 each and
    // leaves 2.
    const int room = table(d).viewport()->width();
    EXPECT_LE(used, room);
    EXPECT_GE(used, room - 3);  // what the shares lose to rounding
}

TEST_F(OverviewDialogTest, TheTablesContextMenuSortsByEveryKeyWithoutTheMouse) {
    auto cards = listOf(fx.state.store, fx.state.store.allCards,
                        {{"b", "3", "L2", 1}, {"c", "1", "L3", 2}, {"a", "2", "L1", 0}});
    OverviewDialog& d = openDialog();
    // With this policy Qt builds the context menu from the widget's own actions, so checking the
    // table's action list checks the menu.
    EXPECT_EQ(table(d).contextMenuPolicy(), Qt::ActionsContextMenu);
    const QList<QAction*> sorts = table(d).actions();
    QStringList names;
    for (QAction* a : sorts) names << a->text();
    EXPECT_EQ(names, texts({"Sort by Question", "Sort by Answer", "Sort by Lesson", "Sort by id",
                            "Sort by Level"}));
    // Stops the test before the indexing below if the number differs. Information has no entry, so
    // positions shift against the columns: sorts[2] is column 3 and sorts[4] is column 5.
    ASSERT_EQ(sorts.size(), 5);
    sorts[1]->trigger();
    EXPECT_EQ(column(d, 1), texts({"1", "2", "3"}));
    EXPECT_EQ(table(d).horizontalHeader()->sortIndicatorSection(), 1);
    sorts[1]->trigger();  // the same key again: the other way round, as a second click
    EXPECT_EQ(column(d, 1), texts({"3", "2", "1"}));
    // A new key starts ascending again, although the previous sort was descending.
    sorts[4]->trigger();
    EXPECT_EQ(column(d, 5), texts({"0", "1", "2"}));
    sorts[2]->trigger();
    EXPECT_EQ(column(d, 3), texts({"L1", "L2", "L3"}));
}

TEST_F(OverviewDialogTest, EmptyListHeaderClickReportsAndTheTableStaysEmpty) {
    OverviewDialog& d = openDialog();
    EXPECT_EQ(table(d).model()->rowCount(), 0);
    EXPECT_EQ(table(d).model()->columnCount(), 6);
    // With no cards there is nothing to order, so the click yields exactly one message and no
    // rows.
    clickHeader(d, 0);
    EXPECT_EQ(fx.messages.texts(), (std::vector<std::string>{loadText(nothingToSortText)}));
    EXPECT_EQ(table(d).model()->rowCount(), 0);
}

TEST_F(OverviewDialogTest, ClosingEnablesOverviewAgainAndItCanBeReopened) {
    OverviewDialog& d = openDialog();
    // A second request while the window is open must not create another one.
    openOverviewDialog(fx.ui);
    EXPECT_EQ(fx.openCount<OverviewDialog>(), 1);
    QTest::keyClick(&d, Qt::Key_Escape);
    EditingUi::settle();
    EXPECT_EQ(fx.openCount<OverviewDialog>(), 0);
    EXPECT_TRUE(fx.state.commands.command(cmd::overview));
    // Opens a second window to test the other way out: OK must enable the command just as Escape
    // did.
    OverviewDialog& again = openDialog();
    pressOk(again);
    EditingUi::settle();
    EXPECT_EQ(fx.openCount<OverviewDialog>(), 0);
    EXPECT_TRUE(fx.state.commands.command(cmd::overview));
}

TEST_F(OverviewDialogTest, GrowsWithTheWindowSortsBothWaysAndOpensARowInTheModifyWindow) {
    auto cards = listOf(fx.state.store, fx.state.store.allCards,
                        {{"b", "1"}, {"c", "3"}, {"a", std::string(55, 'x').c_str()}});
    // An id that differs from the row number shows below that the modify window found the card
    // itself and not just a position.
    cards[0]->id = 7;
    OverviewDialog& d = openDialog();
    d.show();
    const int before = table(d).width();
    d.resize(d.width() + 300, d.height() + 200);
    QApplication::processEvents();
    // The window grew by 300 pixels; at least 250 of them must reach the table.
    EXPECT_GE(table(d).width(), before + 250);
    EXPECT_GT(table(d).columnWidth(0), overviewColumnWidth(0));

    QHeaderView* header = table(d).horizontalHeader();
    // Before the first click the list stands in its own order b, c, a, so no column is marked as
    // sorted.
    EXPECT_FALSE(header->isSortIndicatorShown());
    clickHeader(d, 0);
    EXPECT_EQ(column(d, 0), texts({"a", "b", "c"}));
    EXPECT_TRUE(header->isSortIndicatorShown());
    EXPECT_EQ(header->sortIndicatorSection(), 0);
    EXPECT_EQ(header->sortIndicatorOrder(), Qt::AscendingOrder);
    clickHeader(d, 0);
    EXPECT_EQ(column(d, 0), texts({"c", "b", "a"}));
    EXPECT_EQ(header->sortIndicatorOrder(), Qt::DescendingOrder);

    // A long text shows whole as the cell's tooltip.
    const QModelIndex longAnswer = table(d).model()->index(2, 1);
    // The order is now c, b, a, which puts the card with the 55-character answer in row 2.
    EXPECT_EQ(longAnswer.data(Qt::ToolTipRole).toString(), QString(55, QLatin1Char('x')));

    // Tab leaves the table at once; Enter on a row opens its card as a double click.
    EXPECT_FALSE(table(d).tabKeyNavigation());
    // Keyboard focus needs an active window, so the test waits for activation before it sets the
    // focus and presses a key.
    d.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&d));
    table(d).setFocus(Qt::TabFocusReason);
    table(d).setCurrentIndex(table(d).model()->index(1, 0));
    QTest::keyClick(&table(d), Qt::Key_Return);
    auto* entered = fx.open<ModifyCardDialog>();
    ASSERT_NE(entered, nullptr);
    EXPECT_TRUE(d.isVisible());  // Enter pressed no OK
    EXPECT_EQ(control<QLineEdit>(*entered, modifyCardDialog::cardId)->text(), QStringLiteral("7"));
    // The first modify window must be gone before the double click, or the next lookup could find
    // it instead of a new one.
    entered->close();
    EditingUi::settle();

    // Double-click on the row of "b" (card 7): the modify window shows it.
    const QModelIndex b = table(d).model()->index(1, 0);
    const QRect cell = table(d).visualRect(b);
    // The single click comes first because the view reports a double click only on the index that
    // was pressed before.
    QTest::mouseClick(table(d).viewport(), Qt::LeftButton, {}, cell.center());
    QTest::mouseDClick(table(d).viewport(), Qt::LeftButton, {}, cell.center());
    auto* modify = fx.open<ModifyCardDialog>();
    ASSERT_NE(modify, nullptr);
    EXPECT_EQ(control<QLineEdit>(*modify, modifyCardDialog::question)->text(), QStringLiteral("b"));
    EXPECT_EQ(control<QLineEdit>(*modify, modifyCardDialog::cardId)->text(), QStringLiteral("7"));
    modify->close();
}

TEST_F(OverviewDialogTest, TheFilterShowsTheCardsHoldingTheTextAndSaysHowMany) {
    // The literals are split after \x9f because the following "e" would otherwise be read as
    // another hex digit.
    auto cards = listOf(fx.state.store, fx.state.store.allCards,
                        {{"dog", "Hund", "Tiere"}, {"Stra\xc3\x9f" "e", "street"}, {"cat", "Katze", "Tiere"},
                         {"cow", "Kuh"}});
    cards[2]->id = 9;
    OverviewDialog& d = openDialog();
    QAbstractItemModelTester tester(table(d).model(),
                                    QAbstractItemModelTester::FailureReportingMode::Fatal);
    auto* field = control<QLineEdit>(d, overviewDialog::filter);
    auto* count = control<QLabel>(d, overviewDialog::shownCount);
    EXPECT_EQ(count->text(), QStringLiteral("4 of 4 cards"));
    struct Step {
        const char* typed;  // UTF-8
        QStringList questions;
        const char* count;
    };
    // The steps run in order on one window, so the empty text must bring back all cards after a
    // filter that matched none. "TIERE" finds the lesson "Tiere" regardless of case, "strasse"
    // matches a question spelled with a sharp s, and "k" finds cat and cow through their answers
    // Katze and Kuh.
    const Step steps[] = {
        {"TIERE", texts({"dog", "cat"}), "2 of 4 cards"},
        {"strasse", texts({"Stra\xc3\x9f" "e"}), "1 of 4 cards"},
        {"\xe2\x82\xac", {}, "0 of 4 cards"},  // in no card
        {"", texts({"dog", "Stra\xc3\x9f" "e", "cat", "cow"}), "4 of 4 cards"},
        {"k", texts({"cat", "cow"}), "2 of 4 cards"},
    };
    for (const Step& s : steps) {
        field->setText(QString::fromUtf8(s.typed));
        EXPECT_EQ(column(d, 0), s.questions) << s.typed;
        EXPECT_EQ(count->text(), QString::fromLatin1(s.count)) << s.typed;
    }
    // A sort keeps the filter; the shown row opens its own card.
    clickHeader(d, 0);
    // The text "k" is still in the field, so the sort shows the same two cards and the count is
    // unchanged.
    EXPECT_EQ(column(d, 0), texts({"cat", "cow"}));
    EXPECT_EQ(count->text(), QStringLiteral("2 of 4 cards"));
    // The new card matches "k" too: after the refresh 3 of now 5 cards are shown, with the filter
    // still applied.
    fx.state.store.addNewCard(fx.state.store.allCards, "kiwi", "Kiwi", "-", "-");
    pressButton(d, overviewDialog::refresh);
    EXPECT_EQ(column(d, 0), texts({"cat", "cow", "kiwi"}));
    EXPECT_EQ(count->text(), QStringLiteral("3 of 5 cards"));
    d.show();
    // Row 0 of the filtered table is "cat", the card given id 9, which the modify window must
    // show.
    const QRect cell = table(d).visualRect(table(d).model()->index(0, 0));
    QTest::mouseClick(table(d).viewport(), Qt::LeftButton, {}, cell.center());
    QTest::mouseDClick(table(d).viewport(), Qt::LeftButton, {}, cell.center());
    auto* modify = fx.open<ModifyCardDialog>();
    ASSERT_NE(modify, nullptr);
    EXPECT_EQ(control<QLineEdit>(*modify, modifyCardDialog::cardId)->text(), QStringLiteral("9"));
    modify->close();
}

}  // namespace
}  // namespace glossik
