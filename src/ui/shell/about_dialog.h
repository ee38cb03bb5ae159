// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>

#include "ui/qt_control.h"
#include "ui/qt_ui_context.h"

namespace glossik {

// Control numbers of the about box.
namespace aboutDialog {
constexpr Control ok{1, "ok"};
}  // namespace aboutDialog

// The about box: icon, version, credits, contact and two notes; OK closes it.
class AboutDialog final : public QDialog {
    Q_OBJECT
public:
    explicit AboutDialog(QWidget* parent = nullptr);
};

// Shows the about box over the main window, modally.
void runAboutDialog(UiContext& ui);

}  // namespace glossik
