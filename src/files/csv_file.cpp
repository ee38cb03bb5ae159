// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/csv_file.h"

#include <algorithm>
#include <array>
#include <cstring>

#include "base/text_encoding.h"
#include "base/texts.h"
#include "files/text_export.h"

namespace glossik {

bool CsvRecords::next(std::vector<std::string_view>& fields) {
    fields.clear();
    pieces_.clear();
    scratch_.clear();
    if (pos_ >= text_.size()) return false;
    recordLine_ = line_;
    const char* const data = text_.data();
    const std::size_t n = text_.size();
    for (;;) {
        if (pos_ < n && data[pos_] == '"') {
            const std::int32_t quoteLine = line_;
            std::size_t start = ++pos_;
            bool copied = false;
            std::size_t scratchStart = scratch_.size();
            for (;;) {
                const void* hit = std::memchr(data + pos_, '"', n - pos_);
                if (hit == nullptr) {
                    malformed_ = true;
                    recordLine_ = quoteLine;
                    return false;
                }
                const auto q = static_cast<std::size_t>(static_cast<const char*>(hit) - data);
                line_ += static_cast<std::int32_t>(std::count(data + pos_, data + q, '\n'));
                if (q + 1 < n && data[q + 1] == '"') {
                    // A doubled quote: the field's bytes go to scratch, one quote kept.
                    if (!copied) {
                        copied = true;
                        scratchStart = scratch_.size();
                    }
                    scratch_.append(data + start, q + 1 - start);
                    pos_ = start = q + 2;
                    continue;
                }
                if (copied) {
                    scratch_.append(data + start, q - start);
                    pieces_.push_back({scratchStart, scratch_.size() - scratchStart, true});
                } else {
                    pieces_.push_back({start, q - start, false});
                }
                pos_ = q + 1;
                break;
            }
            // Bytes between the closing quote and the next separator are kept, as
            // spreadsheets do.
            std::size_t end = pos_;
            while (end < n && data[end] != separator_ && data[end] != '\n' && data[end] != '\r')
                ++end;
            if (end != pos_) {
                Piece& p = pieces_.back();
                if (!p.unescaped) {
                    const std::size_t from = scratch_.size();
                    scratch_.append(data + p.offset, p.size);
                    p = {from, p.size, true};
                }
                scratch_.append(data + pos_, end - pos_);
                p.size = scratch_.size() - p.offset;
                pos_ = end;
            }
        } else {
            std::size_t end = pos_;
            while (end < n && data[end] != separator_ && data[end] != '\n' && data[end] != '\r')
                ++end;
            pieces_.push_back({pos_, end - pos_, false});
            pos_ = end;
        }
        if (pos_ < n && data[pos_] == separator_) {
            ++pos_;
            continue;
        }
        // The record ends at CR LF, LF, CR or the end of the text.
        if (pos_ < n && data[pos_] == '\r') ++pos_;
        if (pos_ < n && data[pos_] == '\n') ++pos_;
        ++line_;
        break;
    }
    for (const Piece& p : pieces_)
        fields.emplace_back(p.unescaped ? std::string_view(scratch_).substr(p.offset, p.size)
                                        : text_.substr(p.offset, p.size));
    return true;
}

char detectCsvSeparator(std::string_view text) {
    constexpr std::array<char, 3> candidates = {'\t', ';', ','};  // the first wins a tie
    constexpr int sampleLines = 20;
    std::array<std::array<int, sampleLines>, 3> counts{};
    int lines = 0;
    bool quoted = false;
    std::array<int, 3> current{};
    bool any = false;
    for (std::size_t i = 0; i < text.size() && lines < sampleLines; ++i) {
        const char c = text[i];
        if (c == '"') {
            quoted = !quoted;
        } else if (!quoted && (c == '\n' || c == '\r')) {
            if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
            if (any) {
                for (std::size_t k = 0; k < 3; ++k) counts[k][lines] = current[k];
                ++lines;
            }
            current = {};
            any = false;
            continue;
        } else if (!quoted) {
            for (std::size_t k = 0; k < 3; ++k)
                if (c == candidates[k]) ++current[k];
        }
        if (c != ' ') any = true;
    }
    if (any && lines < sampleLines) {
        for (std::size_t k = 0; k < 3; ++k) counts[k][lines] = current[k];
        ++lines;
    }
    // A separator that stands the same number of times on every line is the one, TAB
    // before semicolon before comma (the order in which texts hold them less often).
    // Otherwise the one on most lines, then the most frequent.
    int best = -1;
    long bestScore = 0;
    for (std::size_t k = 0; k < 3; ++k) {
        int linesWith = 0;
        long total = 0;
        bool even = true;
        for (int l = 0; l < lines; ++l) {
            if (counts[k][l] > 0) ++linesWith;
            total += counts[k][l];
            if (counts[k][l] != counts[k][0]) even = false;
        }
        if (linesWith == 0) continue;
        if (even) return candidates[k];
        const long score = linesWith * 1'000'000L + total;
        if (score > bestScore) {
            bestScore = score;
            best = static_cast<int>(k);
        }
    }
    return best < 0 ? ',' : candidates[static_cast<std::size_t>(best)];
}

namespace {

std::string_view trimmed(std::string_view s) {
    while (!s.empty() && s.front() == ' ') s.remove_prefix(1);
    while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
    return s;
}

// A first row naming the columns instead of holding a card.
bool isHeaderRow(const std::vector<std::string_view>& fields) {
    static constexpr std::array<std::string_view, 24> names = {"question",
                                                               "answer",
                                                               "lesson",
                                                               "info",
                                                               "information",
                                                               "additional information",
                                                               "add. information",
                                                               "level",
                                                               "frage",
                                                               "antwort",
                                                               "lektion",
                                                               "zusatzinformation",
                                                               "stufe",
                                                               "front",
                                                               "back",
                                                               "term",
                                                               "definition",
                                                               "word",
                                                               "translation",
                                                               "tags",
                                                               "source",
                                                               "target",
                                                               "karte_id",
                                                               "id"};
    if (fields.size() < 2) return false;
    for (std::size_t i = 0; i < fields.size(); ++i) {
        const std::string_view f = trimmed(fields[i]);
        if (f.empty() && i >= 2) continue;
        if (std::none_of(names.begin(), names.end(),
                         [&](std::string_view n) { return equalsAsciiNoCase(f, n); }))
            return false;
    }
    return true;
}

void takeRow(const std::vector<std::string_view>& fields, ImportedCards& cards,
             std::int32_t& skipped) {
    if (fields.size() < 2) {
        ++skipped;
        return;
    }
    cards.beginRow();
    cards.setQuestion(fields[0]);
    cards.setAnswer(fields[1]);
    // No lesson or information, missing or empty, is "-" as in a new card.
    cards.setLesson(fields.size() > 2 && !fields[2].empty() ? fields[2] : std::string_view("-"));
    cards.setInfo(fields.size() > 3 && !fields[3].empty() ? fields[3] : std::string_view("-"));
}

bool isBlank(const std::vector<std::string_view>& fields) {
    return fields.size() == 1 && fields[0].empty();
}

// The rows up to and with the first one that holds anything but the title and
// author some trainers begin their CSV with: a header row, or else the first card's
// row, which is left in fields to be taken (true).
bool readFirstRows(CsvRecords& records, std::vector<std::string_view>& fields) {
    while (records.next(fields)) {
        if (isBlank(fields)) continue;
        if (fields[0] == "Title:" || fields[0] == "Author:") continue;
        return !isHeaderRow(fields);
    }
    return false;
}

}  // namespace

void readCsvBytes(std::string_view bytes, ImportedCards& cards, ImportResult& result,
                  char separator) {
    result.versionText = "CSV";
    // UTF-8 with a BOM; without one, when all of it is valid UTF-8.
    bool utf8 = true;
    if (bytes.substr(0, 3) == "\xEF\xBB\xBF")
        bytes.remove_prefix(3);
    else
        utf8 = isValidUtf8(bytes);
    if (separator == 0) separator = detectCsvSeparator(bytes);
    cards.setUtf8(utf8);
    CsvRecords records(bytes, separator);
    std::vector<std::string_view> fields;
    if (readFirstRows(records, fields)) takeRow(fields, cards, result.rowsSkipped);
    while (records.next(fields))
        if (!isBlank(fields)) takeRow(fields, cards, result.rowsSkipped);
    if (records.malformed()) {
        result.status = 1;
        result.errorText = unclosedQuoteText;
        result.errorLine = records.line();
    }
}

void appendCsvField(std::string& out, std::string_view text, char separator, bool alwaysQuote) {
    // Any of the three separators is quoted, so that finding the separator from the
    // file reads back what was written.
    // A text that begins like a byte order mark would lose it as the file's first field.
    const bool quote = alwaysQuote || text.substr(0, 3) == "\xEF\xBB\xBF" ||
                       std::any_of(text.begin(), text.end(), [separator](char c) {
                           return c == '"' || c == '\r' || c == '\n' || c == separator ||
                                  c == ',' || c == ';' || c == '\t';
                       });
    if (!quote) {
        out += text;
        return;
    }
    out += '"';
    for (char c : text) {
        if (c == '"') out += '"';
        out += c;
    }
    out += '"';
}

std::string csvBytes(const CardStore& store) {
    // The header row names the columns for a spreadsheet, and it keeps a first card
    // that looks like a header or a title line from being read as one.
    std::string out = "question,answer,lesson,info\r\n";
    out.reserve(
        static_cast<std::size_t>(store.allCards.countCards() + store.knownCards.countCards()) * 48);
    Utf8Texts utf8(store);
    const auto putRow = [&](const Card& c) {
        appendCsvField(out, utf8(c.question.view()), ',');
        out += ',';
        appendCsvField(out, utf8(c.answer.view()), ',');
        out += ',';
        // "-" is no lesson or information, which other programs leave empty.
        if (c.lesson.view() != "-") appendCsvField(out, utf8(c.lesson.view()), ',');
        out += ',';
        if (c.info.view() != "-") appendCsvField(out, utf8(c.info.view()), ',');
        out += "\r\n";
    };
    store.allCards.forEach(putRow);
    store.knownCards.forEach(putRow);
    return out;
}

void exportCsv(const CardStore& store, Messages& messages, const std::string& fileName,
               FileResult& result) {
    writeExport(store, messages, fileName, result, csvBytes, ExportedCards::openAndKnown);
}

}  // namespace glossik
