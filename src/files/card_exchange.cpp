#include "files/card_exchange.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <exception>
#include <new>
#include <optional>
#include <system_error>
#include <thread>
#include <utility>
#include <vector>

#include "base/huge_pages.h"
#include "base/text_encoding.h"
#include "base/texts.h"
#include "files/anki_text.h"
#include "files/csv_file.h"
#include "files/kvtml_file.h"
#include "files/list_file.h"

namespace glossik {

void ImportedCards::beginRow(std::int32_t level) {
    Row row;
    row.level = level;
    rows_.push_back(row);
}

void ImportedCards::reserve(std::size_t rows, std::size_t textBytes) {
    rows_.reserve(rows);
    text_.reserve(textBytes);
}

void ImportedCards::clear() {
    rows_.clear();
    text_.clear();
    textsCut_ = 0;
    utf8_ = true;
}

std::vector<ImportedCards::Place> ImportedCards::makeRoom(
    const std::vector<const ImportedCards*>& others) {
    std::vector<Place> places;
    places.reserve(others.size());
    Place next{rows_.size(), text_.size()};
    for (const ImportedCards* other : others) {
        places.push_back(next);
        next.row += other->rows_.size();
        next.text += other->text_.size();
        textsCut_ += other->textsCut_;
    }
    if (next.text > UINT32_MAX) throw std::bad_alloc();  // beyond what spans count
    rows_.reserve(next.row);
    text_.reserve(next.text);
    adviseHugePages(rows_.data(), rows_.capacity() * sizeof(Row));
    adviseHugePages(text_.data(), text_.capacity());
    rows_.resize(next.row);
    text_.resize(next.text);
    return places;
}

void PartsIntoPlace::place(std::size_t i, bool take, std::barrier<>& sync,
                           ImportedCards& cards) {
    if (i == 0 && take) {
        try {
            places_ = into_.makeRoom(parts_);
            placed_ = true;
        } catch (...) {
        }
    }
    sync.arrive_and_wait();
    if (placed_) into_.fill(places_[i], cards);
    cards = ImportedCards();
}

void ImportedCards::fill(Place at, const ImportedCards& other) {
    const auto shift = static_cast<std::uint32_t>(at.text);
    Row* to = rows_.data() + at.row;
    for (Row row : other.rows_) {
        for (Span* s : {&row.question, &row.answer, &row.lesson, &row.info}) s->offset += shift;
        *to++ = row;
    }
    std::copy(other.text_.begin(), other.text_.end(), text_.begin() + static_cast<long>(at.text));
}

ImportedCards::Span ImportedCards::put(std::string_view text, std::size_t max) {
    // Spans count in 32 bits; a file beyond that is more than a list can hold.
    if (text_.size() + text.size() > UINT32_MAX) throw std::bad_alloc();
    const std::size_t start = text_.size();
    text_.append(text);
    char* const p = text_.data() + start;
    char* const end = text_.data() + text_.size();
    // A list file cannot hold these in a text: CR LF is one blank, any other TAB,
    // CR or LF one blank each.
    if (std::find_if(p, end, [](char c) { return c == '\t' || c == '\n' || c == '\r'; }) != end) {
        char* to = p;
        for (char* from = p; from != end; ++from) {
            if (*from == '\r' && from + 1 != end && from[1] == '\n') continue;
            *to++ = (*from == '\t' || *from == '\n' || *from == '\r') ? ' ' : *from;
        }
        text_.resize(static_cast<std::size_t>(to - text_.data()));
    }
    const std::string_view whole(text_.data() + start, text_.size() - start);
    const std::size_t kept = cutAtCharacter(whole, max, utf8_).size();
    if (kept != whole.size()) {
        ++textsCut_;
        text_.resize(start + kept);
    }
    return {static_cast<std::uint32_t>(start), static_cast<std::uint32_t>(kept)};
}

namespace {

// From this many cards on, an import builds its cards on threads, a share each.
constexpr std::size_t cardsOnThreads = 65536;
constexpr std::size_t mostCardThreads = 8;

void fillCard(Card& card, const ImportedCards::Row& row, const std::string& texts) {
    const auto text = [&texts](ImportedCards::Span s) {
        return std::string_view(texts.data() + s.offset, s.size);
    };
    card.question.refer(text(row.question));
    card.answer.refer(text(row.answer));
    card.lesson.refer(text(row.lesson));
    card.info.refer(text(row.info));
    card.level = row.level;
}

}  // namespace

void addImportedCards(CardStore& store, ImportedCards&& cards) {
    // The cards refer to their long texts in the texts, which the store keeps,
    // instead of a block of their own each. Kept first: cards added before a
    // failure to find memory must not point into texts already freed.
    const std::string& texts = store.keepBytes(std::move(cards.text_));
    const std::vector<ImportedCards::Row>& rows = cards.rows();
    const std::size_t n = rows.size();
    store.allCards.reserve(store.allCards.countCards() + static_cast<int>(n));
    const std::size_t shares =
        n < cardsOnThreads
            ? 1
            : std::clamp<std::size_t>(std::thread::hardware_concurrency(), 1, mostCardThreads);
    if (shares == 1) {
        store.reserveCards(n);
        for (const ImportedCards::Row& row : rows) {
            Card* card = store.createBlankCard();
            fillCard(*card, row, texts);
            store.allCards.addCard(card);
        }
    } else {
        // Each share fills a chunk of its own, numbered as the store would number
        // them one after another; the store then takes the chunks in order.
        const auto firstId = static_cast<std::uint32_t>(store.nextCardId);
        std::vector<std::optional<CardChunk>> chunks(shares);
        std::vector<std::exception_ptr> failures(shares);
        const auto build = [&](std::size_t share) {
            try {
                const std::size_t begin = n * share / shares, end = n * (share + 1) / shares;
                CardChunk chunk(end - begin, true);
                for (std::size_t r = begin; r < end; ++r) {
                    Card* card = chunk.construct();
                    card->id = static_cast<std::int32_t>(firstId + static_cast<std::uint32_t>(r));
                    fillCard(*card, rows[r], texts);
                }
                chunks[share].emplace(std::move(chunk));
            } catch (...) {
                failures[share] = std::current_exception();
            }
        };
        {
            std::vector<std::jthread> workers;
            std::size_t started = 1;
            try {
                workers.reserve(shares - 1);
                for (; started < shares; ++started) workers.emplace_back(build, started);
            } catch (const std::system_error&) {
                // No more threads to be had: the rest is built here.
            }
            build(0);
            for (std::size_t share = started; share < shares; ++share) build(share);
        }
        for (const std::exception_ptr& failure : failures)
            if (failure) std::rethrow_exception(failure);
        // The store owns a chunk's cards before the list refers to them.
        for (std::optional<CardChunk>& chunk : chunks) {
            const std::size_t count = chunk->size();
            Card* const first = count > 0 ? chunk->at(0) : nullptr;
            store.adoptCards(std::move(*chunk));
            for (std::size_t i = 0; i < count; ++i) store.allCards.addCard(first + i);
        }
    }
    store.setListModified(true);
    cards.clear();
}

namespace {

// Runs a reader on fresh cards and result. A malformed file, or one too large
// to hold, leaves no card.
template <class Reader>
void readGuarded(ImportedCards& cards, ImportResult& result, const Reader& read) {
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

}  // namespace

void readExchangeBytes(ExchangeFormat format, std::string_view bytes, ImportedCards& cards,
                       ImportResult& result) {
    readGuarded(cards, result, [&] {
        switch (format) {
            case ExchangeFormat::csv:
                readCsvBytes(bytes, cards, result);
                break;
            case ExchangeFormat::kvtml:
                readKvtmlBytes(bytes, cards, result);
                break;
            case ExchangeFormat::ankiText:
                readAnkiTextBytes(bytes, cards, result);
                break;
        }
    });
}

void readExchangeFile(ExchangeFormat format, const std::string& fileName, ImportedCards& cards,
                      ImportResult& result) {
    WholeFile file;
    if (format == ExchangeFormat::kvtml) {
        // A large KVTML file is parsed where it is read to.
        readGuarded(cards, result, [&] { readKvtmlFile(fileName, file, cards, result); });
    } else {
        try {
            file = readRegularFile(fileName);
        } catch (const std::bad_alloc&) {
            result = ImportResult{};
            cards.clear();
            result.status = 1;
            result.errorText = tooLittleMemoryText;
            return;
        }
        if (file.bytes) readExchangeBytes(format, *file.bytes, cards, result);
    }
    if (file.notRegular || file.error != 0) {
        result = ImportResult{};
        cards.clear();
        result.status = 1;
        result.notRegular = file.notRegular;
        result.readError = file.error;
    }
}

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

bool textsAreUtf8(const CardStore& store) {
    bool utf8 = true;
    auto check = [&utf8](const Card& c) {
        utf8 = utf8 && isValidUtf8(c.question.view()) && isValidUtf8(c.answer.view()) &&
               isValidUtf8(c.lesson.view()) && isValidUtf8(c.info.view());
    };
    store.allCards.forEach(check);
    store.knownCards.forEach(check);
    return utf8;
}

void Utf8Texts::appendAsUtf8(std::string_view text) {
    appendCp1252AsUtf8(buffer_, text);
}

namespace {

std::string_view skipBom(std::string_view bytes) {
    if (bytes.substr(0, 3) == "\xEF\xBB\xBF") bytes.remove_prefix(3);
    return bytes;
}

bool endsWithNoCase(std::string_view text, std::string_view end) {
    if (text.size() < end.size()) return false;
    return std::equal(end.begin(), end.end(), text.end() - static_cast<long>(end.size()),
                      [](char a, char b) {
                          return a == (b >= 'A' && b <= 'Z' ? static_cast<char>(b - 'A' + 'a') : b);
                      });
}

}  // namespace

OpenedFormat detectOpenedFormat(std::string_view path, std::string_view firstBytes) {
    if (!firstBytes.empty()) {
        const auto marker = static_cast<unsigned char>(firstBytes[0]);
        if (marker == 126 || marker == 127) return OpenedFormat::listFile;
    }
    const std::string_view text = skipBom(firstBytes);
    if (looksLikeAnkiText(text)) return OpenedFormat::ankiText;
    std::string_view start = text;
    while (!start.empty() &&
           (start[0] == ' ' || start[0] == '\t' || start[0] == '\r' || start[0] == '\n'))
        start.remove_prefix(1);
    if (start.substr(0, 5) == "<?xml" || start.substr(0, 6) == "<kvtml") {
        if (text.find("<kvtml") != std::string_view::npos || endsWithNoCase(path, ".kvtml"))
            return OpenedFormat::kvtml;
    }
    if (endsWithNoCase(path, ".kvtml")) return OpenedFormat::kvtml;
    if (endsWithNoCase(path, ".csv") || endsWithNoCase(path, ".tsv")) return OpenedFormat::csv;
    return OpenedFormat::listFile;
}

OpenedFormat detectOpenedFile(const std::string& path) {
    // Enough for a BOM, an XML declaration and a document type before the root.
    std::string first(4096, '\0');
    // Only a regular file is looked into: a fifo would block. Anything else goes to
    // the list reader, which refuses it with its box.
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return OpenedFormat::listFile;
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    ssize_t n = -1;
    if (fd >= 0 && ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode))
        n = ::read(fd, first.data(), first.size());
    if (fd >= 0) ::close(fd);
    if (n < 0) return OpenedFormat::listFile;
    first.resize(static_cast<std::size_t>(n));
    return detectOpenedFormat(path, first);
}

}  // namespace glossik
