// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>

#include "ui/qt_ui_context.h"
#include "ui/qt_control.h"

class QComboBox;

namespace glossik {

namespace languagesDialog {
constexpr Control question{1001, "question"};
constexpr Control answer{1002, "answer"};
constexpr Control note{1003, "note"};
}  // namespace languagesDialog

// "Languages": the voices that speak the open list's questions and its answers, from
// the voices installed. Kept in the program's settings by the list's file, never in
// the list. Modal.
class LanguagesDialog final : public QDialog {
    Q_OBJECT
public:
    explicit LanguagesDialog(UiContext& ui);
    void accept() override;

private:
    UiContext& ui_;
    QComboBox* question_ = nullptr;
    QComboBox* answer_ = nullptr;
};

void runLanguagesDialog(UiContext& ui);

}  // namespace glossik
