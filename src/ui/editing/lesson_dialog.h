// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAbstractListModel>
#include <QDialog>
#include <QLabel>
#include <QListView>
#include <vector>

#include "editing/lesson_choice.h"
#include "ui/qt_control.h"
#include "ui/qt_modeless.h"
#include "ui/qt_text_codec.h"
#include "ui/qt_ui_context.h"

namespace glossik {

// Control numbers of the lesson choice, beside its OK and Cancel.
namespace lessonDialog {
constexpr Control lessons{1046, "lessons"};
constexpr Control systematicNote{1047, "systematicNote"};
}  // namespace lessonDialog

// The lessons' own bytes by row, so the choice does not depend on how a text was
// shown. A row becomes characters only when the view asks for it: a list may hold
// a million lessons, and the view draws a few dozen of them.
class LessonListModel final : public QAbstractListModel {
    Q_OBJECT

public:
    LessonListModel(std::vector<ListedLesson> lessons, const TextCodec& codec, QObject* parent);
    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    const ListedLesson& lesson(int row) const { return lessons_[static_cast<std::size_t>(row)]; }
    const std::vector<ListedLesson>& lessons() const { return lessons_; }
    // The characters the row shows, without making them.
    qsizetype shownLength(int row) const;

private:
    std::vector<ListedLesson> lessons_;
    TextCodec codec_;
};

// "Choose a lesson...": the lessons of the list, several selectable, the last
// choice chosen again; OK fills the lesson selection. A note says when the chosen
// lessons are too few cards for the systematic examination. Modeless; several may
// be open; deletes itself when closed.
class LessonDialog final : public ModelessDialog {
    Q_OBJECT

public:
    explicit LessonDialog(UiContext& ui);
    void accept() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void showSystematicNote();

    UiContext ui_;
    LessonListModel* shown_ = nullptr;
    QListView* lessons_ = nullptr;
    QLabel* systematicNote_ = nullptr;
};

// Opens the modeless lesson choice.
void openLessonDialog(UiContext& ui);

}  // namespace glossik
