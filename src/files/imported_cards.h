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
// changes nothing. Texts are already cut to their field's size.
class ImportedCards {
public:
    struct Span {
        std::uint32_t offset = 0;
        std::uint32_t size = 0;
    };
    struct Row {
        Span question, answer, lesson, info;
        std::int32_t level = 0;
    };

    // Starts a row; its texts follow with the four calls below, in any order.
    void beginRow(std::int32_t level = 0);
    // Tabs and line ends become blanks, since a list file cannot hold them in a text;
    // a text longer than its field is cut at a character boundary and counted.
    void setQuestion(std::string_view text) { rows_.back().question = put(text, questionSize); }
    void setAnswer(std::string_view text) { rows_.back().answer = put(text, answerSize); }
    void setLesson(std::string_view text) { rows_.back().lesson = put(text, lessonSize); }
    void setInfo(std::string_view text) { rows_.back().info = put(text, infoSize); }

    // A text the reader itself could not take whole.
    void countCutText() { ++textsCut_; }
    // How cut texts are measured: UTF-8 characters, or one byte per character.
    void setUtf8(bool utf8) { utf8_ = utf8; }
    void clear();

    std::size_t size() const { return rows_.size(); }
    const std::vector<Row>& rows() const { return rows_; }
    std::string_view text(Span s) const { return {text_.data() + s.offset, s.size}; }
    std::int32_t textsCut() const { return textsCut_; }

private:
    static constexpr std::size_t questionSize = decltype(Card::question)::capacity;
    static constexpr std::size_t answerSize = decltype(Card::answer)::capacity;
    static constexpr std::size_t lessonSize = decltype(Card::lesson)::capacity;
    static constexpr std::size_t infoSize = decltype(Card::info)::capacity;

    Span put(std::string_view text, std::size_t max);

    std::vector<Row> rows_;
    std::string text_;
    std::int32_t textsCut_ = 0;
    bool utf8_ = true;
};

// Appends the cards to allCards in file order, numbered from nextCardId. The list
// counts as modified: it is held in no list file yet. `cards` is left empty.
// False, with the store as it was, when there is no memory for them.
[[nodiscard]] bool addImportedCards(CardStore& store, ImportedCards&& cards);

}  // namespace glossik
