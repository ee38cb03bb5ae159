#pragma once

#include <QDialog>
#include <string>
#include <string_view>

#include "exam/exam_prompts.h"
#include "ui/qt_text_codec.h"

class QLineEdit;

namespace glossik {

// "Is your answer right?" (dialog 104): ends with 1 when the user accepts the
// typed answer, 2 otherwise. Its buttons follow pressAnswerDiffersButton.
class AnswerDiffersDialog final : public QDialog {
public:
    AnswerDiffersDialog(Card& card, std::string_view typedAnswer, const TextCodec& codec,
                        Messages& messages, QWidget* parent = nullptr);
    void reject() override { done(2); }

private:
    void press(AnswerDiffersButton button);

    Card& card_;
    std::string typed_;
    const TextCodec& codec_;
    Messages& messages_;
    QLineEdit* level_ = nullptr;
    QLineEdit* stored_ = nullptr;
};

}  // namespace glossik
