#include "exam/exam_prompts.h"

#include <string>

#include "base/integer_field.h"
#include "base/texts.h"

namespace glossik {
PromptOutcome pressAnswerDiffersButton(AnswerDiffersButton button, Card& card,
                                       std::string_view typedAnswer, std::string_view levelField,
                                       Messages& messages) {
    switch (button) {
        case AnswerDiffersButton::no:
            return {true, 2};
        case AnswerDiffersButton::replaceAnswer:
            card.answer.assign(typedAnswer);
            break;
        case AnswerDiffersButton::addMyAnswer: {
            std::string added(card.answer.view());
            (added += ", ") += typedAnswer;
            if (added.size() >= addedAnswerLimit)
                errorBox(messages, 119);
            else
                card.answer.assign(added);
            break;
        }
        case AnswerDiffersButton::yes:
            break;
    }
    // Any Yes takes the fields back first; the answer changes above stay either way.
    if (!takeIntegerField(levelField, 0, 128, messages)) return {};
    return {true, 1};
}

}  // namespace glossik
