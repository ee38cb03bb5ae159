// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "base/ports.h"
#include "history/answer_log.h"
#include "history/due_cards.h"
#include "history/statistics.h"

struct sqlite3;
struct sqlite3_stmt;

namespace glossik {

// glossik/history.sqlite under dataHome ($XDG_DATA_HOME), or under
// home/.local/share when dataHome is empty.
std::string historyFile(const std::string& dataHome, const std::string& home);
// The same from the environment.
std::string historyFileFromEnvironment();

// The schema version this program writes; older databases are brought up to it.
inline constexpr int historySchemaVersion = 2;

// Every judged answer of every list, in one SQLite database that several running
// programs share, opened at its first use so that the start does not wait for it.
// It stays out of the examination's way: when the database cannot be opened, stays
// locked by another program, is full or read-only, answers are no longer kept, and
// the note line says why, once. A damaged database is moved aside and a new one
// started.
class History final : public AnswerLog {
public:
    explicit History(std::string path, std::function<Moment()> clock = systemMoment);
    ~History() override;
    History(const History&) = delete;
    History& operator=(const History&) = delete;

    // Where the note about the history goes; a note kept from before is told now.
    void tellNotesTo(NoteView* notes);

    void answerJudged(const JudgedAnswer& answer) override;
    std::vector<Card*> dueCards(const OpenList& list) override;
    ListStatistics statistics(const OpenList& list) override;
    std::string csv(const OpenList& list) override;

    // Whether answers are being kept, as far as the database was used.
    bool keeping() const { return !failed_; }
    const std::string& path() const { return path_; }
    // The file a damaged database was moved to, empty if none was.
    const std::string& movedAside() const { return movedAside_; }
    // The connection itself, for tests that bring it into a state of failure.
    sqlite3* connection() { return database(); }

private:
    // The open database, opened on the first call; nullptr once it failed.
    sqlite3* database();
    void open();
    int setUp();
    void fail(int code, const char* where);
    bool damaged(int code);
    void moveAside();
    void note(const Text& text);
    void closeDatabase();
    int record(const JudgedAnswer& answer);
    // The list's id in the database; 0 when it has none and create is false.
    std::int64_t listId(const OpenList& list, bool create, int& code);
    std::int64_t listByCards(const OpenList& list, const std::string& path, int& code);
    std::vector<CardRecord> cardRecords(std::int64_t list, int& code);
    int readDays(std::int64_t list, ListStatistics& statistics, const Moment& now);

    std::string path_;
    std::function<Moment()> clock_;
    sqlite3* db_ = nullptr;
    bool openTried_ = false;
    NoteView* notes_ = nullptr;
    std::optional<Text> pendingNote_;
    bool failed_ = false;
    std::string movedAside_;
    // The open list's id, known for this generation of the store and this file.
    bool cached_ = false;
    const CardStore* cachedStore_ = nullptr;
    std::uint64_t cachedGeneration_ = 0;
    std::string cachedPath_;
    std::int64_t cachedList_ = 0;
};

}  // namespace glossik
