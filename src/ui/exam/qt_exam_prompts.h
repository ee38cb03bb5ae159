#pragma once

#include <QPointer>
#include <QWidget>

#include "exam/exam_prompts.h"
#include "ui/qt_modal_runner.h"
#include "ui/qt_text_codec.h"

namespace glossik {

// The two modal questions of an examination as dialogs 104 and 136.
class QtExamPrompts final : public ExamPrompts {
public:
    QtExamPrompts(ModalRunner& modal, const TextCodec& codec, Messages& messages)
        : modal_(modal), codec_(codec), messages_(messages) {}
    // The examination that is judging parents "Is your answer right?".
    void setParentWindow(QWidget* parent) { parent_ = parent; }

    int askAnswerRight(Card& card, std::string_view typedAnswer) override;
    int askKnownWord(const Card& card) override;

private:
    ModalRunner& modal_;
    const TextCodec& codec_;
    Messages& messages_;
    QPointer<QWidget> parent_;
};

}  // namespace glossik
