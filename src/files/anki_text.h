// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>

#include "base/ports.h"
#include "base/text_encoding.h"
#include "files/imported_cards.h"
#include "files/list_file.h"

namespace glossik {

// Whether the text begins with one of the header lines of an Anki notes export.
bool looksLikeAnkiText(std::string_view text);

// Anki's "Notes in Plain Text": #separator:, #html:, #tags column:, #columns: and
// the guid, notetype and deck columns are honoured; the first two other columns
// are question and answer, a third the information; the first tag is the lesson.
void readAnkiTextBytes(std::string_view bytes, ImportedCards& cards, ImportResult& result);

// The text a browser shows of the HTML, in one line: tags dropped, <br>, <div>
// and <p> as a blank, every character reference decoded (&nbsp; as a plain blank,
// since nobody types the other kind in an answer). Only the first
// longestHtmlField bytes are read: the parse takes time in proportion to the
// depth of nesting at each tag, so this keeps a field of deeply nested markup
// from stalling the import.
inline constexpr std::size_t longestHtmlField = 16 * 1024;
std::string htmlToPlainText(std::string_view html, TextEncoding encoding);

// allCards, then knownCards, as plain-text notes Anki imports: TAB-separated
// Front, Back, Tags (the lesson, blanks as _) and Info, without HTML.
std::string ankiTextBytes(const CardStore& store);
void exportAnkiText(const CardStore& store, Messages& messages, const std::string& fileName,
                    FileResult& result);

}  // namespace glossik
