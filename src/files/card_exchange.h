#pragma once

#include <barrier>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "base/ports.h"
#include "store/card_store.h"

namespace glossik {

// The file formats other vocabulary programs read and write, beside list files.
enum class ExchangeFormat { csv, kvtml, ankiText };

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
    // The lesson of a row begun before.
    void setLessonOf(std::size_t row, std::string_view text) {
        rows_[row].lesson = put(text, lessonSize);
    }

    // How cut texts are measured: UTF-8 characters, or one byte per character.
    void setUtf8(bool utf8) { utf8_ = utf8; }
    void reserve(std::size_t rows, std::size_t textBytes);
    void clear();
    // Others' rows after these, in order, as if they had been read here: makeRoom
    // says where each goes, and fill puts one there; several may be filled at the
    // same time, on threads of their own.
    struct Place {
        std::size_t row = 0;
        std::size_t text = 0;
    };
    std::vector<Place> makeRoom(const std::vector<const ImportedCards*>& others);
    void fill(Place at, const ImportedCards& other);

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

    friend void addImportedCards(CardStore& store, ImportedCards&& cards);

    std::vector<Row> rows_;
    std::string text_;
    std::int32_t textsCut_ = 0;
    bool utf8_ = true;
};

// The last step of a file read in parts, each on a thread of its own: after a
// barrier that every part has passed with its cards, the first part makes room for
// all of them in the result, and then every part moves its cards there at once.
class PartsIntoPlace {
public:
    PartsIntoPlace(ImportedCards& into, std::vector<const ImportedCards*> parts)
        : into_(into), parts_(std::move(parts)) {}
    // On the thread of part i, whose cards are `cards` and are left empty. `take` is
    // heeded on the first part's thread only: false, or no memory for the room, and
    // the result stays as it was.
    void place(std::size_t i, bool take, std::barrier<>& sync, ImportedCards& cards);
    // Once the threads are through: true when every part is in the result.
    bool placed() const { return placed_; }

private:
    ImportedCards& into_;
    std::vector<const ImportedCards*> parts_;
    std::vector<ImportedCards::Place> places_;
    bool placed_ = false;
};

// Appends the cards to allCards in file order, numbered from nextCardId. The list
// counts as modified: it is held in no list file yet. The store takes the texts
// over, so `cards` is left empty.
void addImportedCards(CardStore& store, ImportedCards&& cards);

// Parses the bytes in the format; on status 0 `cards` holds every card read.
void readExchangeBytes(ExchangeFormat format, std::string_view bytes, ImportedCards& cards,
                       ImportResult& result);

// Reads the file; status 1 without an error text when it cannot be read at all.
void readExchangeFile(ExchangeFormat format, const std::string& fileName, ImportedCards& cards,
                      ImportResult& result);

// The box after an import: how many cards were read, texts cut and rows skipped.
void showImportSummary(Messages& messages, const ImportResult& result);
// The error box of a malformed file, naming the line (none for a file too large
// to hold).
void showImportError(Messages& messages, const ImportResult& result);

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

// What an opened file is, from its first bytes and then its name: list file
// and plain text stay with the list file reader.
enum class OpenedFormat { listFile, csv, kvtml, ankiText };
OpenedFormat detectOpenedFormat(std::string_view path, std::string_view firstBytes);
// The same from the file's first bytes; a file that cannot be read is left to
// the list file reader, which reports it.
OpenedFormat detectOpenedFile(const std::string& path);

}  // namespace glossik
