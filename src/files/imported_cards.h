// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "store/card_store.h"

namespace glossik {

// What an import found. A malformed file leaves status 1 with the text that says
// what is wrong and the line where it is; then no card was taken.
struct ImportResult {
    std::int32_t status = 0;  // 0 read, 1 malformed
    int errorText = 0;
    std::int32_t errorLine = 0;
    std::string versionText;  // the format that was read
    std::int32_t cardsRead = 0;
    std::int32_t textsCut = 0;     // texts longer than their card field
    std::int32_t rowsSkipped = 0;  // rows with fewer than two fields
    // Why the file could not be read at all; errorText is 0 then.
    bool notRegular = false;
    int readError = 0;
};

// Cards read from a file but not yet in any list, so that a malformed file
// changes nothing. Texts are already cut to their field's size; a row is a card
// but for its number, which it gets when it joins the store.
class ImportedCards {
public:
    using Row = Card;

    // Starts a row; its texts follow with the four calls below, in any order.
    void beginRow(std::int32_t level = 0);
    // Tabs and line ends become blanks, since a list file cannot hold them in a text;
    // a text longer than its field is cut at a character boundary and counted.
    void setQuestion(std::string_view text) { put(rows_.back().question, text); }
    void setAnswer(std::string_view text) { put(rows_.back().answer, text); }
    void setLesson(std::string_view text) { put(rows_.back().lesson, text); }
    void setInfo(std::string_view text) { put(rows_.back().info, text); }

    // A text the reader itself could not take whole.
    void countCutText() { ++textsCut_; }
    // How cut texts are measured: UTF-8 characters, or one byte per character.
    void setUtf8(bool utf8) { utf8_ = utf8; }
    void clear();

    std::size_t size() const { return rows_.size(); }
    const std::vector<Row>& rows() const { return rows_; }
    std::vector<Row>& rows() { return rows_; }
    template <std::size_t Capacity>
    std::string_view text(const CardText<Capacity>& t) const {
        return t.view();
    }
    std::int32_t textsCut() const { return textsCut_; }

private:
    template <std::size_t Capacity>
    void put(CardText<Capacity>& field, std::string_view text) {
        char kept[Capacity + 1];
        field.assign(fit(text, Capacity, kept));
    }
    // The text as the field keeps it, made in kept, which holds max + 1 bytes.
    std::string_view fit(std::string_view text, std::size_t max, char* kept);

    std::vector<Row> rows_;
    std::int32_t textsCut_ = 0;
    bool utf8_ = true;
};

// Appends the cards to allCards in file order, numbered from nextCardId. The list
// counts as modified: it is held in no list file yet. `cards` is left empty.
// False, with the store as it was, when there is no memory for them.
[[nodiscard]] bool addImportedCards(CardStore& store, ImportedCards&& cards);

}  // namespace glossik
