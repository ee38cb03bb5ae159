#pragma once

#include "shell/qt_ui_context.h"

namespace glossik {

// Opens the examination that the menu command starts (the nine variants).
void launchExam(UiContext& ui, int command);

}  // namespace glossik
