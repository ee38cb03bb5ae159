// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "base/ports.h"
#include "files/imported_cards.h"
#include "files/list_file.h"

namespace glossik {

// Splits RFC 4180 text into records: fields may be quoted, a quote inside a quoted
// field is doubled, and a quoted field may hold separators and line ends.
class CsvRecords {
public:
    CsvRecords(std::string_view text, char separator, std::int32_t firstLine = 1)
        : text_(text), separator_(separator), line_(firstLine) {}

    // The next record's fields, valid until the next call; false at the end, or
    // when a quoted field is never closed (then malformed() is true).
    bool next(std::vector<std::string_view>& fields);
    bool malformed() const { return malformed_; }
    // The line (from 1) on which the last record began, or the unclosed quote.
    std::int32_t line() const { return recordLine_; }

private:
    struct Piece {
        std::size_t offset, size;
        bool unescaped;  // stands in scratch_, not in text_
    };
    std::string_view text_;
    char separator_;
    std::size_t pos_ = 0;
    std::int32_t line_;
    std::int32_t recordLine_ = 0;
    bool malformed_ = false;
    std::string scratch_;
    std::vector<Piece> pieces_;
};

// Comma, semicolon or TAB: the one that splits the first lines most evenly.
char detectCsvSeparator(std::string_view text);

// Reads question, answer, optional lesson and optional information per row.
// separator 0 finds it from the text. UTF-8 with or without BOM, else each byte
// is kept as it stands (a Windows-1252 list).
void readCsvBytes(std::string_view bytes, ImportedCards& cards, ImportResult& result,
                  char separator = 0);

// Appends one field, quoted when it holds a separator (comma, semicolon, TAB or
// the one given), a quote or a line end, or when the caller asks for it.
void appendCsvField(std::string& out, std::string_view text, char separator,
                    bool alwaysQuote = false);

// allCards, then knownCards, as RFC 4180 UTF-8 below a header row: question,
// answer, lesson, information; CR LF line ends.
std::string csvBytes(const CardStore& store);
void exportCsv(const CardStore& store, Messages& messages, const std::string& fileName,
               FileResult& result);

}  // namespace glossik
