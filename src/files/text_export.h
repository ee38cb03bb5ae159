// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>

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

// Whether every text of both lists is valid UTF-8; otherwise the list is Windows-1252.
bool textsAreUtf8(const CardStore& store);

// A card text as UTF-8 for a format that is always UTF-8.
class Utf8Texts {
public:
    explicit Utf8Texts(const CardStore& store) : convert_(!textsAreUtf8(store)) {}
    std::string_view operator()(std::string_view text) {
        if (!convert_) return text;
        buffer_.clear();
        appendAsUtf8(text);
        return buffer_;
    }

private:
    void appendAsUtf8(std::string_view text);
    bool convert_;
    std::string buffer_;
};

}  // namespace glossik
