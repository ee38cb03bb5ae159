// SPDX-License-Identifier: GPL-3.0-or-later
#include "exam/exam_prompts.h"

#include "base/integer_field.h"
#include "base/texts.h"

namespace glossik {

std::optional<AnswerDecision> AnswerDiffersPrompt::press(AnswerDiffersButton button,
                                                         std::string_view levelField,
                                                         Messages& messages) {
    // Nothing typed is no answer to keep: the card would lose its own, or gain an empty
    // meaning that any empty answer matches.
    const bool changes = button == AnswerDiffersButton::replaceAnswer ||
                         button == AnswerDiffersButton::addMyAnswer;
    if (changes && typed_.empty()) {
        errorBox(messages, emptyCardText);
        return std::nullopt;
    }
    switch (button) {
        case AnswerDiffersButton::no:
            return dismissed();
        case AnswerDiffersButton::replaceAnswer:
            answer_.assign(typed_);
            changed_ = true;
            break;
        case AnswerDiffersButton::addMyAnswer: {
            std::string added(answer_.view());
            (added += ", ") += typed_;
            if (added.size() >= addedAnswerLimit) {
                errorBox(messages, answerTooLongText);
            } else {
                answer_.assign(added);
                changed_ = true;
            }
            break;
        }
        case AnswerDiffersButton::yes:
            break;
    }
    // Any Yes takes the fields back first; the answer changes above stay either way.
    if (!takeIntegerField(levelField, 0, 128, messages)) return std::nullopt;
    return AnswerDecision{Verdict::right, newAnswer()};
}

std::optional<std::string> AnswerDiffersPrompt::newAnswer() const {
    if (!changed_) return std::nullopt;
    return std::string(answer_.view());
}

}  // namespace glossik
