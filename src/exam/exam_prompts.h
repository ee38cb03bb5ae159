// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "base/ports.h"
#include "store/card.h"

namespace glossik {

enum class Verdict { right, wrong };

// How "Is your answer right?" ended: the verdict, and the answer the card keeps
// from now on where one of its buttons changed it.
struct AnswerDecision {
    Verdict verdict = Verdict::wrong;
    std::optional<std::string> newAnswer;
    bool operator==(const AnswerDecision&) const = default;
};

enum class KnownWordChoice { keepIt, knownCards };

// The two modal questions of an examination. They decide; the session changes the card.
class ExamPrompts {
public:
    virtual ~ExamPrompts() = default;
    // "Is your answer right?" about a typed answer that the check refused.
    virtual AnswerDecision askAnswerRight(const Card& card, std::string_view typedAnswer) = 0;
    // "Do you really know that word?": Escape and the close box are knownCards.
    virtual KnownWordChoice askKnownWord(const Card& card) = 0;
};

// The buttons of "Is your answer right?" by control number.
enum class AnswerDiffersButton { no = 2, yes = 3, addMyAnswer = 1000, replaceAnswer = 1001 };

// One open "Is your answer right?", shared by the Qt dialog and scripted fakes: its
// buttons change the answer the card is to keep, and the press that ends it decides.
class AnswerDiffersPrompt {
public:
    AnswerDiffersPrompt(const Card& card, std::string_view typedAnswer)
        : typed_(typedAnswer), answer_(card.answer) {}

    // The decision, or none while the prompt stays open. levelField is the text of the
    // level field, which must hold 0 to 128 for any Yes; an added or replaced answer
    // stays even when it does not. An empty typed answer is neither added nor put in.
    std::optional<AnswerDecision> press(AnswerDiffersButton button, std::string_view levelField,
                                        Messages& messages);
    // Escape and the close box: No, keeping what the buttons changed.
    AnswerDecision dismissed() const { return {Verdict::wrong, newAnswer()}; }
    // The answer in the database as the prompt shows it.
    std::string_view answer() const { return answer_.view(); }
    // The answer, where a button changed it.
    std::optional<std::string> newAnswer() const;

    std::string typed_;
    decltype(Card::answer) answer_;  // cut as the card would cut it
    bool changed_ = false;
};

// Adding the typed answer is refused from this many bytes of new answer on.
inline constexpr std::size_t addedAnswerLimit = 60;

}  // namespace glossik
