// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What every reader of another program's format must hold, whatever the bytes:
// no crash, texts within their fields, cut only at character boundaries, no TAB
// or line end in a text, and what was read survives its own writer.
#include <cstddef>
#include <cstdlib>
#include <string>
#include <string_view>

#include "base/text_encoding.h"
#include "base/texts.h"
#include "files/card_exchange.h"
#include "files/text_export.h"
#include "store/card_store.h"

namespace glossik::fuzz {

// Control bytes, DEL among them, are what the readers count when they tell a text
// from a binary file, so a file of them need not read back.
inline bool withoutControlBytes(std::string_view t) {
    for (char c : t)
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) return false;
    return true;
}

inline bool plainText(std::string_view t) {
    return withoutControlBytes(t) && !t.empty() && t.front() != ' ' && t.back() != ' ';
}

inline void checkImport(ExchangeFormat format, std::string_view bytes,
                        std::string (*write)(const CardStore&)) {
    ImportedCards cards;
    ImportResult result;
    readExchangeBytes(format, bytes, cards, result);
    if (result.status != 0) {
        // Only bytes that are no text, broken UTF-16 and a lack of memory name no line.
        const bool withoutLine = result.errorText == notListOrTextText ||
                                 result.errorText == brokenUtf16Text ||
                                 result.errorText == tooLittleMemoryText;
        if (cards.size() != 0 || (result.errorLine < 1) != withoutLine) std::abort();
        return;
    }
    if (result.cardsRead != static_cast<std::int32_t>(cards.size())) std::abort();
    const bool utf8In = isValidUtf8(bytes);
    for (const auto& row : cards.rows()) {
        const std::pair<std::string_view, std::size_t> texts[] = {
            {cards.text(row.question), 100},
            {cards.text(row.answer), 100},
            {cards.text(row.lesson), 10},
            {cards.text(row.info), 100}};
        for (const auto& [t, max] : texts) {
            if (t.size() > max) std::abort();
            if (t.find_first_of("\t\r\n") != std::string_view::npos) std::abort();
            if (utf8In && format != ExchangeFormat::kvtml && !isValidUtf8(t)) std::abort();
        }
    }
    CardStore store;
    if (!addImportedCards(store, ImportedCards(cards))) std::abort();
    if (store.allCards.countCards() != result.cardsRead) std::abort();

    // Printable texts come back as they were from the format's own writer.
    bool printable = textsAreUtf8(store);
    store.allCards.forEach([&](const Card& c) {
        printable = printable && plainText(c.question.view()) && plainText(c.answer.view()) &&
                    withoutControlBytes(c.lesson.view()) && withoutControlBytes(c.info.view());
    });
    if (!printable || result.cardsRead == 0) return;
    ImportedCards again;
    ImportResult second;
    readExchangeBytes(format, write(store), again, second);
    if (second.status != 0 || second.textsCut != 0) std::abort();
    if (again.size() != cards.size()) std::abort();
    for (std::size_t i = 0; i < again.size(); ++i) {
        const auto& a = cards.rows()[i];
        const auto& b = again.rows()[i];
        if (cards.text(a.question) != again.text(b.question) ||
            cards.text(a.answer) != again.text(b.answer))
            std::abort();
    }
}

}  // namespace glossik::fuzz
