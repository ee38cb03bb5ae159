// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/editing/lesson_dialog.h"

#include <algorithm>
#include <string>
#include <utility>

#include <QHBoxLayout>
#include <QFocusEvent>
#include <QItemSelectionModel>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "editing/lesson_choice.h"
#include "ui/qt_editing_widgets.h"
#include "ui/qt_dialog_units.h"

namespace glossik {
namespace {

// Measuring each of many rows is what makes a long list slow to show: beyond a few
// thousand lessons every cell takes the size of the widest of the longest texts,
// and the window is drawn once the first columns are laid out, the rest following
// in the background.
void fitManyLessons(QListView& view, const LessonListModel& shown) {
    // With 2000 rows or fewer the view keeps its own layout and measures by itself. With 2001 the
    // code below sets one cell size for all rows, taken from at most 1000 measured ones.
    constexpr int measuredAlways = 2000;
    constexpr int measuredAtMost = 1000;
    const int rows = shown.rowCount();
    if (rows <= measuredAlways) return;
    // A text has no more characters than bytes: most rows are passed by their size.
    const auto mayReach = [&](int row, qsizetype length) {
        return static_cast<qsizetype>(shown.lesson(row).text.size()) >= length;
    };
    qsizetype longest = 0;
    // Asking for longest + 1 passes by the rows that could at best equal the maximum, so the
    // characters are counted only where they may raise it. With a longest of 12, a row of 12 bytes
    // is skipped and one of 13 bytes is counted.
    for (int row = 0; row < rows; ++row)
        if (mayReach(row, longest + 1)) longest = std::max(longest, shown.shownLength(row));
    QSize cell;
    int measured = 0;
    // Texts with equally many characters can still differ in width, so the rows of the longest
    // length are measured one after the other, and the cell grows to the largest width and height
    // met. The limit keeps this short when very many rows share that length.
    for (int row = 0; row < rows && measured < measuredAtMost; ++row) {
        // Here the bound is longest itself, since a tie is what is wanted now. The byte test comes
        // first because it is cheaper than counting characters.
        if (!mayReach(row, longest) || shown.shownLength(row) != longest) continue;
        cell = cell.expandedTo(view.sizeHintForIndex(shown.index(row, 0)));
        ++measured;
    }
    view.setUniformItemSizes(true);
    // The cell has a real size by now: at least one row has the longest length, so the loop has
    // measured at least once.
    view.setGridSize(cell);
    view.setLayoutMode(QListView::Batched);
    // A list of 25000 lessons is thus laid out in three rounds, of 10000, 10000 and 5000 rows.
    view.setBatchSize(10000);
}

}  // namespace

LessonListModel::LessonListModel(std::vector<ListedLesson> lessons, const TextCodec& codec,
                                 QObject* parent)
    : QAbstractListModel(parent), lessons_(std::move(lessons)), codec_(codec) {}

// The lessons are a flat list: only the root has rows, and a valid parent, being a lesson itself,
// has none.
int LessonListModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(lessons_.size());
}

QVariant LessonListModel::data(const QModelIndex& index, int role) const {
    // lesson() does not check its row, so an index of another model or one past the end must be
    // turned away before it is called.
    if (!checkIndex(index, CheckIndexOption::IndexIsValid) || role != Qt::DisplayRole) return {};
    return codec_.toUnicode(lesson(index.row()).text);
}

// Works on the bytes alone, so that fitManyLessons can ask for many rows without building a string
// for them. For "für" the result is 3 in either encoding: the text has 3 bytes in Windows-1252 and
// 4 in UTF-8, where the second byte of the ü is not counted.
qsizetype LessonListModel::shownLength(int row) const {
    const std::string_view bytes = lesson(row).text;
    if (codec_.encoding() == TextEncoding::windows1252) return static_cast<qsizetype>(bytes.size());
    // A UTF-8 character is one lead byte and its continuation bytes.
    return std::count_if(bytes.begin(), bytes.end(),
                         [](char b) { return (static_cast<unsigned char>(b) & 0xC0) != 0x80; });
}

