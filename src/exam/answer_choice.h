// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string>

#include "base/ports.h"
#include "exam/exam_variants.h"
#include "store/card.h"
#include "store/card_store.h"

namespace glossik {

// Four answers to choose from: the card's own at one place, three others around it.
struct AnswerChoice {
    std::array<std::string, 4> answers;
    int right = 0;  // where the card's own answer stands
    bool operator==(const AnswerChoice&) const = default;
};

// The list, known cards included, holds at least four different answer texts.
bool enoughAnswersToChoose(const CardStore& store);

// The card's answer and three other answer texts of the list, no two alike: drawn
// from the card's lesson first, the rest from the whole list when the lesson has
// too few, and the card's own put at a random place. None when the list holds
// fewer than three texts besides the card's own.
std::optional<AnswerChoice> chooseAnswers(const Card& card, const CardStore& store,
                                          Random& random);

}  // namespace glossik
