#include "dialogs/overview_dialog.h"

namespace glossik {

// PLACEHOLDER: replaced by the real dialog.
void openOverviewDialog(UiContext&) {}

}  // namespace glossik
