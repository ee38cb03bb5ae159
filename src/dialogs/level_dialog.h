#pragma once

#include "shell/qt_ui_context.h"

namespace glossik {

// Runs the modal level choice.
void runLevelDialog(UiContext& ui);

}  // namespace glossik
