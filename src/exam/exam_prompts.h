#pragma once

#include <cstdint>
#include <string_view>

#include "base/ports.h"
#include "store/card.h"

namespace glossik {

// The two modal questions of an examination. Results follow the modal convention:
// 1 for the confirming ending, anything else for the cancelling one.
class ExamPrompts {
public:
    virtual ~ExamPrompts() = default;
    // "Is your answer right?": 1 when the user accepts the typed answer. Its buttons
    // may change the card's answer (pressAnswerDiffersButton).
    virtual int askAnswerRight(Card& card, std::string_view typedAnswer) = 0;
    // "Do you really know that word?": 1 for "Keep It"; any other ending moves the card.
    virtual int askKnownWord(const Card& card) = 0;
};

// The buttons of "Is your answer right?" by control number.
enum class AnswerDiffersButton { no = 2, yes = 3, addMyAnswer = 1000, replaceAnswer = 1001 };

struct PromptOutcome {
    bool closes = false;  // false: the dialog stays open
    int result = 0;       // 1 right, 2 wrong; only when it closes
};

// The rule of one button press, shared by the Qt dialog and scripted fakes.
// levelField is the text of the level field, which must hold 0 to 128 for any Yes.
PromptOutcome pressAnswerDiffersButton(AnswerDiffersButton button, Card& card,
                                       std::string_view typedAnswer, std::string_view levelField,
                                       Messages& messages);

// Adding the typed answer is refused from this many bytes of new answer on.
inline constexpr std::size_t addedAnswerLimit = 60;

}  // namespace glossik
