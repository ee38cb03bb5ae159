#pragma once

#include <QDialog>
#include <QListWidget>

#include "ui/qt_ui_context.h"

namespace glossik {

// "Choose a lesson...": the lessons of the list, several selectable; OK fills the
// lesson selection. Modeless; several may be open; deletes itself when closed.
class LessonDialog final : public QDialog {
    Q_OBJECT

public:
    explicit LessonDialog(UiContext& ui);
    void accept() override;
    void done(int result) override;

private:
    UiContext ui_;
    QListWidget* lessons_ = nullptr;
};

// Opens the modeless lesson choice.
void openLessonDialog(UiContext& ui);

}  // namespace glossik
