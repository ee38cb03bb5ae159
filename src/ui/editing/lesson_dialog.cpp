#include "ui/editing/lesson_dialog.h"

#include <algorithm>

#include <QHBoxLayout>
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
void fitManyLessons(QListView& view, const QStringList& shown) {
    constexpr qsizetype measuredAlways = 2000;
    constexpr int measuredAtMost = 1000;
    if (shown.size() <= measuredAlways) return;
    qsizetype longest = 0;
    for (const QString& lesson : shown) longest = std::max(longest, lesson.size());
    QSize cell;
    int measured = 0;
    for (qsizetype row = 0; row < shown.size() && measured < measuredAtMost; ++row) {
        if (shown[row].size() != longest) continue;
        cell =
            cell.expandedTo(view.sizeHintForIndex(view.model()->index(static_cast<int>(row), 0)));
        ++measured;
    }
    view.setUniformItemSizes(true);
    view.setGridSize(cell);
    view.setLayoutMode(QListView::Batched);
    view.setBatchSize(10000);
}

}  // namespace

LessonDialog::LessonDialog(UiContext& ui) : ModelessDialog(ui.mainWindow, titleBarFlags), ui_(ui) {
    setWindowTitle(tr("Choose a lesson..."));
    setFixedSize(dialogUnitsToPixels(*this, 232, 151));

    const auto [ok, cancel] = okCancelButtons(*this);
    auto* intro =
        new QLabel(tr("&Please choose a lesson:\n(Use Shift and Ctrl to select more than one "
                      "lesson)"),
                   this);

    lessonBytes_ = listLessons(ui_.state.store.allCards, ui_.codec.encoding());
    QStringList shown;
    shown.reserve(static_cast<qsizetype>(lessonBytes_.size()));
    for (const std::string& lesson : lessonBytes_) shown.append(ui_.codec.toUnicode(lesson));
    shown_ = new QStringListModel(shown, this);

    lessons_ = new QListView(this);
    lessons_->setObjectName(QString::number(lessonDialog::lessons));
    intro->setBuddy(lessons_);
    lessons_->setAccessibleName(tr("Lessons"));
    lessons_->setViewMode(QListView::ListMode);
    lessons_->setFlow(QListView::TopToBottom);
    lessons_->setWrapping(true);
    lessons_->setResizeMode(QListView::Adjust);
    lessons_->setSelectionMode(QAbstractItemView::ExtendedSelection);
    lessons_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    lessons_->setModel(shown_);
    fitManyLessons(*lessons_, shown);

    auto* buttons = new QVBoxLayout;
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    buttons->addStretch();
    auto* left = new QVBoxLayout;
    left->addWidget(intro);
    left->addWidget(lessons_, 1);
    auto* layout = new QHBoxLayout(this);
    layout->addLayout(left, 1);
    layout->addLayout(buttons);
    setTabOrder(ok, cancel);
    setTabOrder(cancel, lessons_);
}

void LessonDialog::accept() {
    std::vector<int> rows;
    for (const QModelIndex& index : lessons_->selectionModel()->selectedIndexes())
        rows.push_back(index.row());
    std::sort(rows.begin(), rows.end());
    std::vector<std::string> chosen;
    for (const int row : rows) chosen.push_back(lessonBytes_[static_cast<std::size_t>(row)]);
    if (chooseLessons(ui_.state.store, chosen, ui_.messages, ui_.state.commands)) QDialog::accept();
}

void openLessonDialog(UiContext& ui) {
    auto* dialog = new LessonDialog(ui);
    dialog->show();
}

}  // namespace glossik
