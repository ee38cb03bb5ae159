#include "dialogs/level_dialog.h"

namespace glossik {

// PLACEHOLDER: replaced by the real dialog.
void runLevelDialog(UiContext&) {}

}  // namespace glossik
