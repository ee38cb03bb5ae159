#include "files/list_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <bit>
#include <cerrno>
#include <charconv>
#include <cstring>
#include <exception>
#include <new>
#include <optional>
#include <system_error>
#include <thread>
#include <utility>
#include <vector>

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

// Text-mode reading: a CR right before an LF is dropped, from the offset on.
void dropCrBeforeLf(std::string& bytes, std::size_t offset) {
    char* const begin = bytes.data();
    const char* const end = begin + bytes.size();
    char* to = begin + offset;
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

// The first TAB or CR of eight bytes, as a bit at its byte's top; 0 for none.
inline std::uint64_t tabOrCr(const char* p) {
    static_assert(std::endian::native == std::endian::little);
    constexpr std::uint64_t ones = 0x0101010101010101u;
    constexpr std::uint64_t tops = 0x8080808080808080u;
    std::uint64_t word = 0;
    std::memcpy(&word, p, sizeof word);
    const std::uint64_t tabs = word ^ (ones * '\t');
    const std::uint64_t crs = word ^ (ones * '\r');
    // Exact up to the first match of each; later bits may be false, but are unused.
    return ((tabs - ones) & ~tabs & tops) | ((crs - ones) & ~crs & tops);
}

// Walks the bytes of a list file as text-mode reading sees them, CR LF as LF. It
// takes the bytes as they are for as long as the lines are plain ones, where that
// comes to the same; from the first other line on, the CRs are dropped first.
class Cursor {
public:
    explicit Cursor(std::string_view bytes) : p_(bytes.data()), end_(p_ + bytes.size()) {}

    bool atEnd() const { return p_ == end_; }
    char peek() const { return *p_; }
    void skip() { ++p_; }
    const char* position() const { return p_; }
    void moveTo(const char* p) { p_ = p; }
    std::size_t left() const { return static_cast<std::size_t>(end_ - p_); }
    bool crsDropped() const { return crsDropped_; }

    // The bytes from here on as text-mode reading has them; the cursor's bytes must
    // be these.
    void dropCrsFromHere(std::string& bytes) {
        dropCrBeforeLf(bytes, static_cast<std::size_t>(p_ - bytes.data()));
        end_ = bytes.data() + bytes.size();
        crsDropped_ = true;
    }

    // A line end right here, LF or (while the CRs are kept) CR LF, is consumed.
    bool lineEnd() {
        if (p_ != end_ && *p_ == '\n') {
            ++p_;
            return true;
        }
        if (!crsDropped_ && end_ - p_ >= 2 && p_[0] == '\r' && p_[1] == '\n') {
            p_ += 2;
            return true;
        }
        return false;
    }

    // A field as field() reads it, when its TAB comes within max + 1 bytes and
    // no CR before it, so that the bytes read the same with or without the CRs.
    // nullopt otherwise, with nothing consumed. Needs eight bytes after each of
    // the max + 1.
    std::optional<std::string_view> plainField(std::size_t max) {
        const char* const start = p_;
        for (std::size_t i = 0; i <= max; i += 8) {
            if (const std::uint64_t hits = tabOrCr(start + i); hits != 0) {
                const std::size_t at = i + static_cast<std::size_t>(std::countr_zero(hits)) / 8;
                if (at > max || start[at] != '\t') return std::nullopt;
                p_ = start + at + 1;
                return std::string_view(start, at);
            }
        }
        return std::nullopt;
    }

    // Up to the delimiter, which is consumed also after exactly max bytes; beyond
    // max bytes the field ends and the rest is left for the next read.
    std::string_view field(char delimiter, std::size_t max) {
        const char* const start = p_;
        const std::size_t look = std::min(static_cast<std::size_t>(end_ - p_), max + 1);
        // Fields are short: a plain loop beats a call per field.
        for (std::size_t i = 0; i < look; ++i) {
            if (start[i] == delimiter) {
                p_ = start + i + 1;
                return {start, i};
            }
        }
        const std::size_t n = std::min(look, max);
        p_ = start + n;
        return {start, n};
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

    // The common case of a line end right here, without a call.
    void ignoreLine(std::size_t limit) {
        if (p_ != end_ && *p_ == '\n') {
            ++p_;
            return;
        }
        ignore(limit, '\n');
    }

    // Blanks and line ends, an optional sign, decimal digits. nullopt when no digit
    // follows or the value does not fit 32 bits.
    std::optional<std::int32_t> number() {
        while (p_ != end_ && (*p_ == ' ' || (*p_ >= '\t' && *p_ <= '\r'))) ++p_;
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
    const char* p_;
    const char* end_;
    bool crsDropped_ = false;
};

// Room a plain line needs after its start: its four fields with their TABs, and
// 16 bytes more, which neither the eight bytes looked at together nor the fixed
// copies of short texts pass.
constexpr std::size_t plainLineRoom = 100 + 1 + 100 + 1 + 10 + 1 + 100 + 1 + 16;

// A card line as nearly every line is: four texts each ending in its TAB within
// its limit, with no CR, two numbers with one TAB between, then the line end.
// Such a line reads the same whether its CR LF is dropped or not.
struct PlainLine {
    std::string_view question, answer, lesson, info;
    std::int32_t level = 0, id = 0;
};

// Reads a plain line; anything else consumes nothing and is false.
bool readPlainLine(Cursor& in, PlainLine& line) {
    const char* const start = in.position();
    if (in.left() < plainLineRoom) return false;
    const auto question = in.plainField(100);
    const auto answer = question ? in.plainField(100) : std::nullopt;
    const auto lesson = answer ? in.plainField(10) : std::nullopt;
    const auto info = lesson ? in.plainField(100) : std::nullopt;
    const auto level = info ? in.number() : std::nullopt;
    bool tab = false;
    if (level && !in.atEnd() && in.peek() == '\t') {
        in.skip();
        tab = true;
    }
    const auto id = tab ? in.number() : std::nullopt;
    if (!id || !(in.atEnd() || in.lineEnd())) {
        in.moveTo(start);
        return false;
    }
    line = {*question, *answer, *lesson, *info, *level, *id};
    return true;
}

void fillCard(Card& card, const PlainLine& line) {
    card.question.referPadded(line.question);
    card.answer.referPadded(line.answer);
    card.lesson.referPadded(line.lesson);
    card.info.referPadded(line.info);
    card.level = line.level;
    card.id = line.id;
}

// The plain lines of one part of a file, read on a thread of their own into a
// chunk of cards, up to the first line that is not plain or the second line end
// alone (the first is the end of the cards to learn).
struct PlainPart {
    const char* begin = nullptr;
    const char* end = nullptr;  // just after a line end, or the end of the file
    std::optional<CardChunk> cards;
    std::size_t cardsBeforeBlank = std::string_view::npos;
    const char* stop = nullptr;  // the line where reading stopped short of end
    std::exception_ptr failure;
};

void readPlainPart(PlainPart& part, const char* fileEnd) {
    try {
        part.cards.emplace(static_cast<std::size_t>(std::count(part.begin, part.end, '\n')) + 1,
                           true);
        // The cursor may look beyond the part, but a line must end within it.
        Cursor in(std::string_view(part.begin, static_cast<std::size_t>(fileEnd - part.begin)));
        while (in.position() < part.end) {
            const char* const lineStart = in.position();
            if (in.lineEnd()) {
                if (part.cardsBeforeBlank != std::string_view::npos) {
                    part.stop = lineStart;
                    return;
                }
                part.cardsBeforeBlank = part.cards->size();
                continue;
            }
            PlainLine line;
            if (!readPlainLine(in, line) || in.position() > part.end) {
                part.stop = lineStart;
                return;
            }
            fillCard(*part.cards->construct(), line);
        }
    } catch (...) {
        part.failure = std::current_exception();
    }
}

// Below this a part is not worth a thread of its own.
constexpr std::size_t smallestPart = std::size_t{64} << 10;

// Where the card lines are nearly all plain, as in every list this program
// writes, a large file's lines are read on up to eight threads, each part from
// one of its line starts. The cards are then listed in the file's order, up to
// the first line one of the parts could not read; the cursor is left there.
// Which section that line is in: 0 the cards to learn, 1 the known cards, 2 past
// both, where nothing more is read.
int readPlainLinesOnThreads(CardStore& store, Cursor& in, FileResult& result) {
    const char* const begin = in.position();
    const char* const fileEnd = begin + in.left();
    const std::size_t parts = std::min<std::size_t>(
        {8, std::max(1u, std::thread::hardware_concurrency()), in.left() / smallestPart});
    if (parts < 2) return 0;
    std::vector<PlainPart> got(parts);
    for (std::size_t i = 0; i < parts; ++i) {
        got[i].begin = i == 0 ? begin : got[i - 1].end;
        const char* const aim = std::max(got[i].begin, begin + in.left() / parts * (i + 1));
        const void* lf = i + 1 == parts || aim == fileEnd
                             ? nullptr
                             : std::memchr(aim, '\n', static_cast<std::size_t>(fileEnd - aim));
        got[i].end = lf != nullptr ? static_cast<const char*>(lf) + 1 : fileEnd;
    }
    {
        std::vector<std::jthread> workers;
        std::size_t started = 1;
        try {
            workers.reserve(parts - 1);
            for (; started < parts; ++started)
                workers.emplace_back([&got, started, fileEnd] { readPlainPart(got[started], fileEnd); });
        } catch (const std::system_error&) {
            // No more threads to be had: this one reads the rest.
        }
        readPlainPart(got[0], fileEnd);
        for (std::size_t i = started; i < parts; ++i) readPlainPart(got[i], fileEnd);
    }
    for (const PlainPart& part : got)
        if (part.failure) std::rethrow_exception(part.failure);

    int section = 0;
    for (PlainPart& part : got) {
        CardChunk& cards = *part.cards;
        const std::size_t blank = std::min(part.cardsBeforeBlank, cards.size());
        const auto list = [&](std::size_t from, std::size_t to) {
            CardList& into = section == 0 ? store.allCards : store.knownCards;
            for (std::size_t i = from; i < to; ++i) into.addCard(cards.at(i));
            (section == 0 ? result.cardCount : result.knownCount) += static_cast<std::int32_t>(to - from);
        };
        list(0, blank);
        if (part.cardsBeforeBlank != std::string_view::npos) {
            if (++section == 2) {
                cards.truncate(blank);
                store.adoptCards(std::move(cards));
                in.moveTo(fileEnd);
                return section;
            }
            list(blank, cards.size());
        }
        store.adoptCards(std::move(cards));
        if (part.stop != nullptr) {
            in.moveTo(part.stop);
            return section;
        }
    }
    in.moveTo(fileEnd);
    return section;
}

std::int32_t readCardLines(CardStore& store, CardList& list, Cursor& in, std::string& bytes,
                           std::int32_t& damaged) {
    std::int32_t count = 0;
    while (!in.atEnd()) {
        if (in.lineEnd()) break;
        if (!in.crsDropped()) {
            if (PlainLine line; readPlainLine(in, line)) {
                Card* card = store.createBlankCard();
                list.addCard(card);
                fillCard(*card, line);
                ++count;
                continue;
            }
            // Not a line end either: its first byte stays as it is.
            in.dropCrsFromHere(bytes);
        }
        Card* card = store.createBlankCard();
        list.addCard(card);
        ++count;
        card->question.refer(in.field('\t', 100));
        card->answer.refer(in.field('\t', 100));
        card->lesson.refer(in.field('\t', 10));
        card->info.refer(in.field('\t', 100));
        const char* numbersStart = in.position();
        const auto level = in.number();
        std::optional<std::int32_t> id;
        if (level) {
            if (!in.atEnd() && in.peek() == '\t')
                in.skip();
            else
                in.ignore(100, '\t');
            id = in.number();
        }
        if (!level || !id) {
            // Keep the later cards: go on after the line end that follows the texts.
            ++damaged;
            in.moveTo(numbersStart);
            in.ignore(static_cast<std::size_t>(-1), '\n');
            continue;
        }
        in.ignoreLine(100);
        card->level = *level;
        card->id = *id;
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
        card->question.refer(fitted(question, textLimit, encoding, cut));
        card->answer.refer(fitted(answer, textLimit, encoding, cut));
    }
    return count;
}

// A program, an image or random bytes are no list: they hold NUL bytes, or a text
// file's start would be mostly control bytes. A list file's own marker and texts
// may hold control bytes, so only a NUL refuses it.
bool isBinary(std::string_view bytes) {
    if (bytes.find('\0') != std::string_view::npos) return true;
    if (!bytes.empty() && static_cast<unsigned char>(bytes[0]) == listFileMarker) return false;
    const std::string_view start = bytes.substr(0, 4096);
    std::size_t control = 0;
    for (const char c : start) {
        const auto b = static_cast<unsigned char>(c);
        if ((b < 0x20 && b != '\t' && b != '\n' && b != '\r' && b != '\f') || b == 0x7f) ++control;
    }
    return control * 2 > start.size();
}

// Out of memory: nothing half-read stays behind, and the user is told.
void abandonReading(CardStore& store, Messages& messages, bool wasModified, FileResult& result) {
    store.closeCardStore();
    store.setListModified(wasModified);
    result.status = 1;
    result.versionText.clear();
    result.cardCount = result.knownCount = result.damagedLines = result.cutTexts = 0;
    errorBox(messages, noMemoryText);
}

// Every card takes a line end, but for the last one.
void reserveForLines(CardStore& store, const Cursor& in) {
    const char* const p = in.position();
    store.reserveCards(static_cast<std::size_t>(std::count(p, p + in.left(), '\n')) + 1);
}

void parseList(CardStore& store, Messages& messages, std::string& bytes, FileResult& result) {
    if (isBinary(bytes)) {
        errorBox(messages, notListOrTextText);
        result.status = 1;
        return;
    }
    // The markers are neither CR nor LF, so the CRs need not be dropped to see them.
    Cursor in(bytes);
    if (!in.atEnd() && static_cast<unsigned char>(in.peek()) == oldFormatMarker) {
        errorBox(messages, oldFormatText);
        result.status = 1;
        return;
    }
    if (!in.atEnd() && static_cast<unsigned char>(in.peek()) == listFileMarker) {
        result.versionText = "zami v 1.0.1";
        result.listFile = true;
        // A header that ends early leaves a list with no cards.
        for (int line = 0; line < 3 && !in.atEnd(); ++line)
            in.ignore(static_cast<std::size_t>(-1), '\n');
        const int section = readPlainLinesOnThreads(store, in, result);
        reserveForLines(store, in);
        if (section == 0)
            result.cardCount += readCardLines(store, store.allCards, in, bytes, result.damagedLines);
        if (section <= 1)
            result.knownCount += readCardLines(store, store.knownCards, in, bytes, result.damagedLines);
    } else {
        result.versionText = "ASCII-tabsep-file";
        reserveForLines(store, in);
        in.dropCrsFromHere(bytes);
        // Only plain text cuts at a character, so only it needs the encoding; the
        // dropped CRs cannot change whether the bytes are UTF-8.
        const TextEncoding encoding =
            isValidUtf8(bytes) ? TextEncoding::utf8 : TextEncoding::windows1252;
        result.cardCount = readPlainText(store, store.allCards, in, encoding, result.cutTexts);
        result.knownCount = 0;
    }
    store.keepBytes(std::move(bytes));  // the long texts stay where they were read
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

// Writes into a buffer sized beforehand, so no append checks capacity.
char* putText(char* out, std::string_view text) {
    std::memcpy(out, text.data(), text.size());
    return out + text.size();
}

char* putCardLine(char* out, const Card& card) {
    out = putText(out, card.question.view());
    *out++ = '\t';
    out = putText(out, card.answer.view());
    *out++ = '\t';
    out = putText(out, card.lesson.view());
    *out++ = '\t';
    out = putText(out, card.info.view());
    *out++ = '\t';
    out = std::to_chars(out, out + 11, card.level).ptr;
    *out++ = '\t';
    out = std::to_chars(out, out + 11, card.id).ptr;
    *out++ = '\r';
    *out++ = '\n';
    return out;
}

// The box of a file that cannot be read; nullopt for the caller.
std::optional<std::string> refuseFile(const WholeFile& file, const std::string& path,
                                      Messages& messages, FileResult& result) {
    result.status = 1;
    if (file.notRegular) {
        errorBox(messages, notRegularOpenText, "\n\n" + path);
    } else {
        result.failureReason = std::strerror(file.error);
        errorBox(messages, cannotOpenText, "\n\n" + path + "\n" + result.failureReason);
    }
    return std::nullopt;
}

}  // namespace

void showUnreadableFile(Messages& messages, const std::string& path, const WholeFile& file) {
    FileResult ignored;
    refuseFile(file, path, messages, ignored);
}

void readListBytes(CardStore& store, Messages& messages, std::string_view bytes,
                   FileResult& result) {
    resetResult(result);
    const bool wasModified = store.listModified();
    bool outOfMemory = false;
    try {
        std::string copy(bytes);
        parseList(store, messages, copy, result);
    } catch (const std::bad_alloc&) {
        outOfMemory = true;
    }
    if (outOfMemory) abandonReading(store, messages, wasModified, result);
}

void readListFile(CardStore& store, Messages& messages, const std::string& fileName,
                  FileResult& result) {
    resetResult(result);
    const bool wasModified = store.listModified();
    bool outOfMemory = false;
    try {
        result.fileName = fileName;
        WholeFile file = readRegularFile(fileName);
        if (!file.bytes) {
            refuseFile(file, fileName, messages, result);
            return;
        }
        result.identity = file.identity;
        parseList(store, messages, *file.bytes, result);
    } catch (const std::bad_alloc&) {
        outOfMemory = true;  // the bytes are released before the box is shown
    }
    if (outOfMemory) abandonReading(store, messages, wasModified, result);
}

std::string listFileBytes(const CardStore& store) {
    // Texts of at most 310 bytes, five TABs, two numbers of at most 11 bytes, CR LF.
    constexpr std::size_t longestLine =
        decltype(Card::question)::capacity + decltype(Card::answer)::capacity +
        decltype(Card::lesson)::capacity + decltype(Card::info)::capacity + 5 + 2 * 11 + 2;
    const auto cards = static_cast<std::size_t>(store.allCards.countCards()) +
                       static_cast<std::size_t>(store.knownCards.countCards());
    std::string out(1 + header.size() + 2 + cards * 64 + longestLine, '\0');
    std::size_t used = 0;
    out[used++] = static_cast<char>(listFileMarker);
    used = static_cast<std::size_t>(putText(out.data() + used, header) - out.data());
    // used never passes out.size(), so the room left cannot wrap around.
    const auto makeRoom = [&](std::size_t bytes) {
        if (out.size() - used < bytes) out.resize(std::max(out.size() * 2, used + bytes));
    };
    const auto putLine = [&](const Card& c) {
        makeRoom(longestLine);
        used = static_cast<std::size_t>(putCardLine(out.data() + used, c) - out.data());
    };
    store.allCards.forEach(putLine);
    makeRoom(2);
    out[used++] = '\r';
    out[used++] = '\n';
    store.knownCards.forEach(putLine);
    out.resize(used);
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
