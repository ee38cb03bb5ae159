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

}  // namespace glossik
