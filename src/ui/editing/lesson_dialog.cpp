#include "ui/editing/lesson_dialog.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "editing/lesson_choice.h"
#include "ui/qt_editing_widgets.h"
#include "ui/qt_dialog_units.h"

namespace glossik {
namespace {

// Each item keeps its lesson's own bytes, so the choice does not depend on how
// the text was shown.
constexpr int lessonBytesRole = Qt::UserRole;

}  // namespace

LessonDialog::LessonDialog(UiContext& ui) : QDialog(ui.mainWindow, titleBarFlags), ui_(ui) {
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Choose a lesson..."));
    setFixedSize(dialogUnitsToPixels(*this, 232, 151));

    const auto [ok, cancel] = okCancelButtons(*this);
    auto* intro = new QLabel(QStringLiteral("Please choose a lesson:\n(Use Shift and Ctrl to "
                                            "select more than one lesson)"),
                             this);

    lessons_ = new QListWidget(this);
    lessons_->setObjectName(QStringLiteral("1046"));
    lessons_->setViewMode(QListView::ListMode);
    lessons_->setFlow(QListView::TopToBottom);
    lessons_->setWrapping(true);
    lessons_->setResizeMode(QListView::Adjust);
    lessons_->setSelectionMode(QAbstractItemView::ExtendedSelection);
    for (const std::string& lesson : listLessons(ui_.state.store.allCards)) {
        auto* item = new QListWidgetItem(ui_.codec.toUnicode(lesson), lessons_);
        item->setData(lessonBytesRole,
                      QByteArray(lesson.data(), static_cast<qsizetype>(lesson.size())));
    }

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
    std::vector<std::string> chosen;
    for (int row = 0; row < lessons_->count(); ++row) {
        const QListWidgetItem* item = lessons_->item(row);
        if (!item->isSelected()) continue;
        const QByteArray bytes = item->data(lessonBytesRole).toByteArray();
        chosen.emplace_back(bytes.constData(), static_cast<std::size_t>(bytes.size()));
    }
    if (chooseLessons(ui_.state.store, chosen, ui_.messages, ui_.state.commands)) QDialog::accept();
}

void LessonDialog::done(int result) {
    QDialog::done(result);
    close();  // modeless: gone for good
}

void openLessonDialog(UiContext& ui) {
    auto* dialog = new LessonDialog(ui);
    dialog->show();
}

}  // namespace glossik