LessonDialog::LessonDialog(UiContext& ui) : ModelessDialog(ui.mainWindow, titleBarFlags), ui_(ui) {
    setWindowTitle(tr("Choose a lesson..."));
    setFixedSize(dialogUnitsToPixels(*this, 232, 151));

    const auto [ok, cancel] = okCancelButtons(*this);
    auto* intro =
        new QLabel(tr("&Please choose a lesson:\n(Use Shift and Ctrl to select more than one "
                      "lesson)"),
                   this);

    // The rows hold the lessons as they are listed now, and nothing in this class refills them
    // while the dialog stays open. For that reason a row number has a meaning only within this
    // model; accept hands on the texts.
    shown_ = new LessonListModel(listLessons(ui_.state.store.allCards, ui_.codec.encoding()),
                                 ui_.codec, this);

    lessons_ = new QListView(this);
    nameControl(*lessons_, lessonDialog::lessons);
    intro->setBuddy(lessons_);
    lessons_->setAccessibleName(tr("Lessons"));
    lessons_->setViewMode(QListView::ListMode);
    lessons_->setFlow(QListView::TopToBottom);
    lessons_->setWrapping(true);
    lessons_->setResizeMode(QListView::Adjust);
    lessons_->setSelectionMode(QAbstractItemView::ExtendedSelection);
    lessons_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // setModel also gives the view a new selection model, so choosing the old rows, setting the
    // current one and connecting selectionChanged must all come after it. fitManyLessons needs it
    // too, as it asks the view to measure the model's rows.
    lessons_->setModel(shown_);
    fitManyLessons(*lessons_, *shown_);
    lessons_->installEventFilter(this);
    // The last choice, chosen again.
    const auto chosenBefore = previousChoice(shown_->lessons(), ui_.state.store.lessonSelection);
    // Gathered first and applied in one call, so that a large earlier choice makes one selection
    // change instead of one for every row.
    QItemSelection chosen;
    for (const std::size_t row : chosenBefore) {
        const QModelIndex index = shown_->index(static_cast<int>(row), 0);
        chosen.select(index, index);
    }
    lessons_->selectionModel()->select(chosen, QItemSelectionModel::Select);
    if (!chosenBefore.empty()) {
        const QModelIndex first = shown_->index(static_cast<int>(chosenBefore.front()), 0);
        // NoUpdate moves only the current row. The view's own setCurrentIndex would select that
        // row alone and drop the others chosen above.
        lessons_->selectionModel()->setCurrentIndex(first, QItemSelectionModel::NoUpdate);
        lessons_->scrollTo(first);
    }

    systematicNote_ = new QLabel(this);
    nameControl(*systematicNote_, lessonDialog::systematicNote);
    systematicNote_->setWordWrap(true);
    // Room for the note from the start, so the list keeps its size when it comes.
    systematicNote_->setMinimumHeight(2 * systematicNote_->fontMetrics().lineSpacing());
    // The earlier choice was selected before the connection below exists, so its note has to be
    // worked out once by hand.
    showSystematicNote();
    connect(lessons_->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &LessonDialog::showSystematicNote);

    auto* buttons = new QVBoxLayout;
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    buttons->addStretch();
    auto* left = new QVBoxLayout;
    left->addWidget(intro);
    left->addWidget(lessons_, 1);
    left->addWidget(systematicNote_);
    auto* layout = new QHBoxLayout(this);
    layout->addLayout(left, 1);
    layout->addLayout(buttons);
    setTabOrder(ok, cancel);
    setTabOrder(cancel, lessons_);
}

// Reached by the keyboard with nothing chosen, the list chooses the lesson it marks:
// with a single lesson no arrow key could choose it otherwise.
bool LessonDialog::eventFilter(QObject* watched, QEvent* event) {
    // The event type is tested before the cast, which holds only for focus events. Focus gained by
    // the mouse is left alone, as the click does its own selecting, and an existing selection is
    // never changed here.
    if (watched == lessons_ && event->type() == QEvent::FocusIn &&
        static_cast<QFocusEvent*>(event)->reason() != Qt::MouseFocusReason &&
        !lessons_->selectionModel()->hasSelection() && shown_->rowCount() > 0) {
        const QModelIndex current = lessons_->currentIndex();
        // The first row stands in when there is no current one; it exists because rowCount was
        // found above 0.
        lessons_->selectionModel()->setCurrentIndex(
            current.isValid() ? current : shown_->index(0, 0), QItemSelectionModel::Select);
    }
    return ModelessDialog::eventFilter(watched, event);
}

// Adds up the cards of the selected rows anew at every selection change, so there is no running
// count to keep in step. Lessons of 3 and 4 cards give 7.
void LessonDialog::showSystematicNote() {
    int cards = 0;
    for (const QModelIndex& index : lessons_->selectionModel()->selectedIndexes())
        cards += shown_->lesson(index.row()).cards;
    // The limit itself still counts as too few. A sum of 0, as when nothing is selected, clears
    // the text, but the label keeps its reserved height.
    systematicNote_->setText(
        cards > 0 && cards <= tooFewForSystematicLesson
            ? tr("Lesson - Systematic Examination needs more than %1 cards: the chosen lessons "
                 "have %2.")
                  .arg(tooFewForSystematicLesson)
                  .arg(cards)
            : QString());
}

void LessonDialog::accept() {
    std::vector<int> rows;
    for (const QModelIndex& index : lessons_->selectionModel()->selectedIndexes())
        rows.push_back(index.row());
    // selectedIndexes follows the way the selection was made, not the list: rows picked as 7, 2, 5
    // are handed on as 2, 5, 7.
    std::sort(rows.begin(), rows.end());
    std::vector<std::string> chosen;
    for (const int row : rows) chosen.push_back(shown_->lesson(row).text);
    // If chooseLessons returns false the dialog stays open, so that another choice can be made.
    if (chooseLessons(ui_.state.store, chosen, ui_.messages, ui_.state.commands)) QDialog::accept();
}

void openLessonDialog(UiContext& ui) {
    auto* dialog = new LessonDialog(ui);
    dialog->show();
}

}  // namespace glossik
