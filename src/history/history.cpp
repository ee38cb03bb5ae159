// SPDX-License-Identifier: GPL-3.0-or-later
#include "history/history.h"

#include <sqlite3.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <system_error>
#include <unordered_map>
#include <unordered_set>

#include "files/csv_file.h"

namespace glossik {
namespace {

namespace fs = std::filesystem;

constexpr TextKey cannotOpenNote = coreText(
    "History", "The history of answers is not being kept: its database %1 cannot be opened (%2).");
constexpr TextKey lockedNote = coreText(
    "History",
    "The history of answers is not being kept: another Glossik keeps its database locked.");
constexpr TextKey fullNote =
    coreText("History", "The history of answers is not being kept: the disk is full.");
constexpr TextKey readOnlyNote =
    coreText("History", "The history of answers is not being kept: its database is read-only.");
constexpr TextKey newerNote = coreText(
    "History",
    "The history of answers is not being kept: its database was written by a newer Glossik.");
constexpr TextKey failedNote =
    coreText("History", "The history of answers is not being kept: %1.");
constexpr TextKey movedAsideNote = coreText(
    "History",
    "The history of answers was damaged and has been moved aside to %1; a new one was started.");

// How long a write waits for another program that holds the database.
constexpr int busyMilliseconds = 250;

// Each step brings the schema from the version before it to its own.
constexpr const char* migrations[] = {
    // 1: the lists and their answers.
    "CREATE TABLE lists(id INTEGER PRIMARY KEY, path TEXT NOT NULL DEFAULT '');"
    "CREATE INDEX lists_by_path ON lists(path);"
    "CREATE TABLE answers(id INTEGER PRIMARY KEY, list INTEGER NOT NULL,"
    " answered_at INTEGER NOT NULL, card_number INTEGER NOT NULL, card_hash INTEGER NOT NULL,"
    " exam TEXT NOT NULL, mode INTEGER NOT NULL, verdict INTEGER NOT NULL,"
    " level_before INTEGER NOT NULL, level_after INTEGER NOT NULL);"
    "CREATE INDEX answers_by_time ON answers(list, answered_at);",
    // 2: each card's last right answer beside the answers, so that finding the due
    // cards and a moved list reads one row a card instead of every answer.
    "CREATE TABLE cards(list INTEGER NOT NULL, card_hash INTEGER NOT NULL,"
    " card_number INTEGER NOT NULL, last_right_at INTEGER,"
    " PRIMARY KEY(list, card_hash)) WITHOUT ROWID;"
    "INSERT INTO cards SELECT list, card_hash,"
    " (SELECT b.card_number FROM answers b WHERE b.list = a.list AND b.card_hash = a.card_hash"
    "  ORDER BY b.id DESC LIMIT 1),"
    " MAX(CASE WHEN verdict <> 0 THEN answered_at END) FROM answers a GROUP BY list, card_hash;",
};
static_assert(std::size(migrations) == historySchemaVersion);

class Statement {
public:
    Statement(sqlite3* db, const char* sql) {
        code_ = sqlite3_prepare_v2(db, sql, -1, &stmt_, nullptr);
    }
    ~Statement() { sqlite3_finalize(stmt_); }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    Statement& bind(int index, std::int64_t value) {
        if (code_ == SQLITE_OK) code_ = sqlite3_bind_int64(stmt_, index, value);
        return *this;
    }
    Statement& bind(int index, std::string_view text) {
        if (code_ == SQLITE_OK)
            code_ = sqlite3_bind_text(stmt_, index, text.data(), static_cast<int>(text.size()),
                                      SQLITE_TRANSIENT);
        return *this;
    }
    Statement& bindNull(int index) {
        if (code_ == SQLITE_OK) code_ = sqlite3_bind_null(stmt_, index);
        return *this;
    }
    // SQLITE_ROW while there are rows, SQLITE_DONE at their end, else the failure.
    int step() {
        if (code_ != SQLITE_OK) return code_;
        const int rc = sqlite3_step(stmt_);
        if (rc != SQLITE_ROW && rc != SQLITE_DONE) code_ = rc;
        return rc;
    }
    // SQLITE_OK, or the first failure of the statement.
    int run() {
        while (step() == SQLITE_ROW) {
        }
        return code_;
    }
    int code() const { return code_; }
    bool isNull(int column) const { return sqlite3_column_type(stmt_, column) == SQLITE_NULL; }
    std::int64_t integer(int column) const { return sqlite3_column_int64(stmt_, column); }
    std::string text(int column) const {
        const auto* p = sqlite3_column_text(stmt_, column);
        return p == nullptr ? std::string()
                            : std::string(reinterpret_cast<const char*>(p),
                                          static_cast<std::size_t>(sqlite3_column_bytes(stmt_, column)));
    }

private:
    sqlite3_stmt* stmt_ = nullptr;
    int code_ = SQLITE_OK;
};

int exec(sqlite3* db, const char* sql) {
    return sqlite3_exec(db, sql, nullptr, nullptr, nullptr);
}

// The list file as one absolute path; empty while no list file backs the cards.
std::string listPath(std::string_view fileName) {
    if (fileName.empty() || fileName == "UNTITLED") return {};
    std::error_code ec;
    const fs::path absolute = fs::absolute(fs::path(fileName), ec);
    return (ec ? fs::path(fileName) : absolute).lexically_normal().string();
}

std::string modeName(std::int64_t mode) {
    switch (mode) {
        case static_cast<int>(JudgingMode::exact):
            return "exact";
        case static_cast<int>(JudgingMode::allMeanings):
            return "all meanings";
        case static_cast<int>(JudgingMode::anyMeaning):
            return "any meaning";
        case static_cast<int>(JudgingMode::ownJudgement):
            return "own judgement";
        case static_cast<int>(JudgingMode::choiceOfFour):
            return "choice of four";
        default:
            return std::to_string(mode);
    }
}

std::string verdictName(std::int64_t verdict) {
    switch (verdict) {
        case 0:
            return "wrong";
        case 1:
            return "right";
        case 2:
            return "overruled";
        default:
            return std::to_string(verdict);
    }
}

// ISO 8601 in UTC; a time beyond the years 0 to 9999 as its number of seconds.
std::string utcText(std::int64_t seconds) {
    constexpr std::int64_t lastSecond = 253402300799;  // 9999-12-31T23:59:59Z
    if (seconds < -62167219200 || seconds > lastSecond) return std::to_string(seconds);
    const auto t = static_cast<std::time_t>(seconds);
    std::tm tm{};
    if (gmtime_r(&t, &tm) == nullptr) return std::to_string(seconds);
    char out[64];
    std::snprintf(out, sizeof out, "%04d-%02d-%02dT%02d:%02d:%02dZ", tm.tm_year + 1900,
                  tm.tm_mon + 1, tm.tm_mday, tm.tm_hour, tm.tm_min, tm.tm_sec);
    return out;
}

std::string utcDate(std::int64_t seconds) {
    return utcText(seconds).substr(0, 10);
}

bool isDamage(int code) {
    const int primary = code & 0xff;
    return primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB;
}

}  // namespace

std::string historyFile(const std::string& dataHome, const std::string& home) {
    // A relative $XDG_DATA_HOME is to be ignored, as if it were not set.
    fs::path base;
    if (!dataHome.empty() && fs::path(dataHome).is_absolute())
        base = dataHome;
    else if (!home.empty())
        base = fs::path(home) / ".local" / "share";
    else
        return {};
    return (base / "glossik" / "history.sqlite").string();
}

std::string historyFileFromEnvironment() {
    const char* dataHome = std::getenv("XDG_DATA_HOME");
    const char* home = std::getenv("HOME");
    return historyFile(dataHome != nullptr ? dataHome : "", home != nullptr ? home : "");
}

History::History(std::string path, std::function<Moment()> clock)
    : path_(std::move(path)), clock_(std::move(clock)) {}

sqlite3* History::database() {
    if (!openTried_) {
        openTried_ = true;
        open();
    }
    return db_;
}

History::~History() {
    closeDatabase();
}

void History::closeDatabase() {
    if (db_ != nullptr) sqlite3_close_v2(db_);
    db_ = nullptr;
    cached_ = false;
}

void History::tellNotesTo(NoteView* notes) {
    notes_ = notes;
    if (notes_ != nullptr && pendingNote_) {
        notes_->showNote(*pendingNote_);
        pendingNote_.reset();
    }
}

void History::note(const Text& text) {
    if (notes_ != nullptr)
        notes_->showNote(text);
    else
        pendingNote_ = text;
}

void History::open() {
    std::error_code ec;
    if (path_.empty()) {
        failed_ = true;
        note(Text(cannotOpenNote, {path_, "no home folder"}));
        return;
    }
    fs::create_directories(fs::path(path_).parent_path(), ec);
    if (ec) {
        failed_ = true;
        note(Text(cannotOpenNote, {path_, ec.message()}));
        return;
    }
    int code = sqlite3_open_v2(path_.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE,
                               nullptr);
    if (code == SQLITE_OK) code = setUp();
    if (isDamage(code)) {
        moveAside();
        if (db_ == nullptr) return;
        code = setUp();
    }
    if (code != SQLITE_OK) fail(code, "open");
}

int History::setUp() {
    sqlite3_busy_timeout(db_, busyMilliseconds);
    sqlite3_extended_result_codes(db_, 1);
    if (int rc = exec(db_, "PRAGMA journal_mode=WAL"); rc != SQLITE_OK) return rc;
    // In WAL mode a commit need not wait for the disk; a crash loses at most the
    // last answers, never the database.
    if (int rc = exec(db_, "PRAGMA synchronous=NORMAL"); rc != SQLITE_OK) return rc;
    const auto version = [&](int& rc) {
        Statement s(db_, "PRAGMA user_version");
        rc = s.step();
        rc = rc == SQLITE_ROW ? SQLITE_OK : s.code();
        return rc == SQLITE_OK ? s.integer(0) : 0;
    };
    int rc = SQLITE_OK;
    if (version(rc) == historySchemaVersion || rc != SQLITE_OK) return rc;
    // Another program may bring it up to date at the same time: the version is read
    // again inside the write.
    if (rc = exec(db_, "BEGIN IMMEDIATE"); rc != SQLITE_OK) return rc;
    const std::int64_t from = version(rc);
    if (rc == SQLITE_OK && from > historySchemaVersion) {
        exec(db_, "ROLLBACK");
        return SQLITE_SCHEMA;
    }
    for (std::int64_t v = from; rc == SQLITE_OK && v < historySchemaVersion; ++v)
        rc = exec(db_, migrations[v < 0 ? 0 : v]);
    if (rc == SQLITE_OK) {
        const std::string set = "PRAGMA user_version=" + std::to_string(historySchemaVersion);
        rc = exec(db_, set.c_str());
    }
    if (rc == SQLITE_OK) rc = exec(db_, "COMMIT");
    if (rc != SQLITE_OK) exec(db_, "ROLLBACK");
    return rc;
}

void History::fail(int code, const char* where) {
    const int primary = code & 0xff;
    Text why;
    if (primary == SQLITE_BUSY || primary == SQLITE_LOCKED)
        why = Text(lockedNote);
    else if (primary == SQLITE_FULL)
        why = Text(fullNote);
    else if (primary == SQLITE_READONLY)
        why = Text(readOnlyNote);
    else if (primary == SQLITE_SCHEMA && db_ != nullptr)
        why = Text(newerNote);
    else if (primary == SQLITE_CANTOPEN || primary == SQLITE_PERM || primary == SQLITE_AUTH)
        why = Text(cannotOpenNote, {path_, sqlite3_errstr(code)});
    else
        why = Text(failedNote, {std::string(where) + ": " + sqlite3_errstr(code)});
    closeDatabase();
    if (!failed_) note(why);
    failed_ = true;
}

bool History::damaged(int code) {
    if (!isDamage(code)) return false;
    moveAside();
    return true;
}

void History::moveAside() {
    closeDatabase();
    const std::string stem = path_ + ".damaged-" + utcDate(clock_().utcSeconds);
    std::string target = stem;
    std::error_code ec;
    for (int n = 2; fs::exists(target, ec); ++n) target = stem + "-" + std::to_string(n);
    fs::rename(path_, target, ec);
    if (ec) {
        failed_ = true;
        note(Text(failedNote, {"the damaged database cannot be moved aside: " + ec.message()}));
        return;
    }
    // The log of changes belongs to the damaged file and goes with it; the index of
    // shared memory is rebuilt from it.
    std::error_code walError;
    if (fs::exists(path_ + "-wal", walError)) fs::rename(path_ + "-wal", target + "-wal", walError);
    fs::remove(path_ + "-shm", walError);
    movedAside_ = target;
    note(Text(movedAsideNote, {target}));
    int code = sqlite3_open_v2(path_.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE,
                               nullptr);
    if (code == SQLITE_OK) code = setUp();
    if (code != SQLITE_OK) fail(code, "start");
}

std::int64_t History::listId(const OpenList& list, bool create, int& code) {
    code = SQLITE_OK;
    const std::string path = listPath(list.fileName);
    const std::uint64_t generation = list.store.generation();
    if (cached_ && cachedStore_ == &list.store && cachedGeneration_ == generation &&
        cachedList_ != 0) {
        if (path != cachedPath_ && !path.empty()) {
            // Saved under a new name: the list goes on, and a list that had that
            // name before was replaced by it.
            code = Statement(db_, "UPDATE lists SET path = '' WHERE path = ?1 AND id <> ?2")
                       .bind(1, path)
                       .bind(2, cachedList_)
                       .run();
            if (code == SQLITE_OK)
                code = Statement(db_, "UPDATE lists SET path = ?1 WHERE id = ?2")
                           .bind(1, path)
                           .bind(2, cachedList_)
                           .run();
            if (code != SQLITE_OK) return 0;
            cachedPath_ = path;
        }
        return cachedList_;
    }
    std::int64_t id = 0;
    if (!path.empty()) {
        Statement s(db_, "SELECT id FROM lists WHERE path = ?1 ORDER BY id DESC LIMIT 1");
        s.bind(1, path);
        const int rc = s.step();
        if (rc == SQLITE_ROW) id = s.integer(0);
        code = s.code();
        if (code != SQLITE_OK) return 0;
    }
    if (id == 0) id = listByCards(list, path, code);
    if (code != SQLITE_OK) return 0;
    if (id == 0 && create) {
        Statement s(db_, "INSERT INTO lists(path) VALUES(?1)");
        code = s.bind(1, path).run();
        if (code != SQLITE_OK) return 0;
        id = sqlite3_last_insert_rowid(db_);
    }
    if (id != 0) {
        cached_ = true;
        cachedStore_ = &list.store;
        cachedGeneration_ = generation;
        cachedPath_ = path;
        cachedList_ = id;
    }
    return id;
}

// A list whose file is gone (renamed or moved) or that never had one, holding at
// least half of its recorded cards among the open list's cards, is the open list.
std::int64_t History::listByCards(const OpenList& list, const std::string& path, int& code) {
    std::vector<std::int64_t> candidates;
    {
        Statement s(db_, "SELECT id, path FROM lists");
        std::error_code ec;
        while (s.step() == SQLITE_ROW) {
            const std::string p = s.text(1);
            if (p.empty() || !fs::exists(p, ec)) candidates.push_back(s.integer(0));
        }
        code = s.code();
        if (code != SQLITE_OK || candidates.empty()) return 0;
    }
    std::unordered_set<std::int64_t> hashes;
    const auto add = [&](Card& c) { hashes.insert(cardHash(c)); };
    list.store.allCards.forEach(add);
    list.store.knownCards.forEach(add);
    std::int64_t best = 0;
    std::int64_t bestMatches = 0;
    for (const std::int64_t candidate : candidates) {
        Statement s(db_, "SELECT card_hash FROM cards WHERE list = ?1");
        s.bind(1, candidate);
        std::int64_t recorded = 0;
        std::int64_t matches = 0;
        while (s.step() == SQLITE_ROW) {
            ++recorded;
            if (hashes.contains(s.integer(0))) ++matches;
        }
        code = s.code();
        if (code != SQLITE_OK) return 0;
        if (matches > 0 && 2 * matches >= recorded && matches > bestMatches) {
            best = candidate;
            bestMatches = matches;
        }
    }
    if (best != 0 && !path.empty())
        code = Statement(db_, "UPDATE lists SET path = ?1 WHERE id = ?2")
                   .bind(1, path)
                   .bind(2, best)
                   .run();
    return code == SQLITE_OK ? best : 0;
}

int History::record(const JudgedAnswer& a) {
    int code = exec(db_, "BEGIN IMMEDIATE");
    if (code != SQLITE_OK) return code;
    const std::int64_t now = clock_().utcSeconds;
    const std::int64_t hash = cardHash(a.card);
    const std::int64_t list = listId(a.list, true, code);
    if (code == SQLITE_OK)
        code = Statement(db_,
                         "INSERT INTO answers(list, answered_at, card_number, card_hash, exam,"
                         " mode, verdict, level_before, level_after)"
                         " VALUES(?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9)")
                   .bind(1, list)
                   .bind(2, now)
                   .bind(3, a.card.id)
                   .bind(4, hash)
                   .bind(5, a.exam)
                   .bind(6, static_cast<std::int64_t>(a.mode))
                   .bind(7, static_cast<std::int64_t>(a.verdict))
                   .bind(8, a.levelBefore)
                   .bind(9, a.levelAfter)
                   .run();
    if (code == SQLITE_OK) {
        Statement s(db_,
                    "INSERT INTO cards(list, card_hash, card_number, last_right_at)"
                    " VALUES(?1, ?2, ?3, ?4) ON CONFLICT(list, card_hash) DO UPDATE SET"
                    " card_number = excluded.card_number,"
                    " last_right_at = coalesce(excluded.last_right_at, last_right_at)");
        s.bind(1, list).bind(2, hash).bind(3, a.card.id);
        if (a.verdict == AnswerVerdict::wrong)
            s.bindNull(4);
        else
            s.bind(4, now);
        code = s.run();
    }
    if (code == SQLITE_OK) code = exec(db_, "COMMIT");
    if (code != SQLITE_OK) {
        exec(db_, "ROLLBACK");
        cached_ = false;
    }
    return code;
}

void History::answerJudged(const JudgedAnswer& answer) {
    if (database() == nullptr) return;
    int code = record(answer);
    if (damaged(code) && db_ != nullptr) code = record(answer);
    if (code != SQLITE_OK && db_ != nullptr) fail(code, "record");
}

std::vector<CardRecord> History::cardRecords(std::int64_t list, int& code) {
    std::vector<CardRecord> records;
    Statement s(db_, "SELECT card_hash, card_number, last_right_at FROM cards WHERE list = ?1");
    s.bind(1, list);
    while (s.step() == SQLITE_ROW) {
        CardRecord r;
        r.hash = s.integer(0);
        r.number = static_cast<std::int32_t>(std::clamp<std::int64_t>(
            s.integer(1), INT32_MIN, INT32_MAX));
        if (!s.isNull(2)) r.lastRightAt = s.integer(2);
        records.push_back(r);
    }
    code = s.code();
    return records;
}

std::vector<Card*> History::dueCards(const OpenList& list) {
    const CardList& cards = list.store.allCards;
    database();
    for (int attempt = 0; db_ != nullptr && attempt < 2; ++attempt) {
        int code = SQLITE_OK;
        const std::int64_t id = listId(list, false, code);
        std::vector<CardRecord> records;
        if (code == SQLITE_OK && id != 0) records = cardRecords(id, code);
        if (code == SQLITE_OK) return selectDue(cards, records, clock_().utcSeconds);
        if (!damaged(code)) fail(code, "due cards");
    }
    return cards.cards();
}

int History::readDays(std::int64_t list, ListStatistics& statistics, const Moment& now) {
    const std::int32_t offset = now.utcOffsetSeconds;
    const std::int64_t today = localDay(now.utcSeconds, offset);
    const std::int64_t first = today - (statisticsDays - 1);
    for (DayCount& d : statistics.days) d.answers = d.right = 0;
    {
        Statement s(db_,
                    "SELECT answered_at, verdict FROM answers"
                    " WHERE list = ?1 AND answered_at >= ?2 AND answered_at < ?3");
        s.bind(1, list).bind(2, localDayStart(first, offset)).bind(3, localDayStart(today + 1, offset));
        while (s.step() == SQLITE_ROW) {
            const std::int64_t day = localDay(s.integer(0), offset);
            if (day < first || day > today) continue;
            DayCount& d = statistics.days[static_cast<std::size_t>(day - first)];
            ++d.answers;
            if (s.integer(1) != 0) ++d.right;
        }
        if (s.code() != SQLITE_OK) return s.code();
    }
    // Walked back a day at a time from the newest answer, so only the days of the
    // streak are read; a day not yet practised today does not break it.
    statistics.streak = 0;
    std::int64_t day = today;
    for (;;) {
        Statement s(db_, "SELECT MAX(answered_at) FROM answers WHERE list = ?1 AND answered_at < ?2");
        s.bind(1, list).bind(2, localDayStart(day + 1, offset));
        if (s.step() != SQLITE_ROW) return s.code();
        if (s.isNull(0)) break;
        const std::int64_t newest = localDay(s.integer(0), offset);
        if (newest == day) {
            ++statistics.streak;
            --day;
        } else if (statistics.streak == 0 && day == today && newest == today - 1) {
            day = newest;
        } else {
            break;
        }
    }
    return SQLITE_OK;
}

ListStatistics History::statistics(const OpenList& list) {
    const Moment now = clock_();
    ListStatistics statistics = countCards(list.store, now);
    database();
    for (int attempt = 0; db_ != nullptr && attempt < 2; ++attempt) {
        int code = SQLITE_OK;
        const std::int64_t id = listId(list, false, code);
        if (code == SQLITE_OK && id != 0) code = readDays(id, statistics, now);
        if (code == SQLITE_OK) break;
        if (!damaged(code)) fail(code, "statistics");
    }
    return statistics;
}

std::string History::csv(const OpenList& list) {
    std::string out(historyCsvHeader);
    if (database() == nullptr) return out;
    int code = SQLITE_OK;
    const std::int64_t id = listId(list, false, code);
    if (code != SQLITE_OK || id == 0) return out;
    std::unordered_map<std::int64_t, const Card*> cards;
    const auto add = [&](Card& c) { cards.emplace(cardHash(c), &c); };
    list.store.allCards.forEach(add);
    list.store.knownCards.forEach(add);
    Statement s(db_,
                "SELECT answered_at, card_number, card_hash, exam, mode, verdict, level_before,"
                " level_after FROM answers WHERE list = ?1 ORDER BY id");
    s.bind(1, id);
    while (s.step() == SQLITE_ROW) {
        const auto card = cards.find(s.integer(2));
        const Card* c = card != cards.end() ? card->second : nullptr;
        const std::string fields[] = {utcText(s.integer(0)),
                                      std::to_string(s.integer(1)),
                                      c != nullptr ? std::string(c->question.view()) : "",
                                      c != nullptr ? std::string(c->answer.view()) : "",
                                      s.text(3),
                                      modeName(s.integer(4)),
                                      verdictName(s.integer(5)),
                                      std::to_string(s.integer(6)),
                                      std::to_string(s.integer(7))};
        for (std::size_t i = 0; i < std::size(fields); ++i) {
            if (i != 0) out += ',';
            appendCsvField(out, fields[i], ',');
        }
        out += "\r\n";
    }
    if (s.code() != SQLITE_OK && !damaged(s.code())) fail(s.code(), "export");
    return out;
}

}  // namespace glossik
