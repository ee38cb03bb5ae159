#pragma once

#include "ui/qt_modeless.h"

namespace glossik {

// The short help that F1 opens: how the program is used, beside the main window.
// Modeless; one at a time; deletes itself when closed.
class HelpWindow final : public ModelessDialog {
    Q_OBJECT
public:
    static constexpr int textNumber = 1100;  // the help text's control number
    static constexpr int closeNumber = 2;

    explicit HelpWindow(QWidget* parent);
};

// Opens the help window, or brings the open one forward.
void openHelpWindow(QWidget* mainWindow);

}  // namespace glossik
