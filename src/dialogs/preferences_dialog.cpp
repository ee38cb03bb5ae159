#include "dialogs/preferences_dialog.h"

namespace glossik {

// PLACEHOLDER: replaced by the real dialog.
void runPreferencesDialog(UiContext&) {}

}  // namespace glossik
