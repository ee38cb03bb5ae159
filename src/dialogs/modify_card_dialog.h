#pragma once

#include "shell/qt_ui_context.h"

namespace glossik {

// Opens the modeless modify-card dialog.
void openModifyCardDialog(UiContext& ui);

}  // namespace glossik
