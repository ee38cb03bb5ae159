#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "shell/commands.h"
#include "shell/ports.h"
#include "store/card_store.h"

namespace glossik {

// The lessons of the list, top to bottom as the lesson choice shows them: each
// once, ignoring ASCII letter case (the one met first stands for the others), in
// the reverse order of first occurrence.
std::vector<std::string> listLessons(const CardList& allCards);

// "OK" of the lesson choice with the chosen lessons from the top down. Fills
// lessonSelection and enables the lesson examinations; false, after its error box,
// when the dialog is to stay open.
bool chooseLessons(CardStore& store, const std::vector<std::string>& lessons, Messages& messages,
                   CommandState& commands);

// A field read as an integer: optional blanks or tabs, an optional sign, decimal
// digits, optional blanks or tabs. nullopt for any other text; a number beyond
// the range of long is clamped, so it fails any range check.
std::optional<long> readIntegerField(std::string_view text);

inline constexpr long maxChosenLevel = 10000;

// "OK" of the level choice with the field's text.
enum class LevelOutcome { chosen, stayOpen, fieldRefused };
LevelOutcome chooseLevel(CardStore& store, std::string_view fieldText, Messages& messages,
                         CommandState& commands);

}  // namespace glossik
