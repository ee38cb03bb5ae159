#pragma once

#include <cstdint>
#include <string>

#include "shell/ports.h"
#include "store/card_store.h"

namespace glossik {

// What reading, writing and exporting report to their caller.
struct FileResult {
    std::int32_t status = 0;  // 0 success, 1 failure
    std::string versionText;
    std::int32_t cardCount = 0;
    std::int32_t knownCount = 0;
    std::string fileName;  // the whole path, whatever its length
    // Card lines whose level or card number was no number; read on past them.
    std::int32_t damagedLines = 0;
};

// Reads a list file, or a plain two-column text file, into allCards and knownCards.
void readListFile(CardStore& store, Messages& messages, const std::string& fileName,
                  FileResult& result);
// Writes allCards and knownCards; never destroys the existing file on failure.
void writeListFile(CardStore& store, Messages& messages, const std::string& fileName,
                   FileResult& result);

}  // namespace glossik
