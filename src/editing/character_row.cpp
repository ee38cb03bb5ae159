// SPDX-License-Identifier: GPL-3.0-or-later
#include "editing/character_row.h"

#include <algorithm>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <utility>

namespace glossik {
namespace {

// Controls, spaces and marks that show nothing would make empty buttons.
bool isInvisible(char32_t c) {
    // Everything below 0xA1 counts as invisible, even ASCII letters, which need no button. The gap
    // from 0x2010 to 0x2027 keeps dashes and curly quotes visible.
    return c < 0xA1 || c == 0xAD || (c >= 0x2000 && c <= 0x200F) || (c >= 0x2028 && c <= 0x202F) ||
           (c >= 0x205F && c <= 0x206F) || c == 0x3000 || c == 0xFEFF;
}

// The character must not be empty. In UTF-8 a byte that cannot be decoded is not shown.
bool isShown(std::string_view character, TextEncoding encoding) {
    if (encoding == TextEncoding::windows1252)
        return !isInvisible(windows1252ToUnicode(static_cast<unsigned char>(character[0])));
    const std::optional<char32_t> first = codePointAt(character, 0);
    if (!first) return false;
    // A letter that carries combining marks shows them, whatever the letter is.
    std::string own;
    // Encodes the first code point alone to compare lengths: "e" with U+0301 has 3 bytes against
    // 1, so marks follow and it is shown.
    appendUtf8(own, *first);
    return own.size() < character.size() || !isInvisible(*first);
}

using Counts = std::unordered_map<std::string_view, int>;

// The keys are views into text, so the text must stay unchanged while counts is in use.
void countText(std::string_view text, TextEncoding encoding, Counts& counts) {
    for (std::size_t i = 0; i < text.size();) {
        const bool ascii = static_cast<unsigned char>(text[i]) < 0x80;
        // Plain ASCII unless combining marks follow it.
        if (ascii && (i + 1 == text.size() || static_cast<unsigned char>(text[i + 1]) < 0x80)) {
            ++i;
            continue;
        }
        const std::size_t n = characterLength(text, i, encoding);
        const std::string_view character = text.substr(i, n);
        // An ASCII letter before a high byte gets this far, but counts only if it carries marks:
        // in "aé" with a precomposed é the "a" has length 1 and is passed over.
        if ((!ascii || n > 1) && isShown(character, encoding)) ++counts[character];
        i += n;
    }
}

}  // namespace

std::vector<std::string> listCharacters(const CardStore& store, TextEncoding encoding) {
    Counts counts;
    // Both lists feed the same counts, so a character found in both is ranked by its sum.
    for (const CardList* list : {&store.allCards, &store.knownCards})
        list->forEach([&](const Card& card) {
            countText(card.question.view(), encoding, counts);
            countText(card.answer.view(), encoding, counts);
        });
    std::vector<std::pair<std::string_view, int>> ranked(counts.begin(), counts.end());
    // Most frequent first. Ties go by byte order, because the hash map's own order is unspecified
    // and the buttons could otherwise change places.
    std::sort(ranked.begin(), ranked.end(), [](const auto& a, const auto& b) {
        return a.second != b.second ? a.second > b.second : a.first < b.first;
    });
    std::vector<std::string> out;
    out.reserve(ranked.size());
    // Copies the views, so the result no longer depends on the cards.
    for (const auto& [character, count] : ranked) out.emplace_back(character);
    return out;
}

std::vector<std::string> characterRow(const CardStore& store, TextEncoding encoding) {
    std::vector<std::string> row = listCharacters(store, encoding);
    // The test keeps resize from padding a short row with empty strings.
    if (row.size() > characterRowLength) row.resize(characterRowLength);
    return row;
}

// listOwn must be the full result of listCharacters, not the shortened row, as the first loop
// starts where the row ends.
std::vector<std::string> pickerCharacters(const std::vector<std::string>& listOwn,
                                          TextEncoding encoding) {
    std::vector<std::string> out;
    std::unordered_set<std::string> seen;
    const auto add = [&](std::string character) {
        if (seen.insert(character).second) out.push_back(std::move(character));
    };
    for (std::size_t i = characterRowLength; i < listOwn.size(); ++i) add(listOwn[i]);
    // Letters first: those of Latin-1 and Latin Extended-A, the Romanian ones with a
    // comma below; then the signs of Latin-1 and the quotes, dashes and signs of
    // Windows-1252.
    std::vector<char32_t> table;
    for (char32_t c = 0xC0; c <= 0x17F; ++c) table.push_back(c);
    for (char32_t c = 0x218; c <= 0x21B; ++c) table.push_back(c);
    for (char32_t c = 0xA1; c < 0xC0; ++c) table.push_back(c);
    for (const char16_t c : cp1252High) table.push_back(c);
    // Some signs stand in the table twice, such as U+0160 from Latin Extended-A and from
    // cp1252High; add drops the second.
    for (const char32_t c : table) {
        if (isInvisible(c)) continue;
        std::string character;
        if (encoding == TextEncoding::utf8) {
            appendUtf8(character, c);
        } else if (const std::optional<char> byte = unicodeToWindows1252(c)) {
            character = std::string(1, *byte);
        } else {
            // Windows-1252 has no byte for this one, for example U+0101.
            continue;
        }
        add(std::move(character));
    }
    return out;
}

}  // namespace glossik
