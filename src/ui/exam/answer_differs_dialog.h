// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>
#include <optional>
#include <string>
#include <string_view>

#include "exam/exam_prompts.h"
#include "ui/qt_control.h"
#include "ui/qt_text_codec.h"

class QLineEdit;

namespace glossik {

// The controls of "Is your answer right?"; its buttons are numbered as AnswerDiffersButton.
namespace answerDiffersDialog {
constexpr Control dialog{104, "answerDiffersDialog"};
constexpr Control cardId{1008, "cardId"};
constexpr Control level{1012, "level"};
constexpr Control question{1005, "question"};
constexpr Control yourAnswer{1006, "yourAnswer"};
constexpr Control storedAnswer{1007, "storedAnswer"};
constexpr Control lesson{1004, "lesson"};
constexpr Control no{static_cast<int>(AnswerDiffersButton::no), "no"};
constexpr Control yes{static_cast<int>(AnswerDiffersButton::yes), "yes"};
constexpr Control addMyAnswer{static_cast<int>(AnswerDiffersButton::addMyAnswer), "addMyAnswer"};
constexpr Control replaceAnswer{static_cast<int>(AnswerDiffersButton::replaceAnswer),
                                "replaceAnswer"};
constexpr Control differences{1020, "differences"};  // the two answers with their differences marked
}  // namespace answerDiffersDialog

// "Is your answer right?" (dialog 104): ends with 1 when the user accepts the
// typed answer, 2 otherwise. Its buttons follow AnswerDiffersPrompt; the card
// stays as it is.
class AnswerDiffersDialog final : public QDialog {
    Q_OBJECT
public:
    AnswerDiffersDialog(const Card& card, std::string_view typedAnswer, const TextCodec& codec,
                        Messages& messages, QWidget* parent = nullptr);
    void reject() override { done(2); }
    // The answer the card is to keep, where a button changed it.
    std::optional<std::string> newAnswer() const { return prompt_.newAnswer(); }

private:
    void press(AnswerDiffersButton button);

    AnswerDiffersPrompt prompt_;
    const TextCodec& codec_;
    Messages& messages_;
    QLineEdit* level_ = nullptr;
    QLineEdit* stored_ = nullptr;
};

}  // namespace glossik
