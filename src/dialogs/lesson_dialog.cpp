#include "dialogs/lesson_dialog.h"

namespace glossik {

// PLACEHOLDER: replaced by the real dialog.
void openLessonDialog(UiContext&) {}

}  // namespace glossik
