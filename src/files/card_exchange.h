// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "base/ports.h"
#include "files/imported_cards.h"

namespace glossik {

// The file formats other vocabulary programs read and write, beside list files.
enum class ExchangeFormat { csv, kvtml, ankiText };

// Parses the bytes in the format; on status 0 `cards` holds every card read.
void readExchangeBytes(ExchangeFormat format, std::string_view bytes, ImportedCards& cards,
                       ImportResult& result);

// Reads the file; status 1 without an error text when it cannot be read at all.
void readExchangeFile(ExchangeFormat format, const std::string& fileName, ImportedCards& cards,
                      ImportResult& result);

// The box after an import: how many cards were read, texts cut and rows skipped.
void showImportSummary(Messages& messages, const ImportResult& result);
// The error box of a malformed file, naming the line (none for a file too large
// to hold).
void showImportError(Messages& messages, const ImportResult& result);

// What an opened file is, from its bytes and then its name; nullopt for a list
// file or plain text, which stay with the list file reader.
std::optional<ExchangeFormat> exchangeFormatOf(std::string_view path, std::string_view bytes);

}  // namespace glossik
