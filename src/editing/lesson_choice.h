// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "base/text_encoding.h"
#include "session/commands.h"
#include "base/ports.h"
#include "store/card_store.h"

namespace glossik {

// A lesson as the lesson choice shows it: the bytes of the first card met with it,
// and how many cards hold exactly these bytes (choosing it gathers those).
struct ListedLesson {
    std::string text;
    int cards = 0;

    bool operator==(const ListedLesson&) const = default;
};

// The lessons of the list, top to bottom as the lesson choice shows them: each
// once, ignoring letter case in the list's encoding (the one met first stands for
// the others), in natural order (lessonBefore).
std::vector<ListedLesson> listLessons(const CardList& allCards, TextEncoding encoding);

// Natural order of lessons: numbers by their value ("2" before "10"), letters as
// a dictionary orders them ("Über" beside "Uhr"); lessons that order alike so
// stand by their bytes.
bool lessonBefore(std::string_view a, std::string_view b, TextEncoding encoding);

// The rows of lessons whose cards the lesson selection holds: the last choice.
std::vector<std::size_t> previousChoice(const std::vector<ListedLesson>& lessons,
                                        const CardList& lessonSelection);

// A choice of this many cards or fewer leaves the systematic lesson examination gray.
inline constexpr int tooFewForSystematicLesson = 10;

// "OK" of the lesson choice with the chosen lessons from the top down. Fills
// lessonSelection and enables the lesson examinations; false, after its error box,
// when the dialog is to stay open.
bool chooseLessons(CardStore& store, const std::vector<std::string>& lessons, Messages& messages,
                   CommandState& commands);

inline constexpr std::int32_t maxChosenLevel = 10000;

// "OK" of the level choice with the field's text.
enum class LevelOutcome { chosen, stayOpen, fieldRefused };
LevelOutcome chooseLevel(CardStore& store, std::string_view fieldText, Messages& messages,
                         CommandState& commands);

}  // namespace glossik
