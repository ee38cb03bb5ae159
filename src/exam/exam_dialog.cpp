#include "exam/exam_dialog.h"

namespace glossik {

// PLACEHOLDER: replaced by the real dialog.
void launchExam(UiContext&) {}

}  // namespace glossik
