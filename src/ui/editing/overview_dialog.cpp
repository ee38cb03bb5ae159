// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/editing/overview_dialog.h"

#include <algorithm>
#include <string_view>
#include <unordered_set>

#include <QAction>
#include <QEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QScrollBar>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

#include "ui/editing/modify_card_dialog.h"
#include "ui/qt_editing_widgets.h"
#include "ui/qt_dialog_units.h"
#include "ui/qt_texts.h"
#include "ui/qt_window_place.h"

namespace glossik {
namespace {

// Shows the cards of the list in a table that can be sorted and filtered, and opens a chosen card
// for changing. The model holds a snapshot of the cards and, apart from it, the numbers of the
// snapshot rows on show; filtering replaces only those numbers. A refresh and a header click both
// send a new snapshot through showSnapshot, which drops the old filter, resets the model and
// applies the typed text again; the columns are fitted after that. Rows the view speaks of count
// shown rows, so they must pass through snapshotRow before the snapshot is asked.
std::vector<int> everyRow(const OverviewSnapshot& snapshot) {
    std::vector<int> all(static_cast<std::size_t>(snapshot.rowCount()));
    for (std::size_t r = 0; r < all.size(); ++r) all[r] = static_cast<int>(r);
    return all;
}

bool numberColumn(int column) {
    return column == static_cast<int>(OverviewColumn::id) ||
           column == static_cast<int>(OverviewColumn::level);
}

// Texts read from the left, numbers line up on their last digit.
Qt::Alignment columnAlignment(int column) {
    return (numberColumn(column) ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter;
}

}  // namespace

// Painted from back to front: the card covers the shadow except for two pixels at the right and at
// the bottom.
QPixmap overviewRowSymbol() {
    QPixmap pixmap(16, 16);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing, false);
    // A card seen slightly from the side: a shadow, the card, a title band, two lines.
    p.fillRect(QRect(3, 4, 12, 10), QColor(0x80, 0x80, 0x80));
    p.fillRect(QRect(1, 2, 12, 10), QColor(0xff, 0xfb, 0xe8));
    p.setPen(QColor(0x40, 0x40, 0x40));
    // An outline drawn with a one-pixel pen covers one pixel more than the size given, so 11 by 9
    // frames the card of 12 by 10.
    p.drawRect(QRect(1, 2, 11, 9));
    p.fillRect(QRect(2, 3, 10, 2), QColor(0x2a, 0x6f, 0xc9));
    p.setPen(QColor(0xa0, 0x30, 0x30));
    p.drawLine(3, 7, 10, 7);
    p.setPen(QColor(0x70, 0x70, 0x70));
    p.drawLine(3, 9, 8, 9);
    return pixmap;
}

// The row numbers in shown_ mean nothing without their snapshot, so both are replaced within one
// model reset and the view cannot ask in between.
void OverviewModel::reset(OverviewSnapshot snapshot) {
    beginResetModel();
    snapshot_ = std::move(snapshot);
    shown_ = everyRow(snapshot_);
    endResetModel();
}

void OverviewModel::showAllRows() {
    showRows(everyRow(snapshot_));
}

// The numbers must be rows of the present snapshot, because they are handed on to it as they are.
// The model reset makes the view drop its current row and selection, so a caller that wants to
// keep them has to put them back, as OverviewDialog::refresh does with the current row.
void OverviewModel::showRows(std::vector<int> rows) {
    beginResetModel();
    shown_ = std::move(rows);
    endResetModel();
}

// The place must be below rowCount(); it is not checked here. With shown_ holding 4, 7 and 9,
// place 1 gives snapshot row 7.
int OverviewModel::snapshotRow(int shownRow) const {
    return shown_[static_cast<std::size_t>(shownRow)];
}

// Rows have no children in a table, so any valid parent has none.
int OverviewModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(shown_.size());
}

int OverviewModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : overviewColumnCount;
}

