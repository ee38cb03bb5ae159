#include "dialogs/print_dialog.h"

namespace glossik {

// PLACEHOLDER: replaced by the real dialog.
void printCards(UiContext&) {}

}  // namespace glossik
