// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPointer>
#include <QWidget>

#include "exam/exam_prompts.h"
#include "ui/qt_modal_runner.h"
#include "ui/qt_text_codec.h"
#include "ui/qt_ui_context.h"

namespace glossik {

// The two modal questions of an examination as dialogs 104 and 136; "Is your
// answer right?" stands over the examination window it is made for.
class QtExamPrompts final : public ExamPrompts {
public:
    QtExamPrompts(ModalRunner& modal, const TextCodec& codec, Messages& messages, QWidget* parent)
        : modal_(modal), codec_(codec), messages_(messages), parent_(parent) {}
    // Makes the prompts of each examination window.
    static MakeExamPrompts maker(ModalRunner& modal, const TextCodec& codec, Messages& messages);

    AnswerDecision askAnswerRight(const Card& card, std::string_view typedAnswer) override;
    KnownWordChoice askKnownWord(const Card& card) override;

private:
    ModalRunner& modal_;
    const TextCodec& codec_;
    Messages& messages_;
    QPointer<QWidget> parent_;
};

}  // namespace glossik
