// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "base/ports.h"
#include "files/imported_cards.h"
#include "files/list_file.h"

namespace glossik {

// KVTML 2 keeps a grade from 0 to 7 per translation: the grade of being asked
// for that translation, as other trainers record it. Glossik asks for the second
// translation (the answer) from the first (the question), so the card's level is
// the second translation's grade, the same number; a file that grades only the
// first translation gives that one. Writing, the level becomes the second
// translation's grade, a level above 7 as 7 and a negative one as 0, with a
// practice count and the date of writing, without which those programs drop it.
inline constexpr std::int32_t kvtmlHighestGrade = 7;
std::int32_t levelOfGrade(std::int32_t grade);
std::int32_t gradeOfLevel(std::int32_t level);

// Every entry with the texts of a first and a second translation becomes a card:
// question, answer, the name of the innermost lesson that holds the entry, the
// comment of the first translation as information, and the level from the grades
// above; an entry with one of the texts only is a skipped row. Entries without any
// text are the empty rows those programs keep, not skipped rows. A document of the
// older KVTML 1 (a root without a version) gives its entries and lessons at level 0.
void readKvtmlBytes(std::string_view bytes, ImportedCards& cards, ImportResult& result);

// allCards, then knownCards, as a KVTML 2 document: one lesson per lesson name
// in order of first use; a card of lesson "-" stands in no lesson.
std::string kvtmlBytes(const CardStore& store);
void exportKvtml(const CardStore& store, Messages& messages, const std::string& fileName,
                 FileResult& result);

}  // namespace glossik
