#pragma once

#include "shell/qt_ui_context.h"

namespace glossik {

// Opens the modeless lesson choice.
void openLessonDialog(UiContext& ui);

}  // namespace glossik
