// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>
#include <QLineEdit>

#include "ui/qt_control.h"
#include "ui/qt_ui_context.h"

namespace glossik {

// Control numbers of the level choice, beside its OK and Cancel.
namespace levelDialog {
constexpr Control level{1012, "level"};
}  // namespace levelDialog

// "Choose a level": one level; OK fills the level selection. Modal.
class LevelDialog final : public QDialog {
    Q_OBJECT

public:
    explicit LevelDialog(UiContext& ui);
    void accept() override;

private:
    UiContext ui_;
    QLineEdit* level_ = nullptr;
};

// Runs the modal level choice.
void runLevelDialog(UiContext& ui);

}  // namespace glossik
