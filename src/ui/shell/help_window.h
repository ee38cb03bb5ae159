// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ui/qt_control.h"
#include "ui/qt_modeless.h"

namespace glossik {

// The short help that F1 opens: how the program is used, beside the main window.
// Modeless; one at a time; deletes itself when closed.
class HelpWindow final : public ModelessDialog {
    Q_OBJECT
public:
    static constexpr Control helpText{1100, "helpText"};
    static constexpr Control closeButton{2, "closeButton"};

    explicit HelpWindow(QWidget* parent);
};

// Opens the help window, or brings the open one forward.
void openHelpWindow(QWidget* mainWindow);

}  // namespace glossik
