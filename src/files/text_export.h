#pragma once

#include <string>

#include "files/list_file.h"

namespace glossik {

// Plain-text exports of allCards; the known cards are not exported.
void exportCards(const CardStore& store, Messages& messages, const std::string& fileName,
                 FileResult& result);
void exportQuestions(const CardStore& store, Messages& messages, const std::string& fileName,
                     FileResult& result);
void exportAnswers(const CardStore& store, Messages& messages, const std::string& fileName,
                   FileResult& result);

// Which cards an export holds: the text exports leave the known cards out, the
// exports for other programs take them along, so that nothing learnt stays behind.
enum class ExportedCards { open, openAndKnown };

// The frame every export shares: text 102 and no file when there is no card to
// export (no failure), else the bytes written through the safe writer; status 1
// when that fails.
void writeExport(const CardStore& store, Messages& messages, const std::string& fileName,
                 FileResult& result, std::string (*makeBytes)(const CardStore&),
                 ExportedCards cards = ExportedCards::open);

}  // namespace glossik
