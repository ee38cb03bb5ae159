#pragma once

#include "shell/qt_ui_context.h"

namespace glossik {

// Opens the modeless overview table.
void openOverviewDialog(UiContext& ui);

}  // namespace glossik
