// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <random>
#include <string>

#include "store/card_store.h"

namespace glossik::bench {

// A realistic word of 3 to 11 letters, now and then with an umlaut in UTF-8.
inline std::string makeWord(std::mt19937& rng) {
    static constexpr char letters[] = "abcdefghijklmnopqrstuvwxyzeeennrrsstt";
    std::uniform_int_distribution<int> length(3, 11);
    std::uniform_int_distribution<int> letter(0, sizeof letters - 2);
    std::uniform_int_distribution<int> umlaut(0, 30);
    std::string w;
    const int n = length(rng);
    for (int i = 0; i < n; ++i) {
        if (umlaut(rng) == 0) w += "\xc3\xa4";
        else w += letters[letter(rng)];
    }
    return w;
}

// Fills the list with n cards: questions of one or two words, answers of one to
// three meanings, fifty lessons, a note on one card in four, levels 0 to 5 and card
// numbers in mixed order; about 34 bytes of text a card, as in real word lists.
inline void fillRealisticCards(CardStore& store, CardList& list, int n, unsigned seed = 42) {
    std::mt19937 rng(seed);
    std::uniform_int_distribution<int> two(0, 1);
    std::uniform_int_distribution<int> four(0, 3);
    std::uniform_int_distribution<int> meanings(1, 3);
    std::uniform_int_distribution<int> lesson(1, 50);
    std::uniform_int_distribution<int> level(0, 5);
    std::uniform_int_distribution<int> id(0, n * 2);
    for (int i = 0; i < n; ++i) {
        std::string q = makeWord(rng);
        if (two(rng) != 0) q += ' ' + makeWord(rng);
        std::string a = makeWord(rng);
        for (int m = meanings(rng); m > 1; --m) a += ", " + makeWord(rng);
        const std::string lessonName = std::string("L").append(std::to_string(lesson(rng)));
        Card* c = store.addNewCard(list, q, a, lessonName,
                                   four(rng) != 0 ? "-" : "note " + makeWord(rng));
        c->level = level(rng);
        c->id = id(rng);
    }
}

}  // namespace glossik::bench