QVariant OverviewModel::data(const QModelIndex& index, int role) const {
    // Lets through only indexes of this model that lie within its rows and columns, which is what
    // snapshotRow needs.
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const int row = snapshotRow(index.row());
    const int column = index.column();
    switch (role) {
        case Qt::DisplayRole:
            switch (static_cast<OverviewColumn>(column)) {
                case OverviewColumn::question:
                    return codec_.toUnicode(snapshot_.question(row));
                case OverviewColumn::answer:
                    return codec_.toUnicode(snapshot_.answer(row));
                case OverviewColumn::info:
                    return codec_.toUnicode(snapshot_.info(row));
                case OverviewColumn::lesson:
                    return codec_.toUnicode(snapshot_.lesson(row));
                case OverviewColumn::id:
                    return QString::number(snapshot_.id(row));
                case OverviewColumn::level:
                    return QString::number(snapshot_.level(row));
            }
            return {};
        case Qt::ToolTipRole:
            // A text longer than its column shows whole where the pointer rests.
            if (column <= static_cast<int>(OverviewColumn::lesson))
                return data(index, Qt::DisplayRole);
            return {};
        case Qt::TextAlignmentRole:
            return QVariant::fromValue(columnAlignment(column));
        case Qt::DecorationRole:
            if (column != 0) return {};
            // data() is const, hence the mutable symbol_; the drawn pixmap is kept and shared by
            // all rows.
            if (symbol_.isNull()) symbol_ = overviewRowSymbol();
            return symbol_;
        default:
            return {};
    }
}

// Headers take the same alignment as the cells below them, so a number column has its title on the
// right too.
QVariant OverviewModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || section < 0 || section >= overviewColumnCount) return {};
    if (role == Qt::DisplayRole) return translatedText(overviewHeaderText(section));
    if (role == Qt::TextAlignmentRole) return QVariant::fromValue(columnAlignment(section));
    return {};
}

OverviewDialog::OverviewDialog(UiContext& ui)
    : ModelessDialog(ui.mainWindow, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                                        Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint),
      ui_(ui) {
    setWindowTitle(tr("Contents of your vocabulary list:"));
    setSizeGripEnabled(true);

    auto* ok = namedButton(*this, overviewDialog::ok, tr("&OK"));
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    auto* refreshButton = namedButton(*this, overviewDialog::refresh, tr("&Refresh List"));
    refreshButton->setAutoDefault(false);
    connect(refreshButton, &QPushButton::clicked, this, &OverviewDialog::refresh);
    auto* intro =
        new QLabel(tr("Here you can see an overview over your cards. Click on a column to "
                      "sort the list."),
                   this);

    auto* filterLabel = new QLabel(tr("&Find:"), this);
    filterField_ = new QLineEdit(this);
    nameControl(*filterField_, overviewDialog::filter);
    filterField_->setToolTip(tr("Shows the cards whose question, answer, lesson or information "
                                "holds the text, in small or capital letters"));
    filterLabel->setBuddy(filterField_);
    shownCount_ = new QLabel(this);
    nameControl(*shownCount_, overviewDialog::shownCount);
    connect(filterField_, &QLineEdit::textChanged, this, &OverviewDialog::applyFilter);

    model_ = new OverviewModel(ui_.codec, this);
    table_ = new QTableView(this);
    nameControl(*table_, overviewDialog::table);
    table_->setModel(model_);
    intro->setBuddy(table_);
    table_->setAccessibleName(tr("Cards"));
    table_->setSelectionMode(QAbstractItemView::SingleSelection);
    table_->setSelectionBehavior(QAbstractItemView::SelectRows);
    table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Tab goes on to the next control; the arrows move within the table.
    table_->setTabKeyNavigation(false);
    table_->setShowGrid(false);
    table_->setWordWrap(false);
    table_->setIconSize(QSize(16, 16));
    table_->verticalHeader()->hide();
    table_->verticalHeader()->setDefaultSectionSize(table_->fontMetrics().height() + 4);
    QHeaderView* header = table_->horizontalHeader();
    header->setSectionsClickable(true);
    header->setHighlightSections(false);
    header->setStretchLastSection(false);
    // These are only the starting widths; fitColumnsToHeaders widens the columns whose header or
    // cells need more.
    for (int c = 0; c < overviewColumnCount; ++c) table_->setColumnWidth(c, overviewColumnWidth(c));
    header->setSortIndicatorShown(false);  // until the first sort
    // The filter watches two objects: the viewport for its changes of size and the table itself
    // for the Enter key.
    table_->viewport()->installEventFilter(this);
    table_->installEventFilter(this);
    connect(header, &QHeaderView::sectionClicked, this, &OverviewDialog::headerClicked);
    connect(table_, &QTableView::doubleClicked, this, &OverviewDialog::rowActivated);
    // The keyboard's way to what a header click does: the table's context menu (the
    // menu key) sorts by each column that has a key.
    table_->setContextMenuPolicy(Qt::ActionsContextMenu);
    for (int c = 0; c < overviewColumnCount; ++c) {
        // A column without a sort key gets no entry in the menu.
        if (!overviewSortKey(c)) continue;
        auto* sortBy =
            new QAction(tr("Sort by %1").arg(translatedText(overviewHeaderText(c))), table_);
        // The column number is captured by value, since the loop variable is gone when the action
        // is triggered.
        connect(sortBy, &QAction::triggered, this, [this, c] { headerClicked(c); });
        table_->addAction(sortBy);
    }
    // The table takes what the window grows by; the text columns share the width.
    table_->setMinimumSize(dialogUnitsToPixels(*this, 200, 80));
    header->setSectionResizeMode(QHeaderView::Interactive);
    header->setStretchLastSection(false);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(refreshButton);
    buttons->addWidget(ok);
    buttons->addStretch();
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(buttons);
    layout->addWidget(intro);
    auto* find = new QHBoxLayout;
    find->addWidget(filterLabel);
    find->addWidget(filterField_, 1);
    find->addWidget(shownCount_);
    layout->addLayout(find);
    layout->addWidget(table_, 1);
    setTabOrder(ok, filterField_);
    setTabOrder(filterField_, table_);
    setTabOrder(table_, refreshButton);
    resize(dialogUnitsToPixels(*this, 427, 255));

    // This comes last because it fills the widgets made above and sets minimumWidths_, whose sum
    // shareWidth divides by.
    refresh();
}

