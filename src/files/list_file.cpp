// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/list_file.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <new>
#include <optional>
#include <utility>

#include "base/text_encoding.h"
#include "base/texts.h"
#include "files/file_writer.h"

namespace glossik {
namespace {

constexpr int oldFormatText = 123;
constexpr int noCardsText = 102;
constexpr int noMemoryText = 117;

constexpr std::string_view header =
    "#File fuer Zamiprogramm\r\n"
    "#Format Version 1.0.1(Bem), PC\r\n"
    "frage\tantwort\tstufe\tlektion\tkarte_id\r\n";

// Text-mode reading: a CR right before an LF is dropped.
void dropCrBeforeLf(std::string& bytes) {
    char* const begin = bytes.data();
    const char* const end = begin + bytes.size();
    char* to = begin;
    const char* from = to;
    while (from != end) {
        const auto* cr = static_cast<const char*>(std::memchr(from, '\r', end - from));
        const char* stop = cr != nullptr ? cr : end;
        if (to != from) std::memmove(to, from, static_cast<std::size_t>(stop - from));
        to += stop - from;
        if (cr == nullptr) break;
        if (cr + 1 == end || cr[1] != '\n') *to++ = '\r';
        from = cr + 1;
    }
    bytes.resize(static_cast<std::size_t>(to - begin));
}

// Walks the bytes of a list file as text-mode reading sees them, CR LF as LF.
class Cursor {
public:
    explicit Cursor(std::string_view bytes) : p_(bytes.data()), end_(p_ + bytes.size()) {}

    bool atEnd() const { return p_ == end_; }
    char peek() const { return *p_; }

    // A line end right here is consumed.
    bool lineEnd() {
        if (p_ != end_ && *p_ == '\n') {
            ++p_;
            return true;
        }
        return false;
    }

    bool atLineEnd() const { return p_ == end_ || *p_ == '\n'; }

    // A card text up to its TAB, which is consumed also after exactly max bytes;
    // beyond max bytes the text ends and the rest is left for the next one. A line
    // end ends the text too, and is left where it is.
    std::string_view field(std::size_t max) {
        const char* const start = p_;
        const char* const last = start + std::min(static_cast<std::size_t>(end_ - p_), max + 1);
        const char* const stop = find(start, find(start, last, '\t'), '\n');
        if (stop != last) {
            p_ = *stop == '\t' ? stop + 1 : stop;
            return {start, static_cast<std::size_t>(stop - start)};
        }
        p_ = std::min(last, start + max);
        return {start, static_cast<std::size_t>(p_ - start)};
    }

    // The rest of the line; its line end is consumed.
    std::string_view line() {
        const char* const start = p_;
        const void* hit = std::memchr(p_, '\n', static_cast<std::size_t>(end_ - p_));
        p_ = hit != nullptr ? static_cast<const char*>(hit) + 1 : end_;
        return {start, static_cast<std::size_t>((hit != nullptr ? p_ - 1 : p_) - start)};
    }

    // Discards at most limit bytes, the delimiter included when it comes first.
    void ignore(std::size_t limit, char delimiter) {
        const std::size_t look = std::min(static_cast<std::size_t>(end_ - p_), limit);
        const void* hit = look == 0 ? nullptr : std::memchr(p_, delimiter, look);
        p_ = hit != nullptr ? static_cast<const char*>(hit) + 1 : p_ + look;
    }

    // Discards at most limit bytes up to and with a TAB, but never the line end.
    void skipToTab(std::size_t limit) {
        const char* const last = p_ + std::min(static_cast<std::size_t>(end_ - p_), limit);
        const char* const stop = find(p_, find(p_, last, '\t'), '\n');
        p_ = stop != last && *stop == '\t' ? stop + 1 : stop;
    }

    // White space but the line end.
    void skipBlanks() {
        while (p_ != end_ && *p_ != '\n' && (*p_ == ' ' || (*p_ >= '\t' && *p_ <= '\r'))) ++p_;
    }

    // An optional sign and decimal digits. nullopt when no digit follows or the
    // value does not fit 32 bits.
    std::optional<std::int32_t> number() {
        bool negative = false;
        if (p_ != end_ && (*p_ == '+' || *p_ == '-')) negative = *p_++ == '-';
        if (p_ == end_ || *p_ < '0' || *p_ > '9') return std::nullopt;
        std::int64_t value = 0;
        bool tooLarge = false;
        for (; p_ != end_ && *p_ >= '0' && *p_ <= '9'; ++p_) {
            if (!tooLarge) value = value * 10 + (*p_ - '0');
            if (value > std::int64_t{INT32_MAX} + 1) tooLarge = true;
        }
        if (negative) value = -value;
        if (tooLarge || value > INT32_MAX || value < INT32_MIN) return std::nullopt;
        return static_cast<std::int32_t>(value);
    }

private:
    // The first c in [from, to), or to.
    static const char* find(const char* from, const char* to, char c) {
        const void* hit =
            from == to ? nullptr : std::memchr(from, c, static_cast<std::size_t>(to - from));
        return hit != nullptr ? static_cast<const char*>(hit) : to;
    }

