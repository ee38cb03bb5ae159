#pragma once

#include <string>
#include <string_view>

#include "base/ports.h"
#include "files/imported_cards.h"
#include "files/list_file.h"

namespace glossik {

// Whether the text begins with one of the header lines of an Anki notes export.
bool looksLikeAnkiText(std::string_view text);

// Anki's "Notes in Plain Text": #separator:, #html:, #tags column:, #columns: and
// the guid, notetype and deck columns are honoured; the first two other columns
// are question and answer, a third the information; the first tag is the lesson.
void readAnkiTextBytes(std::string_view bytes, ImportedCards& cards, ImportResult& result);

// Tags dropped, <br>, <div> and <p> as a blank, character references decoded
// (&nbsp; as a plain blank, since nobody types the other kind in an answer).
std::string htmlToPlainText(std::string_view html);

// allCards, then knownCards, as plain-text notes Anki imports: TAB-separated
// Front, Back, Tags (the lesson, blanks as _) and Info, without HTML.
std::string ankiTextBytes(const CardStore& store);
void exportAnkiText(const CardStore& store, Messages& messages, const std::string& fileName,
                    FileResult& result);

}  // namespace glossik
