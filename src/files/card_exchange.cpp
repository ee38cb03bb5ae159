// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/card_exchange.h"

#include <algorithm>
#include <new>
#include <utility>

#include "base/text_encoding.h"
#include "base/texts.h"
#include "files/anki_text.h"
#include "files/csv_file.h"
#include "files/kvtml_file.h"
#include "files/list_file.h"
#include "files/regular_file.h"

namespace glossik {
namespace {

// An XML document whose root is kvtml, within the start of the file: enough for
// an XML declaration and a document type before the root.
bool looksLikeKvtml(std::string_view start) {
    const std::string_view text = start;
    while (!start.empty() &&
           (start[0] == ' ' || start[0] == '\t' || start[0] == '\r' || start[0] == '\n'))
        start.remove_prefix(1);
    return (start.substr(0, 5) == "<?xml" || start.substr(0, 6) == "<kvtml") &&
           text.find("<kvtml") != std::string_view::npos;
}

void readCsv(std::string_view bytes, ImportedCards& cards, ImportResult& result) {
    readCsvBytes(bytes, cards, result);
}

// The readers of other programs' files: each is tried by its content first, then
// by the file's name.
struct Reader {
    ExchangeFormat format;
    bool (*recognises)(std::string_view start);  // nullptr: by name only
    std::string_view extensions[2];
    void (*read)(std::string_view bytes, ImportedCards& cards, ImportResult& result);
};
constexpr Reader readers[] = {
    {ExchangeFormat::ankiText, looksLikeAnkiText, {}, readAnkiTextBytes},
    {ExchangeFormat::kvtml, looksLikeKvtml, {".kvtml"}, readKvtmlBytes},
    {ExchangeFormat::csv, nullptr, {".csv", ".tsv"}, readCsv},
};

const Reader& readerOf(ExchangeFormat format) {
    return *std::find_if(std::begin(readers), std::end(readers),
                         [format](const Reader& r) { return r.format == format; });
}

// Runs a reader on fresh cards and result. A malformed file, or one too large
// to hold, leaves no card.
template <class Read>
void readGuarded(ImportedCards& cards, ImportResult& result, const Read& read) {
    result = ImportResult{};
    cards.clear();
    try {
        read();
    } catch (const std::bad_alloc&) {
        // Too large to hold: no card is taken, and the box says why.
        cards.clear();
        result.status = 1;
        result.errorText = tooLittleMemoryText;
        result.errorLine = 0;
    }
    if (result.status != 0) {
        cards.clear();
        result.cardsRead = result.textsCut = result.rowsSkipped = 0;
        return;
    }
    result.cardsRead = static_cast<std::int32_t>(cards.size());
    result.textsCut = cards.textsCut();
}

bool endsWithNoCase(std::string_view text, std::string_view end) {
    if (text.size() < end.size()) return false;
    // Only the characters of text are lowered, so end has to be given in lower case.
    return std::equal(end.begin(), end.end(), text.end() - static_cast<long>(end.size()),
                      [](char a, char b) {
                          return a == (b >= 'A' && b <= 'Z' ? static_cast<char>(b - 'A' + 'a') : b);
                      });
}

}  // namespace

void readExchangeBytes(ExchangeFormat format, std::string_view bytes, ImportedCards& cards,
                       ImportResult& result) {
    readGuarded(cards, result, [&] {
        // UTF-16 is read as the same text in UTF-8.
        std::optional<std::string> decoded;
        if (const Utf16 order = utf16ByteOrderOf(bytes); order != Utf16::none) {
            decoded = utf16ToUtf8(bytes.substr(2), order);
            if (!decoded) {
                result.status = 1;
                result.errorText = brokenUtf16Text;
                return;
            }
            bytes = *decoded;
        }
        // What the list reader refuses is no card text either.
        if (looksBinary(bytes)) {
            result.status = 1;
            result.errorText = notListOrTextText;
            return;
        }
        readerOf(format).read(bytes, cards, result);
    });
}

void readExchangeFile(ExchangeFormat format, const std::string& fileName, ImportedCards& cards,
                      ImportResult& result) {
    WholeFile file;
    readGuarded(cards, result, [&] {
        file = readRegularFile(fileName);
        if (file.bytes) readerOf(format).read(*file.bytes, cards, result);
    });
    if (file.notRegular || file.error != 0) {
        result = ImportResult{};
        cards.clear();
        result.status = 1;
        result.notRegular = file.notRegular;
        result.readError = file.error;
    }
}

// The three counts are listed even when they are 0.
void showImportSummary(Messages& messages, const ImportResult& result) {
    Text summary = tableText(importSummaryText);
    for (const auto& [text, count] :
         {std::pair{cardsReadText, result.cardsRead}, std::pair{textsCutText, result.textsCut},
          std::pair{rowsSkippedText, result.rowsSkipped}})
        summary.lines.push_back(Text(tableText(text).key, {}, std::to_string(count)));
    infoBox(messages, summary);
}

void showImportError(Messages& messages, const ImportResult& result) {
    if (result.errorLine == 0)
        errorBox(messages, result.errorText);
    else
        errorBox(messages, result.errorText, std::to_string(result.errorLine) + ".");
}

std::optional<ExchangeFormat> exchangeFormatOf(std::string_view path, std::string_view bytes) {
    if (!bytes.empty()) {
        const auto marker = static_cast<unsigned char>(bytes[0]);
        if (marker == oldFormatMarker || marker == listFileMarker) return std::nullopt;
    }
    std::string_view start = bytes.substr(0, 4096);
    std::optional<std::string> decoded;
    if (const Utf16 order = utf16ByteOrderOf(bytes); order != Utf16::none) {
        // The start as UTF-8; one that ends inside a character is judged by name alone.
        decoded = utf16ToUtf8(bytes.substr(2, 4094), order);
        start = decoded ? std::string_view(*decoded) : std::string_view();
    }
    if (start.substr(0, 3) == "\xEF\xBB\xBF") start.remove_prefix(3);
    for (const Reader& reader : readers)
        if (reader.recognises != nullptr && reader.recognises(start)) return reader.format;
    for (const Reader& reader : readers)
        for (const std::string_view extension : reader.extensions)
            if (!extension.empty() && endsWithNoCase(path, extension)) return reader.format;
    return std::nullopt;
}

}  // namespace glossik
