#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "base/text_encoding.h"
#include "session/commands.h"
#include "base/ports.h"
#include "store/card_store.h"

namespace glossik {

// A lesson's bytes, held as a card holds them: a few bytes, no block of its own.
using Lesson = decltype(Card::lesson);

// The lessons of the list, top to bottom as the lesson choice shows them: each
// once, ignoring letter case in the list's encoding (the one met first stands for
// the others), in the reverse order of first occurrence.
std::vector<Lesson> listLessons(const CardList& allCards, TextEncoding encoding);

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
