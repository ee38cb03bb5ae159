// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "base/text_encoding.h"
#include "store/card_store.h"

namespace glossik {

// The buttons under an answer field hold at most this many characters.
inline constexpr std::size_t characterRowLength = 12;

// The characters beyond plain ASCII that the questions and answers of the open list
// (its known cards too) hold, most frequent first, equally frequent ones in the order
// of their bytes; spaces and invisible characters left out. Each is the bytes of the
// list's encoding, a letter with its combining marks as one.
std::vector<std::string> listCharacters(const CardStore& store, TextEncoding encoding);

// The row under an answer field: the first characterRowLength of them.
std::vector<std::string> characterRow(const CardStore& store, TextEncoding encoding);

// What the picker behind the row offers: the list's own characters after those of the
// row, then the accented letters and signs of European languages that the encoding
// can hold, each once.
std::vector<std::string> pickerCharacters(const std::vector<std::string>& listOwn,
                                          TextEncoding encoding);

}  // namespace glossik