bool OverviewDialog::eventFilter(QObject* watched, QEvent* event) {
    // Enter opens the row's card as a double click does, rather than pressing OK.
    if (watched == table_ && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        // Without a current row there is no card to open, and the key goes on its usual way.
        if ((key == Qt::Key_Return || key == Qt::Key_Enter) && table_->currentIndex().isValid()) {
            rowActivated(table_->currentIndex());
            return true;
        }
    }
    // The viewport's own size, not the window's: the layout sets it after the window's
    // resize, and the first showing sets it without one.
    if (watched == table_->viewport() && event->type() == QEvent::Resize) shareWidth();
    return ModelessDialog::eventFilter(watched, event);
}

// Works out the least width of each column and widens those that are narrower. The least widths
// are stored even for columns that are wide enough, because shareWidth uses them as shares. Both
// the headers and the shown rows count, so this has to run after the rows or the sort indicator
// change.
void OverviewDialog::fitColumnsToHeaders() {
    QHeaderView* header = table_->horizontalHeader();
    bool grew = false;
    for (int c = 0; c < overviewColumnCount; ++c) {
        const auto at = static_cast<std::size_t>(c);
        minimumWidths_[at] = std::max(overviewColumnWidth(c), header->sectionSizeHint(c));
        // Lessons and numbers are short: their column takes the widest of them whole.
        if (c == static_cast<int>(OverviewColumn::lesson) ||
            c == static_cast<int>(OverviewColumn::id))
            minimumWidths_[at] = std::max(minimumWidths_[at], widestCellWidth(c));
        if (table_->columnWidth(c) >= minimumWidths_[at]) continue;
        table_->setColumnWidth(c, minimumWidths_[at]);
        grew = true;
    }
    // Widths the user dragged stay as they are while every header fits.
    if (grew) shareWidth();
}

// Works in two steps: the font metrics find the row with the longest text, then the view is asked
// what that one cell needs with its margins. Only the rows on show are measured. Any column other
// than the lesson is measured by the card's id.
int OverviewDialog::widestCellWidth(int column) const {
    const OverviewSnapshot& rows = model_->snapshot();
    const QFontMetrics metrics(table_->font());
    // Starting below zero lets even an empty text, which is 0 wide, name a row; widestRow stays -1
    // only when no row is shown.
    int widest = -1, widestRow = -1;
    if (column == static_cast<int>(OverviewColumn::lesson)) {
        // Many cards share few lessons: each distinct one is measured once.
        std::unordered_set<std::string_view> seen;
        for (int shown = 0; shown < model_->rowCount(); ++shown) {
            const int r = model_->snapshotRow(shown);
            // The second part of the result is false for a lesson already in the set, whose width
            // is known.
            if (!seen.insert(rows.lesson(r)).second) continue;
            const int width = metrics.horizontalAdvance(ui_.codec.toUnicode(rows.lesson(r)));
            if (width > widest) {
                widest = width;
                widestRow = shown;
            }
        }
    } else {
        for (int shown = 0; shown < model_->rowCount(); ++shown) {
            const int width =
                metrics.horizontalAdvance(QString::number(rows.id(model_->snapshotRow(shown))));
            if (width > widest) {
                widest = width;
                widestRow = shown;
            }
        }
    }
    if (widestRow < 0) return 0;
    return table_->sizeHintForIndex(model_->index(widestRow, column)).width();
}

