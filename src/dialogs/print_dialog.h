#pragma once

#include "shell/qt_ui_context.h"

namespace glossik {

// The Print command: choice of cards, the system's print dialog, the pages.
void printCards(UiContext& ui);

}  // namespace glossik
