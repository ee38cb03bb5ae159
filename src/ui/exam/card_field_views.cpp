// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/exam/card_field_views.h"

namespace glossik {

// Fills an examination window's edits with the decoded card fields; setText leaves the cursor at
// the end, so the longer fields are moved back to their start.
void CardFieldViews::show(const ExamFields& fields, const TextCodec& codec) const {
    question->setText(codec.toUnicode(fields.question));
    id->setText(codec.toUnicode(fields.id));
    level->setText(codec.toUnicode(fields.level));
    info->setText(codec.toUnicode(fields.info));
    lesson->setText(codec.toUnicode(fields.lesson));
    for (QLineEdit* e : {question, info, lesson}) e->setCursorPosition(0);
}

}  // namespace glossik
