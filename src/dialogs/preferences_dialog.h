#pragma once

#include "shell/qt_ui_context.h"

namespace glossik {

// Runs the modal preferences dialog.
void runPreferencesDialog(UiContext& ui);

}  // namespace glossik
