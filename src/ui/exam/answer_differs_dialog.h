#pragma once

#include <QDialog>
#include <optional>
#include <string>
#include <string_view>

#include "exam/exam_prompts.h"
#include "ui/qt_text_codec.h"

class QLineEdit;

namespace glossik {

// Control numbers of "Is your answer right?"; its buttons are AnswerDiffersButton's.
namespace answerDiffersDialog {
constexpr int dialog = 104;
constexpr int cardId = 1008;
constexpr int level = 1012;
constexpr int question = 1005;
constexpr int yourAnswer = 1006;
constexpr int storedAnswer = 1007;
constexpr int lesson = 1004;
constexpr int differences = 1020;  // the two answers with their differences marked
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
