#pragma once

#include <QDialog>
#include <QListView>
#include <QStringListModel>
#include <string>
#include <vector>

#include "ui/qt_modeless.h"
#include "ui/qt_ui_context.h"

namespace glossik {

// Control numbers of the lesson choice, beside its OK and Cancel.
namespace lessonDialog {
constexpr int lessons = 1046;
}  // namespace lessonDialog

// "Choose a lesson...": the lessons of the list, several selectable; OK fills the
// lesson selection. Modeless; several may be open; deletes itself when closed.
class LessonDialog final : public ModelessDialog {
    Q_OBJECT

public:
    explicit LessonDialog(UiContext& ui);
    void accept() override;

private:
    UiContext ui_;
    // The lessons' own bytes by row, so the choice does not depend on how the text
    // was shown; the view shows them through a plain string model, which fills in
    // one step however many lessons there are.
    std::vector<std::string> lessonBytes_;
    QStringListModel* shown_ = nullptr;
    QListView* lessons_ = nullptr;
};

// Opens the modeless lesson choice.
void openLessonDialog(UiContext& ui);

}  // namespace glossik