// The last three columns keep their width, and the three text columns divide the rest in
// proportion to their least widths. With least widths of 100, 150 and 50 and a room of 600,
// designed is 300 and the columns become 200, 300 and 100. With a room of 300 or less each gets
// its least width, and the table may have to scroll sideways. Widths the user dragged in the text
// columns are replaced.
void OverviewDialog::shareWidth() {
    int fixed = 0;
    for (int c : {3, 4, 5}) fixed += table_->columnWidth(c);
    const int room = table_->viewport()->width() - fixed;
    int designed = 0;
    for (std::size_t c : {0U, 1U, 2U}) designed += minimumWidths_[c];
    for (int c : {0, 1, 2}) {
        const int least = minimumWidths_[static_cast<std::size_t>(c)];
        // Multiplying before dividing keeps the proportion: 600 / 450 alone would be cut to 1. The
        // division rounds down, so the columns together never exceed the room and miss at most 2
        // pixels of it.
        table_->setColumnWidth(c, room <= designed ? least : least * room / designed);
    }
}

// Serves the double click and the Enter key. The card is passed on by its id, since a row number
// holds only for the present order and filter.
void OverviewDialog::rowActivated(const QModelIndex& index) {
    if (!index.isValid()) return;
    openModifyCardDialog(ui_, model_->snapshot().id(model_->snapshotRow(index.row())));
}

// Position and scroll value are read before the new snapshot comes in, because the model reset
// loses the current row. What is kept is the place in the table and not the card: if a card above
// is deleted, the next card moves into that place.
void OverviewDialog::refresh() {
    // The row the user stands on and the part of the table in view stay where they were.
    const int row = table_->currentIndex().row();
    const int scrolled = table_->verticalScrollBar()->value();
    showSnapshot(OverviewSnapshot(ui_.state.store.allCards));
    // The row is -1 if none was current, and it may lie past the end after cards were deleted or
    // filtered out; then no row is made current.
    if (row >= 0 && row < model_->rowCount())
        table_->setCurrentIndex(model_->index(row, 0));
    // Set after the current row, because making a row current can scroll the table to it.
    table_->verticalScrollBar()->setValue(scrolled);
    fitColumnsToHeaders();
}

// The filter was built from the old snapshot and has to go first; applyFilter would otherwise go
// on using it and give row numbers that belong to the old rows.
void OverviewDialog::showSnapshot(OverviewSnapshot snapshot) {
    filter_.reset();
    model_->reset(std::move(snapshot));
    applyFilter();
}

void OverviewDialog::applyFilter() {
    const int all = model_->snapshot().rowCount();
    const QString typed = filterField_->text();
    if (typed.isEmpty()) {
        // If as many rows are shown as there are cards, nothing is missing, and a needless reset
        // would cost the user the current row.
        if (model_->rowCount() != all) model_->showAllRows();
    } else {
        // Built once for each snapshot and then used again for every further change of the text.
        if (!filter_) filter_.emplace(model_->snapshot(), ui_.codec.encoding());
        // A character the list's encoding cannot hold is in no card.
        const std::optional<std::string> bytes = ui_.codec.fromUnicode(typed);
        model_->showRows(bytes ? filter_->rowsHolding(*bytes) : std::vector<int>());
    }
    shownCount_->setText(tr("%1 of %2 cards").arg(model_->rowCount()).arg(all));
}

// The sort state goes into the call and is read only afterwards, so that the arrow in the header
// matches the rows on show. A negative column means that there is no sort to indicate.
void OverviewDialog::headerClicked(int column) {
    showSnapshot(overviewHeaderClicked(ui_.state.store, column, ui_.messages, sort_));
    QHeaderView* header = table_->horizontalHeader();
    header->setSortIndicatorShown(sort_.column >= 0);
    if (sort_.column >= 0)
        header->setSortIndicator(sort_.column,
                                 sort_.descending ? Qt::DescendingOrder : Qt::AscendingOrder);
    // Fitted after the indicator is set, as a header with the arrow may need more room than
    // before.
    fitColumnsToHeaders();
}

// The place is kept under the same name by which openOverviewDialog restores it; the two must stay
// alike.
void OverviewDialog::closing() {
    keepWindowPlace(*this, ui_.state, "overview");
    overviewClosed(ui_.state.commands);
}

// The place is restored after the constructor has run, because the constructor sets a size of its
// own that would replace the restored one.
void openOverviewDialog(UiContext& ui) {
    openOrRaise<OverviewDialog>(ui.mainWindow, [&ui] {
        overviewOpened(ui.state.commands);
        auto* overview = new OverviewDialog(ui);
        restoreWindowPlace(*overview, ui.state, "overview");
        return overview;
    });
}

}  // namespace glossik
