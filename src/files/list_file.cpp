// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/list_file.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <new>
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

// Walks the bytes of a list file as text-mode reading sees them: a CR right
// before an LF is no byte of the text, so CR LF reads as LF. Each line is looked
// at once: its end is found when the walk reaches it.
class Cursor {
public:
    explicit Cursor(std::string_view bytes) : p_(bytes.data()), end_(p_ + bytes.size()) {
        startLine();
    }

    bool atEnd() const { return p_ == end_; }

    // A line end right here is consumed.
    bool lineEnd() {
        if (p_ != eol_ || !lf_) return false;
        nextLine();
        return true;
    }

    bool atLineEnd() const { return p_ == eol_; }

    // A card text up to its TAB, which is consumed also after exactly max bytes;
    // beyond max bytes the text ends and the rest is left for the next one. A line
    // end ends the text too, and is left where it is.
    std::string_view field(std::size_t max) {
        const char* const start = p_;
        const std::size_t left = rest();
        if (const void* tab = std::memchr(start, '\t', std::min(left, max + 1))) {
            p_ = static_cast<const char*>(tab) + 1;
            return {start, static_cast<std::size_t>(p_ - 1 - start)};
        }
        p_ = start + std::min(left, max);
        return {start, static_cast<std::size_t>(p_ - start)};
    }

    // The rest of the line; its line end is consumed.
    std::string_view line() {
        const std::string_view text(p_, rest());
        nextLine();
        return text;
    }

    // Discards at most limit bytes, the line end included when it comes first.
    void ignoreLine(std::size_t limit) {
        const std::size_t left = rest();
        if (lf_ && left < limit)
            nextLine();
        else
            p_ += std::min(left, limit);
    }

    // Discards at most limit bytes up to and with a TAB, but never the line end.
    void skipToTab(std::size_t limit) {
        const std::size_t look = std::min(rest(), limit);
        const void* tab = std::memchr(p_, '\t', look);
        p_ = tab != nullptr ? static_cast<const char*>(tab) + 1 : p_ + look;
    }

    // White space but the line end.
    void skipBlanks() {
        while (p_ != eol_ && (*p_ == ' ' || (*p_ >= '\t' && *p_ <= '\r'))) ++p_;
    }

    // An optional sign and decimal digits into value. False when no digit follows
    // or the value does not fit 32 bits.
    bool number(std::int32_t& value) {
        bool negative = false;
        if (p_ != eol_ && (*p_ == '+' || *p_ == '-')) negative = *p_++ == '-';
        if (p_ == eol_ || *p_ < '0' || *p_ > '9') return false;
        std::int64_t read = 0;
        bool tooLarge = false;
        for (; p_ != eol_ && *p_ >= '0' && *p_ <= '9'; ++p_) {
            if (!tooLarge) read = read * 10 + (*p_ - '0');
            if (read > std::int64_t{INT32_MAX} + 1) tooLarge = true;
        }
        if (negative) read = -read;
        if (tooLarge || read > INT32_MAX || read < INT32_MIN) return false;
        value = static_cast<std::int32_t>(read);
        return true;
    }

private:
    // Bytes of the line left before its end.
    std::size_t rest() const { return static_cast<std::size_t>(eol_ - p_); }

    // p_ is where a line starts: finds where it ends.
    void startLine() {
        const auto* lf =
            static_cast<const char*>(std::memchr(p_, '\n', static_cast<std::size_t>(end_ - p_)));
        lf_ = lf != nullptr;
        if (!lf_) {
            eol_ = next_ = end_;
            return;
        }
        next_ = lf + 1;
        eol_ = lf != p_ && lf[-1] == '\r' ? lf - 1 : lf;
    }
    void nextLine() {
        p_ = next_;
        startLine();
    }

    const char* p_;
    const char* const end_;
    const char* eol_ = nullptr;   // where the line's text ends: its LF, or the CR before it
    const char* next_ = nullptr;  // the start of the next line
    bool lf_ = false;             // the line ends with an LF, not with the bytes
};

// A card line's number: absent when the line ends before it, damaged when it is
// there but no number.
enum class Number { absent, read, damaged };
Number numberIn(Cursor& in, std::int32_t& value) {
    in.skipBlanks();
    if (in.atLineEnd()) return Number::absent;
    return in.number(value) ? Number::read : Number::damaged;
}

// One card line into a new card. A line end always ends the card line: the fields
// after it keep what a new card has. A number that is there but no number damages
// the line: the card keeps level 0 and its new number.
void readCardLine(Cursor& in, Card& card, std::int32_t& damaged) {
    card.question.assign(in.field(100));
    if (!in.atLineEnd()) card.answer.assign(in.field(100));
    card.lesson.assign(in.atLineEnd() ? std::string_view("-") : in.field(10));
    card.info.assign(in.atLineEnd() ? std::string_view("-") : in.field(100));
    std::int32_t level = 0;
    std::int32_t id = 0;
    const Number levelRead = numberIn(in, level);
    Number idRead = Number::absent;
    if (levelRead == Number::read) {
        in.skipToTab(100);
        idRead = numberIn(in, id);
    }
    if (levelRead == Number::damaged || idRead == Number::damaged) {
        ++damaged;
        in.ignoreLine(static_cast<std::size_t>(-1));
        return;
    }
    if (levelRead == Number::read) card.level = level;
    if (idRead == Number::read) card.id = id;
    in.ignoreLine(100);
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

void parseList(CardStore& store, Messages& messages, std::string_view bytes, FileResult& result) {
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
    Cursor in(bytes);
    if (!bytes.empty() && static_cast<unsigned char>(bytes[0]) == listFileMarker) {
        result.versionText = "zami v 1.0.1";
        result.listFile = true;
        // A header that ends early leaves a list with no cards.
        for (int line = 0; line < 3 && !in.atEnd(); ++line)
            in.ignoreLine(static_cast<std::size_t>(-1));
        result.cardCount = readCardLines(store, store.allCards, in, result.damagedLines);
        result.knownCount = readCardLines(store, store.knownCards, in, result.damagedLines);
    } else {
        result.versionText = "ASCII-tabsep-file";
        // Only plain text cuts at a character, so only it needs the encoding; the
        // CRs that text-mode reading drops cannot change whether the bytes are UTF-8.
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
    readGuarded(store, messages, result, [&] { parseList(store, messages, bytes, result); });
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
