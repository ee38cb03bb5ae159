#pragma once

#include <string_view>

#include "session/settings.h"
#include "base/ports.h"
#include "store/card.h"

namespace glossik {

// A stored answer is cut into at most this many meanings; one more separator is
// reported with text 4.
inline constexpr int maxMeanings = 10;

// Whether the typed answer is right for the card under the answer mode of the
// settings as they are now. Only side effect: the box of the meaning limit.
bool checkAnswer(const Card& card, std::string_view typedAnswer, const Settings& settings,
                 Messages& messages);

}  // namespace glossik
