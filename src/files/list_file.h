// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "base/ports.h"
#include "files/file_writer.h"
#include "files/regular_file.h"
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
    // Texts of a plain-text import that were longer than their field and were cut.
    std::int32_t cutTexts = 0;
    // True when the bytes read were a list file. Anything else (an imported text)
    // is not written back over: saving it asks for a new name.
    bool listFile = false;
    // Why a file could not be read or written, in the system's words ("Permission
    // denied"); empty otherwise.
    std::string failureReason;
    // The file as it was read or written, to notice a later change by another program.
    FileIdentity identity;
};

// Reads a list file, or a plain two-column text file, into allCards and knownCards.
// A file that cannot be read, is no regular file or holds binary bytes is refused
// with its error box, before anything is read into the lists.
void readListFile(CardStore& store, Messages& messages, const std::string& fileName,
                  FileResult& result);
// The same for the file fileName, already read by readRegularFile; its bytes are
// used up.
void readListFile(CardStore& store, Messages& messages, const std::string& fileName,
                  WholeFile&& file, FileResult& result);
// Writes allCards and knownCards; never destroys the existing file on failure, and
// gives the reason of a failure in result.failureReason.
void writeListFile(CardStore& store, Messages& messages, const std::string& fileName,
                   FileResult& result);

// The parser behind readListFile, on bytes already in memory (fileName is left alone).
// The store is expected to be empty, as when a list is opened.
void readListBytes(CardStore& store, Messages& messages, std::string_view bytes,
                   FileResult& result);
// The exact bytes writeListFile writes for the store.
std::string listFileBytes(const CardStore& store);

inline constexpr unsigned char oldFormatMarker = 126;
inline constexpr unsigned char listFileMarker = 127;

}  // namespace glossik
