// SPDX-License-Identifier: GPL-3.0-or-later
#include <sqlite3.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "history/history.h"
#include "scratch_file.h"

namespace {

using namespace glossik;

// Reads the input from its front; past its end every value is zero.
class Bytes {
public:
    Bytes(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}
    bool empty() const { return at_ >= size_; }
    std::uint8_t byte() { return at_ < size_ ? data_[at_++] : 0; }
    // The first byte read is the most significant, and an input that ends early fills the low
    // bytes with zeros: a single remaining byte 0x01 gives 2^56.
    std::int64_t integer() {
        std::uint64_t v = 0;
        for (int i = 0; i < 8; ++i) v = (v << 8) | byte();
        return static_cast<std::int64_t>(v);
    }
    std::string text() {
        const std::size_t n = std::min<std::size_t>(byte(), size_ - std::min(at_, size_));
        std::string t(reinterpret_cast<const char*>(data_ + at_), n);
        at_ += n;
        return t;
    }

private:
    // Borrowed, not copied: the input must outlive this reader.
    const std::uint8_t* data_;
    std::size_t size_;
    std::size_t at_ = 0;
};

// A fixed clock, shared by the time values in the rows and by the History under test, so the same
// input gives the same result on any day.
constexpr std::int64_t now = 1'800'000'000;

// The tables of the current schema without the types and constraints that keep
// values in shape, as a damaged or hand-edited file may hold them.
constexpr const char* looseSchema =
    "CREATE TABLE lists(id INTEGER PRIMARY KEY, path);"
    "CREATE INDEX lists_by_path ON lists(path);"
    "CREATE TABLE answers(id INTEGER PRIMARY KEY, list, answered_at, card_number, card_hash, exam,"
    " mode, verdict, level_before, level_after);"
    "CREATE INDEX answers_by_time ON answers(list, answered_at);"
    "CREATE TABLE cards(list, card_hash, card_number, last_right_at);"
    "PRAGMA user_version=2;";

// One value of any kind, or one the reading code is likely to meet: a card's hash,
// a time some days before now, the list's own id or path.
void bindValue(sqlite3_stmt* s, int index, Bytes& in, const std::vector<std::int64_t>& hashes,
               const std::string& listFile) {
    const std::uint8_t kind = in.byte();
    switch (kind % 9) {
        case 0:
            sqlite3_bind_null(s, index);
            break;
        case 1:
            // The cast keeps the sign, so small negative numbers occur too: byte 0xff binds -1.
            sqlite3_bind_int64(s, index, static_cast<std::int8_t>(in.byte()));
            break;
        case 2:
            sqlite3_bind_int64(s, index, in.integer());
            break;
        case 3: {
            // Any bit pattern is let through, infinities and NaN included; SQLite stores a NaN as
            // NULL.
            const std::int64_t bits = in.integer();
            double d = 0;
            std::memcpy(&d, &bits, sizeof d);
            sqlite3_bind_double(s, index, d);
            break;
        }
        case 4: {
            const std::string t = in.text();
            // SQLite must take its own copy, since t is gone at the end of this case, before the
            // statement is stepped.
            sqlite3_bind_text(s, index, t.data(), static_cast<int>(t.size()), SQLITE_TRANSIENT);
            break;
        }
        case 5: {
            const std::string t = in.text();
            sqlite3_bind_blob(s, index, t.data(), static_cast<int>(t.size()), SQLITE_TRANSIENT);
            break;
        }
        case 6:
            // Needs at least one hash in the list, or the remainder divides by zero.
            sqlite3_bind_int64(s, index, hashes[in.byte() % hashes.size()]);
            break;
        case 7:
            // Steps of half a day: byte 3 gives 129600 seconds, a day and a half before now, and
            // byte 255 reaches back 127.5 days.
            sqlite3_bind_int64(s, index, now - static_cast<std::int64_t>(in.byte()) * 86400 / 2);
            break;
        default:
            // Only kinds with remainder 8 get here; the top bit then picks between the two, so 8
            // to 125 bind the id 1 and 134 to 251 the path.
            if (kind & 0x80)
                sqlite3_bind_text(s, index, listFile.data(), static_cast<int>(listFile.size()),
                                  SQLITE_TRANSIENT);
            else
                sqlite3_bind_int64(s, index, 1);
            break;
    }
}

}  // namespace

