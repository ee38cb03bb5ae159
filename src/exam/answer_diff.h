// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "base/text_encoding.h"
#include "session/settings.h"
#include "store/card.h"

namespace glossik {

// How a run of characters of a typed answer stands to the answer it is compared with.
enum class DiffMark {
    same,      // typed as expected
    replaced,  // typed, but other characters were expected there
    extra,     // typed, but not expected
    missing,   // expected, but not typed
};

// One run of characters; offsets and lengths are bytes of the two texts, and never
// cut through a character.
struct DiffPart {
    DiffMark mark = DiffMark::same;
    std::size_t typedBegin = 0;
    std::size_t typedLength = 0;
    std::size_t expectedBegin = 0;
    std::size_t expectedLength = 0;
    bool operator==(const DiffPart&) const = default;
};

struct AnswerDiff {
    std::string typed;
    std::string expected;  // the text the typed answer was compared with
    std::vector<DiffPart> parts;
    int distance = 0;  // characters added, removed or replaced
};

// The typed text aligned with the expected one, character by character, with the
// fewest characters added, removed or replaced.
AnswerDiff alignAnswer(std::string_view typed, std::string_view expected, TextEncoding encoding);

// The typed answer aligned with the stored meaning closest to it, or with the whole
// stored answer when no meaning is closer, or when the closest meaning is exactly what was
// typed and the other meanings are what is missing.
AnswerDiff closestMeaningDiff(std::string_view typed, std::string_view storedAnswer,
                              TextEncoding encoding);

// Characters of the text, a letter with its combining marks counted once.
int characterCount(std::string_view text, TextEncoding encoding);

// Whether a typed answer that the check refuses is one slip away from an answer the
// check would take under the settings: one character added, removed or replaced, two
// when that answer is longer than 12 characters.
bool isNearMiss(const Card& card, std::string_view typed, const Settings& settings,
                TextEncoding encoding);

}  // namespace glossik
