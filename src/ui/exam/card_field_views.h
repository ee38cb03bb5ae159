// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLineEdit>

#include "exam/exam_session.h"
#include "ui/qt_text_codec.h"

namespace glossik {

// The fields of the card asked, as every examination window shows them.
struct CardFieldViews {
    QLineEdit* question;
    QLineEdit* id;
    QLineEdit* level;
    QLineEdit* info;
    QLineEdit* lesson;

    // Long texts show from their start.
    void show(const ExamFields& fields, const TextCodec& codec) const;
};

}  // namespace glossik