    const char* p_;
    const char* end_;
};

// One card line into a new card. A line end always ends the card line: the fields
// after it keep what a new card has. A number that is there but no number damages
// the line: the card keeps level 0 and its new number.
void readCardLine(Cursor& in, Card& card, std::int32_t& damaged) {
    card.question.assign(in.field(100));
    if (!in.atLineEnd()) card.answer.assign(in.field(100));
    card.lesson.assign(in.atLineEnd() ? std::string_view("-") : in.field(10));
    card.info.assign(in.atLineEnd() ? std::string_view("-") : in.field(100));
    // nullopt when the line ends before the number; a damage when it is no number.
    bool damage = false;
    const auto number = [&]() -> std::optional<std::int32_t> {
        in.skipBlanks();
        if (in.atLineEnd()) return std::nullopt;
        const std::optional<std::int32_t> value = in.number();
        damage = damage || !value;
        return value;
    };
    const std::optional<std::int32_t> level = number();
    std::optional<std::int32_t> id;
    if (level) {
        in.skipToTab(100);
        id = number();
    }
    if (damage) {
        ++damaged;
        in.ignore(static_cast<std::size_t>(-1), '\n');
        return;
    }
    if (level) card.level = *level;
    if (id) card.id = *id;
    in.ignore(100, '\n');
}

// Card lines up to a line end alone or the end of the bytes.
std::int32_t readCardLines(CardStore& store, CardList& list, Cursor& in, std::int32_t& damaged) {
    std::int32_t count = 0;
    while (!in.atEnd()) {
        if (in.lineEnd()) break;
        Card* card = store.createBlankCard();
        list.addCard(card);
        ++count;
        readCardLine(in, *card, damaged);
    }
    return count;
}

// The text cut to the field's limit at a character boundary; counts the cut.
std::string_view fitted(std::string_view text, std::size_t max, TextEncoding encoding,
                        std::int32_t& cut) {
    if (text.size() <= max) return text;
    if (cut < INT32_MAX) ++cut;
    return cutAtCharacter(text, max, encoding == TextEncoding::utf8);
}

// One card per line: the question up to the first TAB, the answer the rest of the
// line; a line without a TAB is a question without an answer.
std::int32_t readPlainText(CardStore& store, CardList& list, Cursor& in, TextEncoding encoding,
                           std::int32_t& cut) {
    constexpr std::size_t textLimit = 99;
    std::int32_t count = 0;
    while (!in.atEnd()) {
        Card* card = store.createCard();
        list.addCard(card);
        ++count;
        const std::string_view line = in.line();
        const std::size_t tab = line.find('\t');
        const std::string_view question = line.substr(0, tab);
        const std::string_view answer =
            line.substr(tab == std::string_view::npos ? line.size() : tab + 1);
        card->question.assign(fitted(question, textLimit, encoding, cut));
        card->answer.assign(fitted(answer, textLimit, encoding, cut));
    }
    return count;
}

// A program, an image or random bytes are no list. A list file's own marker and
// texts may hold control bytes, so only a NUL refuses it.
bool isBinary(std::string_view bytes) {
    if (!bytes.empty() && static_cast<unsigned char>(bytes[0]) == listFileMarker)
        return bytes.find('\0') != std::string_view::npos;
    return looksBinary(bytes);
}

void abandonReading(CardStore& store, Messages& messages, bool wasModified, FileResult& result) {
    store.closeCardStore();
    store.setListModified(wasModified);
    result.status = 1;
    result.versionText.clear();
    result.cardCount = result.knownCount = result.damagedLines = result.cutTexts = 0;
    errorBox(messages, noMemoryText);
}

// Runs a read; out of memory, nothing half-read stays behind, and the user is told
// once the bytes are released.
template <class Read>
void readGuarded(CardStore& store, Messages& messages, FileResult& result, const Read& read) {
    const bool wasModified = store.listModified();
    bool outOfMemory = false;
    try {
        read();
    } catch (const std::bad_alloc&) {
        outOfMemory = true;
    }
    if (outOfMemory) abandonReading(store, messages, wasModified, result);
}

void parseList(CardStore& store, Messages& messages, std::string& bytes, FileResult& result) {
    if (isBinary(bytes)) {
        errorBox(messages, notListOrTextText);
        result.status = 1;
        return;
    }
    if (!bytes.empty() && static_cast<unsigned char>(bytes[0]) == oldFormatMarker) {
        errorBox(messages, oldFormatText);
        result.status = 1;
        return;
    }
    // The markers are neither CR nor LF: dropping the CRs leaves them as they are.
    dropCrBeforeLf(bytes);
    Cursor in(bytes);
    if (!in.atEnd() && static_cast<unsigned char>(in.peek()) == listFileMarker) {
        result.versionText = "zami v 1.0.1";
        result.listFile = true;
        // A header that ends early leaves a list with no cards.
        for (int line = 0; line < 3 && !in.atEnd(); ++line)
            in.ignore(static_cast<std::size_t>(-1), '\n');
        result.cardCount = readCardLines(store, store.allCards, in, result.damagedLines);
        result.knownCount = readCardLines(store, store.knownCards, in, result.damagedLines);
    } else {
        result.versionText = "ASCII-tabsep-file";
        // Only plain text cuts at a character, so only it needs the encoding; the
        // dropped CRs cannot change whether the bytes are UTF-8.
        const TextEncoding encoding =
            isValidUtf8(bytes) ? TextEncoding::utf8 : TextEncoding::windows1252;
        result.cardCount = readPlainText(store, store.allCards, in, encoding, result.cutTexts);
        result.knownCount = 0;
    }
    result.status = 0;
    store.setListModified(false);
}

void resetResult(FileResult& result) {
    result.status = 0;
    result.versionText.clear();
    result.cardCount = result.knownCount = result.damagedLines = result.cutTexts = 0;
    result.listFile = false;
    result.failureReason.clear();
    result.identity = {};
}

void putCardLine(std::string& out, const Card& card) {
    for (const std::string_view text :
         {card.question.view(), card.answer.view(), card.lesson.view(), card.info.view()}) {
        const std::size_t start = out.size();
        out += text;
        // The reader refuses a file that holds a NUL: it is written as a blank.
        std::replace(out.begin() + static_cast<std::ptrdiff_t>(start), out.end(), '\0', ' ');
        out += '\t';
    }
    out += std::to_string(card.level);
    out += '\t';
    out += std::to_string(card.id);
    out += "\r\n";
}

// The box of a file that cannot be read.
void refuseFile(const WholeFile& file, const std::string& path, Messages& messages,
                FileResult& result) {
    result.status = 1;
    if (file.notRegular) {
        errorBox(messages, notRegularOpenText, "\n\n" + path);
    } else {
        result.failureReason = std::strerror(file.error);
        errorBox(messages, cannotOpenText, "\n\n" + path + "\n" + result.failureReason);
    }
}

}  // namespace

void readListBytes(CardStore& store, Messages& messages, std::string_view bytes,
                   FileResult& result) {
    resetResult(result);
    readGuarded(store, messages, result, [&] {
        std::string copy(bytes);
        parseList(store, messages, copy, result);
    });
}

void readListFile(CardStore& store, Messages& messages, const std::string& fileName,
                  WholeFile&& file, FileResult& result) {
    resetResult(result);
    result.fileName = fileName;
    if (!file.bytes) {
        refuseFile(file, fileName, messages, result);
        return;
    }
    result.identity = file.identity;
    readGuarded(store, messages, result, [&] {
        std::string bytes = std::move(*file.bytes);
        file.bytes.reset();
        parseList(store, messages, bytes, result);
    });
}

void readListFile(CardStore& store, Messages& messages, const std::string& fileName,
                  FileResult& result) {
    resetResult(result);
    result.fileName = fileName;
    readGuarded(store, messages, result, [&] {
        readListFile(store, messages, fileName, readRegularFile(fileName), result);
    });
}

std::string listFileBytes(const CardStore& store) {
    std::string out(1, static_cast<char>(listFileMarker));
    out += header;
    store.allCards.forEach([&](const Card& c) { putCardLine(out, c); });
    out += "\r\n";
    store.knownCards.forEach([&](const Card& c) { putCardLine(out, c); });
    return out;
}

void writeListFile(CardStore& store, Messages& messages, const std::string& fileName,
                   FileResult& result) {
    resetResult(result);
    result.fileName = fileName;
    // A list whose cards are all known is still saved: refusing it would lose the
    // progress that made them known.
    if (store.allCards.countCards() == 0 && store.knownCards.countCards() == 0) {
        // Nothing was written, so the caller must not take it for a save.
        errorBox(messages, noCardsText);
        result.status = 1;
        return;
    }
    WriteOutcome written;
    try {
        written = replaceFile(fileName, listFileBytes(store));
    } catch (const std::bad_alloc&) {
        written = {false, std::strerror(ENOMEM), {}};
    }
    if (!written.ok) {
        result.status = 1;
        result.failureReason = written.reason;
        return;
    }
    result.identity = written.written;
    result.versionText = "Version 1.0.0";
    result.cardCount = store.allCards.countCards();
    result.knownCount = store.knownCards.countCards();
    result.status = 0;
    store.setListModified(false);
}

}  // namespace glossik
