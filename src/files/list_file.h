#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "base/ports.h"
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
    // True when the bytes read were a list file. Anything else (an imported text)
    // is not written back over: saving it asks for a new name.
    bool listFile = false;
    // Why a write failed, in the system's words ("Permission denied"); empty otherwise.
    std::string failureReason;
};

// Reads a list file, or a plain two-column text file, into allCards and knownCards.
void readListFile(CardStore& store, Messages& messages, const std::string& fileName,
                  FileResult& result);
// Writes allCards and knownCards; never destroys the existing file on failure.
void writeListFile(CardStore& store, Messages& messages, const std::string& fileName,
                   FileResult& result);

// The parser behind readListFile, on bytes already in memory (fileName is left alone).
// The store is expected to be empty, as when a list is opened.
void readListBytes(CardStore& store, Messages& messages, std::string_view bytes,
                   FileResult& result);
// Reads the bytes as a plain two-column text into allCards, whatever the first byte.
void readPlainTextBytes(CardStore& store, std::string_view bytes, FileResult& result);
// The whole file in memory; nullopt when it cannot be opened or read.
std::optional<std::string> readWholeFile(const std::string& path);
// The exact bytes writeListFile writes for the store.
std::string listFileBytes(const CardStore& store);

inline constexpr unsigned char oldFormatMarker = 126;
inline constexpr unsigned char listFileMarker = 127;

}  // namespace glossik
