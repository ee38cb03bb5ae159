#include "dialogs/modify_card_dialog.h"

namespace glossik {

// PLACEHOLDER: replaced by the real dialog.
void openModifyCardDialog(UiContext&) {}

}  // namespace glossik
