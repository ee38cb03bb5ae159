#include "exam/exam_prompts.h"

#include <charconv>
#include <optional>
#include <string>

#include "shell/texts.h"

namespace glossik {
namespace {

bool isBlank(char c) {
    return c == ' ' || c == '\t';
}

// Blanks or tabs, a sign, decimal digits, blanks or tabs; out-of-range values fail.
std::optional<long> parseField(std::string_view text) {
    while (!text.empty() && isBlank(text.front())) text.remove_prefix(1);
    while (!text.empty() && isBlank(text.back())) text.remove_suffix(1);
    bool negative = false;
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    if (text.empty() || text.front() < '0' || text.front() > '9') return std::nullopt;
    long value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (end != text.data() + text.size()) return std::nullopt;
    if (ec == std::errc::result_out_of_range) return negative ? -1 : 129;  // fails the range
    return negative ? -value : value;
}

}  // namespace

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
    const auto level = parseField(levelField);
    if (!level) {
        messages.fieldWarning(enterIntegerText);
        return {};
    }
    if (*level < 0 || *level > 128) {
        messages.fieldWarning(rangeWarning(0, 128));
        return {};
    }
    return {true, 1};
}

}  // namespace glossik