// Rows of any values in a database of the current version: the statistics, the due
// cards and the export read them back without harm.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const fuzzing::ScratchFolder folder;
    static const std::string path = folder.file("history.sqlite");
    static const std::string listFile = folder.file("words.glk");
    // The write-ahead files go with the database, so that no row of an earlier input reaches this
    // one.
    for (const char* end : {"", "-wal", "-shm"}) std::filesystem::remove(path + end);
    Bytes in(data, size);

    CardStore store;
    std::vector<std::int64_t> hashes;
    for (int i = 0; i < 6; ++i) {
        // Four cards go to allCards and two to knownCards, so rows can also carry the hash of a
        // card that must not come back as due.
        CardList& list = i < 4 ? store.allCards : store.knownCards;
        Card* c = store.addNewCard(list, "q" + std::to_string(i), "a" + std::to_string(i), "-", "-");
        c->level = static_cast<std::int8_t>(in.byte());
        hashes.push_back(cardHash(*c));
    }
    // Takes eight bytes and keeps the low 32 bits. With the six levels before it, the first 14
    // bytes are spent here, and an input no longer than that leaves the tables empty.
    const std::int32_t offset = static_cast<std::int32_t>(in.integer());

    sqlite3* db = nullptr;
    if (sqlite3_open(path.c_str(), &db) != SQLITE_OK) __builtin_trap();
    sqlite3_exec(db, looseSchema, nullptr, nullptr, nullptr);
    constexpr const char* inserts[] = {
        "INSERT INTO lists VALUES(?1, ?2)",
        "INSERT INTO answers VALUES(?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10)",
        "INSERT INTO cards VALUES(?1, ?2, ?3, ?4)",
    };
    // Goes by the same index as inserts and must match its numbers of placeholders.
    constexpr int columns[] = {2, 10, 4};
    int answerRows = 0;
    // Each row uses up at least one byte, so the loop ends with the input; the cap bounds the time
    // a long one takes. A row cut short gets NULL for its remaining values, as kind 0 binds that.
    for (int rows = 0; !in.empty() && rows < 2000; ++rows) {
        const int table = in.byte() % 3;
        sqlite3_stmt* s = nullptr;
        sqlite3_prepare_v2(db, inserts[table], -1, &s, nullptr);
        for (int c = 1; c <= columns[table]; ++c) bindValue(s, c, in, hashes, listFile);
        // Rows SQLite refuses, such as one with a repeated id, are not counted, which keeps
        // answerRows a true upper bound for the streak below.
        if (sqlite3_step(s) == SQLITE_DONE && table == 1) ++answerRows;
        sqlite3_finalize(s);
    }
    sqlite3_close(db);

    History history(path, [offset] { return Moment{now, offset}; });
    const OpenList list{store, listFile};
    const ListStatistics statistics = history.statistics(list);
    if (statistics.days.size() != statisticsDays) __builtin_trap();
    for (const DayCount& d : statistics.days)
        if (d.right < 0 || d.right > d.answers) __builtin_trap();
    // A day in the streak needs an answer of its own, so the streak cannot exceed the answers
    // stored.
    if (statistics.streak < 0 || statistics.streak > answerRows) __builtin_trap();
    for (const Card* due : history.dueCards(list))
        if (!store.allCards.containsCard(due)) __builtin_trap();
    const std::string csv = history.csv(list);
    // Searching backwards from position 0 matches only at the very start: the header must be there
    // even when no row is exported.
    if (csv.rfind("answered at (UTC),", 0) != 0) __builtin_trap();
    return 0;
}
