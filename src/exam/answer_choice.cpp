// SPDX-License-Identifier: GPL-3.0-or-later
#include "exam/answer_choice.h"

#include <cstdlib>
#include <string_view>
#include <unordered_set>
#include <vector>

namespace glossik {
namespace {

// Builds a four-way choice from the distinct answer texts of the list, known cards included.
// chooseAnswers collects candidates in a pool, lets draw pick from it at random, and widens from
// the card's lesson to the whole list when the lesson runs short. The texts are handled as views
// into the cards and copied into strings for the result.
constexpr std::size_t others = 3;

template <typename F>
void forEachCardOfList(const CardStore& store, F&& f) {
    store.allCards.forEach(f);
    store.knownCards.forEach(f);
}

// Moves up to `wanted` texts of the pool, drawn at random, to the end of chosen.
void draw(std::vector<std::string_view>& pool, std::size_t wanted, Random& random,
          std::vector<std::string_view>& chosen) {
    while (wanted > 0 && !pool.empty()) {
        const std::size_t at = randomBelow(random, pool.size());
        chosen.push_back(pool[at]);
        // The last text fills the gap, so removal moves nothing else; the pool's order does not
        // matter to a random draw.
        pool[at] = pool.back();
        pool.pop_back();
        --wanted;
    }
}

}  // namespace

bool enoughAnswersToChoose(const CardStore& store) {
    std::unordered_set<std::string_view> seen;
    bool enough = false;
    forEachCardOfList(store, [&](const Card& c) {
        // Turns true at the fourth different text. Without the guard, a later duplicate would fail
        // to insert and set it back to false.
        if (!enough) enough = seen.insert(c.answer.view()).second && seen.size() > others;
    });
    return enough;
}

std::optional<AnswerChoice> chooseAnswers(const Card& card, const CardStore& store,
                                          Random& random) {
    std::unordered_set<std::string_view> seen{card.answer.view()};
    std::vector<std::string_view> pool;
    forEachCardOfList(store, [&](const Card& c) {
        // The lesson is compared first so that texts of other lessons do not enter seen; otherwise
        // the second pass would find them taken.
        if (c.lesson.view() == card.lesson.view() && seen.insert(c.answer.view()).second)
            pool.push_back(c.answer.view());
    });
    std::vector<std::string_view> chosen;
    draw(pool, others, random, chosen);
    if (chosen.size() < others) {
        pool.clear();
        forEachCardOfList(store, [&](const Card& c) {
            if (seen.insert(c.answer.view()).second) pool.push_back(c.answer.view());
        });
        draw(pool, others - chosen.size(), random, chosen);
        if (chosen.size() < others) return std::nullopt;
    }
    AnswerChoice choice;
    choice.right = static_cast<int>(randomBelow(random, choice.answers.size()));
    auto next = chosen.begin();
    // The three drawn texts fill the places around the right one in order: with right = 2 they go
    // to 0, 1 and 3.
    for (std::size_t i = 0; i < choice.answers.size(); ++i)
        choice.answers[i] = static_cast<int>(i) == choice.right ? std::string(card.answer.view())
                                                                : std::string(*next++);
    return choice;
}

}  // namespace glossik
