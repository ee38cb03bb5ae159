// SPDX-License-Identifier: GPL-3.0-or-later
#include "history/history.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/exam_test_support.h"
#include "core/files_test_support.h"
#include "exam/exam_session.h"

namespace glossik {
namespace {

using namespace glossik::testing;
namespace fs = std::filesystem;

// Tests the answer history from the judged answer to the SQLite file and back. Answers go in
// through answerJudged, and the results are read either through History itself, as due cards,
// statistics and CSV, or through a separate Connection that looks at the tables. The fixture
// points XDG_DATA_HOME into its temporary folder, so histories opened by openHistory share one
// database until a test deletes the data folder. They read the time from the fixture's clock, so
// moving it moves time for a history already open. A list is described anew at each call from the
// store and the file name, which lets a test rename or refill it between two calls.
constexpr std::int64_t day = 86400;
constexpr std::int64_t start = 1'800'000'000;  // 2027-01-15T08:00:00Z

// A connection of the test's own, as another program would hold one.
class Connection {
public:
    // sqlite3_open creates a missing file but not missing folders. A constructor cannot use the
    // ASSERT macros, so a failed open is recorded with ADD_FAILURE and the object still exists.
    explicit Connection(const std::string& path) {
        if (sqlite3_open(path.c_str(), &db_) != SQLITE_OK) ADD_FAILURE() << "cannot open " << path;
        // Waits up to two seconds for a lock held by another connection before giving up with
        // SQLITE_BUSY.
        sqlite3_busy_timeout(db_, 2000);
    }
    // Closing rolls back an open transaction, which is how the test with a locked database gives
    // up its lock.
    ~Connection() { sqlite3_close(db_); }
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;
    int exec(const std::string& sql) {
        return sqlite3_exec(db_, sql.c_str(), nullptr, nullptr, nullptr);
    }
    // The first column of each row, as text ("NULL" for none), one a line.
    std::string rows(const std::string& sql) {
        std::string out;
        sqlite3_stmt* s = nullptr;
        // A statement that does not compile gives its error as the result, so the comparison in
        // the test fails and shows the reason.
        if (sqlite3_prepare_v2(db_, sql.c_str(), -1, &s, nullptr) != SQLITE_OK)
            return std::string("error: ") + sqlite3_errmsg(db_);
        while (sqlite3_step(s) == SQLITE_ROW) {
            // The pointer is null for an SQL NULL and holds only until the next step, so the text
            // is copied into the result at once.
            const auto* t = sqlite3_column_text(s, 0);
            out += t != nullptr ? reinterpret_cast<const char*>(t) : "NULL";
            out += "\n";
        }
        // A statement left unfinalized would keep sqlite3_close from closing the connection.
        sqlite3_finalize(s);
        return out;
    }

private:
    sqlite3* db_ = nullptr;
};

class HistoryTest : public ::testing::Test {
public:  // the cases' tables change the fixture too
    TempFolder home;
    Moment now{start, 0};
    CardStore store;
    std::string fileName = "UNTITLED";
    FakeShellView notes;

    // databaseFile reads the environment at each call, so this must be set before a test asks for
    // the path. The data folder itself does not exist yet.
    void SetUp() override { ::setenv("XDG_DATA_HOME", home.file("data").c_str(), 1); }
    // Keeps code that runs later in this process from being sent to a folder that is removed with
    // the fixture.
    void TearDown() override { ::unsetenv("XDG_DATA_HOME"); }

    std::string databaseFile() const { return historyFileFromEnvironment(); }
    std::unique_ptr<History> openHistory() {
        // The clock captures the fixture by pointer, so a History must not outlive the test that
        // opened it.
        auto h = std::make_unique<History>(databaseFile(), [this] { return now; });
        h->tellNotesTo(&notes);
        return h;
    }
    OpenList list() const { return {store, fileName}; }
    Card* card(const std::string& q, const std::string& a, std::int32_t level = 0,
               const std::string& lesson = "-") {
        Card* c = store.addNewCard(store.allCards, q, a, lesson, "-");
        c->level = level;
        return c;
    }
    void answer(History& h, Card& c, AnswerVerdict verdict, std::int32_t before,
                std::int32_t after, std::string_view exam = "OrderExam") {
        // The levels are passed on as given and this helper does not set the card's own level, so
        // a test may record a step the card itself has not made.
        h.answerJudged({list(), c, exam, JudgingMode::allMeanings, verdict, before, after});
    }
    bool due(History& h, const Card& c) {
        // Cards are compared by address, so the card must be the one held in the fixture's store
        // and not an equal copy.
        const std::vector<Card*> d = h.dueCards(list());
        return std::find(d.begin(), d.end(), &c) != d.end();
    }
    // Makes a real file, because a renamed list and a copied one differ only in whether a file
    // still lies at the old path. The content plays no part here; the cards come from the store.
    std::string listFile(const std::string& name) {
        const std::string path = home.file(name);
        writeBytes(path, "list");
        return path;
    }
};

TEST(HistoryFileTest, LiesUnderTheDataHomeOrTheHomeFolder) {
    struct Case {
        const char* dataHome;
        const char* home;
        const char* expected;
    };
    // The data home wins when it is an absolute path, otherwise the home folder is used. With
    // neither there is no path at all, and the result is empty.
    const Case cases[] = {
        {"/x/data", "/home/u", "/x/data/glossik/history.sqlite"},
        {"", "/home/u", "/home/u/.local/share/glossik/history.sqlite"},
        // A relative data home counts as none.
        {"data", "/home/u", "/home/u/.local/share/glossik/history.sqlite"},
        {"", "", ""},
    };
    for (const Case& c : cases) EXPECT_EQ(historyFile(c.dataHome, c.home), c.expected) << c.dataHome;
}

TEST_F(HistoryTest, RecordsEveryJudgedAnswerWithItsListCardAndLevels) {
    fileName = listFile("words.glk");
    Card* dog = card("dog", "Hund", 2);
    // Set by hand so that the expected rows can name the card number.
    dog->id = 7;
    auto h = openHistory();
    answer(*h, *dog, AnswerVerdict::right, 2, 3, "SystematicExam");
    now.utcSeconds += 60;
    // An overruled answer counts as a right one. It moves the card's last right time to
    // 1800000060, and the wrong answer a minute later does not.
    answer(*h, *dog, AnswerVerdict::overruled, 3, 4);
    now.utcSeconds += 60;
    h->answerJudged({list(), *dog, "RandomExam", JudgingMode::exact, AnswerVerdict::wrong, 4, 0});
    EXPECT_TRUE(h->keeping());
    EXPECT_TRUE(notes.notes.empty());

    // The history is still open here; in WAL mode a second connection can read what the first has
    // committed.
    Connection db(databaseFile());
    EXPECT_EQ(db.rows("PRAGMA journal_mode"), "wal\n");
    EXPECT_EQ(db.rows("PRAGMA user_version"), std::to_string(historySchemaVersion) + "\n");
    EXPECT_EQ(db.rows("SELECT path FROM lists"), fileName + "\n");
    // The hash is compared inside the query, so the rows show 1 for a match and not a long number.
    // The first row thus reads: time, card 7, hash matches, exam, mode 1, verdict 1, level 2 to 3.
    // The mode and verdict numbers lie in the file, so renumbering them would change the meaning
    // of rows already written.
    EXPECT_EQ(db.rows("SELECT answered_at || ' ' || card_number || ' ' || (card_hash = " +
                      std::to_string(cardHash(*dog)) +
                      ") || ' ' || exam || ' ' || mode || ' ' || verdict || ' ' || level_before"
                      " || ' ' || level_after FROM answers ORDER BY id"),
              "1800000000 7 1 SystematicExam 1 1 2 3\n"
              "1800000060 7 1 OrderExam 1 2 3 4\n"
              "1800000120 7 1 RandomExam 0 0 4 0\n");
    // The wrong answer leaves the last right one where it was.
    EXPECT_EQ(db.rows("SELECT last_right_at FROM cards"), "1800000060\n");
}

TEST(CardHashTest, StaysWithTheTextsInEitherOrderAndTellsOtherTextsApart) {
    const auto hashOf = [](std::string_view q, std::string_view a, std::int32_t id = 1) {
        Card c;
        c.question.assign(q);
        c.answer.assign(a);
        c.id = id;
        return cardHash(c);
    };
    EXPECT_EQ(hashOf("dog", "Hund", 1), hashOf("dog", "Hund", 99));
    // The order of the two texts must not matter, or a card whose question and answer were
    // exchanged would lose its history.
    EXPECT_EQ(hashOf("dog", "Hund"), hashOf("Hund", "dog"));
    EXPECT_NE(hashOf("dog", "Hund"), hashOf("dog", "Hunde"));
    // Joined without a boundary both pairs would read "abc", so the hash has to take in where one
    // text ends.
    EXPECT_NE(hashOf("ab", "c"), hashOf("a", "bc"));
}

// A card answered right at level 1 an hour ago is not due, so whether it is due
// tells whether the history found the list and the card again.
TEST_F(HistoryTest, FindsAListAndItsCardsAgainAfterTheyMoved) {
    // Each case runs two programs over one database, with the change in between, and checks both
    // whether the card was recognised and how many lists are stored.
    struct Case {
        const char* name;
        // Changes the list between the first program's run and the second's.
        std::function<void(HistoryTest&, Card&)> change;
        bool foundAgain;
        int lists;  // in the database after the second run's answer
    };
    const Case cases[] = {
        {"opened again", [](HistoryTest&, Card&) {}, true, 1},
        {"renamed file",
         [](HistoryTest& t, Card&) {
             // A renamed.glk from an earlier case may still be there; the rename replaces it.
             const std::string moved = t.home.file("renamed.glk");
             fs::rename(t.fileName, moved);
             t.fileName = moved;
         },
         true, 1},
        {"moved to another folder",
         [](HistoryTest& t, Card&) {
             fs::create_directory(t.home.file("elsewhere"));
             const std::string moved = t.home.file("elsewhere/words.glk");
             fs::rename(t.fileName, moved);
             t.fileName = moved;
         },
         true, 1},
        // A copy beside the original is a list of its own.
        {"copied file",
         [](HistoryTest& t, Card&) {
             // The original stays in place, and that alone sets this case apart from the rename.
             const std::string copy = t.home.file("copy.glk");
             fs::copy_file(t.fileName, copy);
             t.fileName = copy;
         },
         false, 2},
        {"card renumbered", [](HistoryTest&, Card& c) { c.id = 500; }, true, 1},
        {"answer mended, number kept", [](HistoryTest&, Card& c) { c.answer.assign("cat"); },
         true, 1},
        {"question and answer exchanged",
         [](HistoryTest&, Card& c) {
             // The question is copied first, because the next line overwrites the text its view
             // refers to.
             const std::string q(c.question.view());
             c.question.assign(c.answer.view());
             c.answer.assign(q);
         },
         true, 1},
        // A moved list is known by the cards it was practised with.
        {"renamed file with other cards",
         [](HistoryTest& t, Card& c) {
             const std::string moved = t.home.file("renamed.glk");
             fs::rename(t.fileName, moved);
             t.fileName = moved;
             // Both the text and the number change, since a card that kept either one would still
             // be recognised, as the cases above show.
             c.question.assign("horse");
             c.id = 3;
         },
         false, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Removing the data folder gives each case an empty database, so the list counts below
        // start from nothing.
        fs::remove_all(home.file("data"));
        fs::remove_all(home.file("elsewhere"));
        store.closeCardStore();
        fileName = listFile("words.glk");
        Card* tiger = card("tiger", "Tiger", 1);
        card("mouse", "Maus");
        {
            // The inner scope ends the first program's run and closes its database before the list
            // changes.
            auto h = openHistory();
            answer(*h, *tiger, AnswerVerdict::right, 0, 1);
        }
        // One hour is well inside the one-day wait of level 1, so a recognised card is not due,
        // while an unknown one has no last right answer and is.
        now.utcSeconds += 3600;
        // The second run reads the list afresh.
        store.closeCardStore();
        Card* again = card("tiger", "Tiger", 1);
        card("mouse", "Maus");
        c.change(*this, *again);
        auto h = openHistory();
        EXPECT_EQ(due(*h, *again), !c.foundAgain);
        // This answer makes the second run store its list, either under the row it recognised or
        // under a new one, which is what the count of 1 or 2 shows.
        answer(*h, *again, AnswerVerdict::right, 1, 2);
        h.reset();
        Connection db(databaseFile());
        EXPECT_EQ(db.rows("SELECT COUNT(*) FROM lists"), std::to_string(c.lists) + "\n");
        // For a moved list the known row must have taken the new path; for a copy the newest row
        // is the copy's own.
        EXPECT_EQ(db.rows("SELECT path FROM lists ORDER BY id DESC LIMIT 1"), fileName + "\n");
    }
}

TEST_F(HistoryTest, AListSavedUnderANameKeepsItsHistory) {
    Card* c = card("tiger", "Tiger", 1);
    auto h = openHistory();
    answer(*h, *c, AnswerVerdict::right, 0, 1);
    // The first answer was recorded under UNTITLED. The same History sees the list under its new
    // name, and the one row takes that path and keeps both answers.
    fileName = listFile("saved.glk");
    answer(*h, *c, AnswerVerdict::right, 1, 2);
    Connection db(databaseFile());
    EXPECT_EQ(db.rows("SELECT path || ' ' || (SELECT COUNT(*) FROM answers) FROM lists"),
              fileName + " 2\n");
}

// The first schema, as the program that wrote it left it.
constexpr const char* schemaVersion1 =
    "CREATE TABLE lists(id INTEGER PRIMARY KEY, path TEXT NOT NULL DEFAULT '');"
    "CREATE INDEX lists_by_path ON lists(path);"
    "CREATE TABLE answers(id INTEGER PRIMARY KEY, list INTEGER NOT NULL,"
    " answered_at INTEGER NOT NULL, card_number INTEGER NOT NULL, card_hash INTEGER NOT NULL,"
    " exam TEXT NOT NULL, mode INTEGER NOT NULL, verdict INTEGER NOT NULL,"
    " level_before INTEGER NOT NULL, level_after INTEGER NOT NULL);"
    "CREATE INDEX answers_by_time ON answers(list, answered_at);"
    "PRAGMA user_version=1;";

TEST_F(HistoryTest, BringsAnOlderDatabaseUpToDateKeepingItsAnswers) {
    fileName = listFile("words.glk");
    Card* tiger = card("tiger", "Tiger", 1);
    Card* mouse = card("mouse", "Maus", 1);
    // SQLite does not create folders, and no History has run yet that could have made this one.
    fs::create_directories(fs::path(databaseFile()).parent_path());
    {
        Connection old(databaseFile());
        ASSERT_EQ(old.exec(schemaVersion1), SQLITE_OK);
        const std::string values = "1, 'OrderExam', 1, ";
        // Written with the old columns only. The list carries the path of the current file and the
        // answers carry the real numbers and hashes of the cards, so the updated program can match
        // them.
        ASSERT_EQ(old.exec("INSERT INTO lists(id, path) VALUES(1, '" + fileName + "');"
                           "INSERT INTO answers(list, answered_at, card_number, card_hash, exam,"
                           " mode, verdict, level_before, level_after) VALUES"
                           "(1, " + std::to_string(start - 3600) + ", " +
                           std::to_string(tiger->id) + ", " + std::to_string(cardHash(*tiger)) +
                           ", 'OrderExam', 1, 1, 0, 1),"
                           "(1, " + std::to_string(start - 3 * day) + ", " +
                           std::to_string(mouse->id) + ", " + std::to_string(cardHash(*mouse)) +
                           ", 'OrderExam', 1, 1, 0, 1);"),
                  SQLITE_OK);
    }
    // The old schema has no table of cards, so the last right times needed for the due cards must
    // come from the answers stored there.
    auto h = openHistory();
    EXPECT_TRUE(h->keeping());
    // Tiger was answered right an hour ago, mouse three days ago.
    EXPECT_EQ(h->dueCards(list()), std::vector<Card*>{mouse});
    answer(*h, *mouse, AnswerVerdict::right, 1, 2);
    h.reset();
    Connection db(databaseFile());
    EXPECT_EQ(db.rows("PRAGMA user_version"), std::to_string(historySchemaVersion) + "\n");
    // Two answers brought over from the old schema and the one given after the update.
    EXPECT_EQ(db.rows("SELECT COUNT(*) FROM answers"), "3\n");
}

TEST_F(HistoryTest, LeavesADatabaseOfANewerProgramAlone) {
    fs::create_directories(fs::path(databaseFile()).parent_path());
    {
        Connection newer(databaseFile());
        // Version 99 stands for a schema this program does not know, and the table gives a content
        // that must survive.
        ASSERT_EQ(newer.exec("CREATE TABLE future(x); PRAGMA user_version=99;"), SQLITE_OK);
    }
    Card* c = card("tiger", "Tiger");
    auto h = openHistory();
    answer(*h, *c, AnswerVerdict::right, 0, 1);
    EXPECT_FALSE(h->keeping());
    // Comparing the whole vector also proves that the note came only once.
    EXPECT_EQ(notes.notes, std::vector<std::string>{"The history of answers is not being kept: its "
                                                    "database was written by a newer Glossik."});
    h.reset();
    Connection db(databaseFile());
    EXPECT_EQ(db.rows("PRAGMA user_version"), "99\n");
    // The only name in the schema is the newer program's table, so no table or index was added
    // before the version was noticed.
    EXPECT_EQ(db.rows("SELECT name FROM sqlite_master"), "future\n");
}

// Fills every page after the first with bytes of no meaning.
void damagePages(const std::string& path) {
    std::string bytes = readBytes(path);
    // The first 4096 bytes stay intact, so the file still opens as a database and the damage shows
    // only when other pages are read.
    for (std::size_t i = 4096; i < bytes.size(); ++i) bytes[i] = static_cast<char>(0xA5);
    writeBytes(path, bytes);
}

// Whatever becomes of the database, the examination goes on, its cards progress,
// and the note line says once what became of the history.
TEST_F(HistoryTest, AnExaminationGoesOnWhateverBecomesOfTheDatabase) {
    // A case can spoil the surroundings before the history is opened, or the open history itself.
    // The second hook is also handed a Connection that outlives it, so a lock can last through the
    // examination.
    struct Case {
        const char* name;
        std::function<void(HistoryTest&)> beforeOpen;
        std::function<void(History&, std::unique_ptr<Connection>&)> afterOpen;
        const char* note;
        bool keeping;
        bool movedAside;
    };
    const auto none = [](HistoryTest&) {};
    const auto nothing = [](History&, std::unique_ptr<Connection>&) {};
    const Case cases[] = {
        {"data folder is a file",
         [](HistoryTest& t) { writeBytes(t.home.file("data"), "a file"); }, nothing,
         "The history of answers is not being kept: its database ", false, false},
        {"locked by another program", none,
         [](History& h, std::unique_ptr<Connection>& other) {
             // Opens the database first, so that the lock meets a history already in use and not
             // one still being created.
             h.connection();
             other = std::make_unique<Connection>(h.path());
             // The transaction is left open on purpose: it holds the lock until the connection is
             // closed after the checks.
             other->exec("BEGIN EXCLUSIVE; INSERT INTO lists(path) VALUES('held');");
         },
         "The history of answers is not being kept: another Glossik keeps its database locked.",
         false, false},
        {"read-only", none,
         [](History& h, std::unique_ptr<Connection>&) {
             // Set on the history's own connection, so its next write fails as it would on a
             // database it may not change.
             sqlite3_exec(h.connection(), "PRAGMA query_only=1", nullptr, nullptr, nullptr);
         },
         "The history of answers is not being kept: its database is read-only.", false, false},
        {"disk full", none,
         [](History& h, std::unique_ptr<Connection>&) {
             // No page to spare, and every page as full as answers leave it.
             sqlite3* db = h.connection();
             // SQLite does not go below the present size, so asking for one page freezes the file
             // at the pages it already has.
             sqlite3_exec(db, "PRAGMA max_page_count=1", nullptr, nullptr, nullptr);
             // Adds rows until one no longer fits, since free room in existing pages would
             // otherwise still take the examination's answers.
             while (sqlite3_exec(db,
                                 "INSERT INTO answers(list, answered_at, card_number, card_hash,"
                                 " exam, mode, verdict, level_before, level_after)"
                                 " VALUES(99, 1, 1, 1, 'x', 1, 1, 0, 1)",
                                 nullptr, nullptr, nullptr) == SQLITE_OK) {
             }
         },
         "The history of answers is not being kept: the disk is full.", false, false},
        {"not a database",
         [](HistoryTest& t) {
             fs::create_directories(fs::path(t.databaseFile()).parent_path());
             // 8192 bytes without the header that SQLite expects, so the file is refused as a
             // database.
             writeBytes(t.databaseFile(), std::string(8192, 'x'));
         },
         nothing, "The history of answers was damaged and has been moved aside to ", true, true},
        {"damaged pages",
         [](HistoryTest& t) {
             {
                 // 400 answers spread over several pages give the damage something to hit. The
                 // scope closes the history first, which brings the write-ahead log back into the
                 // main file.
                 auto h = t.openHistory();
                 for (int i = 0; i < 400; ++i) {
                     Card* c = t.card("filler" + std::to_string(i), "x");
                     t.answer(*h, *c, AnswerVerdict::right, 0, 1);
                 }
             }
             t.store.closeCardStore();
             damagePages(t.databaseFile());
         },
         nothing, "The history of answers was damaged and has been moved aside to ", true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove_all(home.file("data"));
        notes.notes.clear();
        store.closeCardStore();
        c.beforeOpen(*this);
        // Keeps the file as it was before the history opened it, to compare with the one moved
        // aside. Where there is no file the string is empty and is not used.
        const std::string before =
            fs::exists(databaseFile()) ? readBytes(databaseFile()) : std::string();
        auto h = openHistory();
        std::unique_ptr<Connection> other;
        c.afterOpen(*h, other);

        // The examination has a store of its own inside the state; the fixture's store only serves
        // to prepare the database.
        AppState state;
        state.answerLog = h.get();
        FakeMessages messages;
        FakeTone tone;
        FakeRandom random;
        ScriptedPrompts prompts{messages};
        FakeExamWindow window;
        for (int i = 0; i < 3; ++i)
            state.store.addNewCard(state.store.allCards, "q" + std::to_string(i),
                                   "a" + std::to_string(i), "-", "-");
        state.commands.setCommand(OrderExam.command, true);
        state.commands.setButton(button::orderExam, true);
        ExamSession exam(state, {messages, tone, random, notes, prompts}, OrderExam, window);
        exam.start();
        // Gives the right answer to each of the three cards in the order they were added, as this
        // exam asks them.
        for (int i = 0; i < 3; ++i) exam.nextCard("a" + std::to_string(i));
        EXPECT_TRUE(exam.closed());
        // The cards rise from 0 to 1 even when none of their answers could be recorded.
        state.store.allCards.forEach([](Card& card) { EXPECT_EQ(card.level, 1); });

        EXPECT_EQ(h->keeping(), c.keeping);
        // Three answers were handed to the history, yet its trouble may be reported only once.
        ASSERT_EQ(notes.notes.size(), 1u);
        // Searching backwards from position 0 tests for a prefix, because some notes go on with
        // details that differ from run to run.
        EXPECT_EQ(notes.notes[0].rfind(c.note, 0), 0u) << notes.notes[0];
        ASSERT_EQ(!h->movedAside().empty(), c.movedAside);
        if (c.movedAside) {
            // The date in the name comes from the fixture's clock, so it is the same on whatever
            // day the tests run.
            EXPECT_EQ(h->movedAside(), databaseFile() + ".damaged-2027-01-15");
            EXPECT_EQ(readBytes(h->movedAside()), before);
            Connection db(databaseFile());
            // After moving the damaged file aside the history starts a new database, and none of
            // the three answers is lost.
            EXPECT_EQ(db.rows("SELECT COUNT(*) FROM answers"), "3\n");
        }
        // Lets go of the lock before the history closes and the next case removes the folder.
        other.reset();
        state.answerLog = nullptr;
    }
}

TEST_F(HistoryTest, ADamagedDatabaseMovedAsideTwiceADayKeepsBoth) {
    fs::create_directories(fs::path(databaseFile()).parent_path());
    writeBytes(databaseFile(), std::string(8192, 'x'));
    // The temporary History moves the file aside when it connects and is gone at the end of this
    // statement, so the next line can put a second damaged file at the same path.
    openHistory()->connection();
    writeBytes(databaseFile(), std::string(8192, 'y'));
    auto h = openHistory();
    h->connection();
    EXPECT_EQ(readBytes(databaseFile() + ".damaged-2027-01-15"), std::string(8192, 'x'));
    // The plain dated name is taken by the first file, so the second gets "-2" added and does not
    // overwrite it.
    EXPECT_EQ(readBytes(databaseFile() + ".damaged-2027-01-15-2"), std::string(8192, 'y'));
    EXPECT_TRUE(h->keeping());
}

TEST_F(HistoryTest, TwoProgramsRecordIntoOneDatabase) {
    fileName = listFile("words.glk");
    Card* c = card("tiger", "Tiger");
    auto first = openHistory();
    auto second = openHistory();
    // Both histories stay open and take turns, so each has to write to a database the other has
    // just changed.
    for (int i = 0; i < 50; ++i) {
        answer(*first, *c, AnswerVerdict::right, 0, 1, "OrderExam");
        answer(*second, *c, AnswerVerdict::wrong, 1, 0, "RandomExam");
    }
    EXPECT_TRUE(first->keeping());
    EXPECT_TRUE(second->keeping());
    Connection db(databaseFile());
    EXPECT_EQ(db.rows("SELECT exam || ' ' || COUNT(*) FROM answers GROUP BY exam ORDER BY exam"),
              "OrderExam 50\nRandomExam 50\n");
    // The second program must find the list row the first has made and not add one of its own for
    // the same path.
    EXPECT_EQ(db.rows("SELECT COUNT(*) FROM lists"), "1\n");
}

TEST(DueCardsTest, EachLevelWaitsItsIntervalAfterTheLastRightAnswer) {
    struct Case {
        std::int32_t level;
        std::optional<std::int64_t> daysAgo;  // of the last right answer
        std::int64_t secondsMore;             // beyond those days
        bool due;
    };
    // The rows stand on both sides of each limit: 1, 3, 7, 14, 30, 60 and 120 days for levels 1 to
    // 7. Level 0 and below is due even a minute after a right answer, and so is a card without
    // one. Level 1000 must still wait after a hundred years, so the growing interval may not
    // overflow into a small or negative one.
    const Case cases[] = {
        {0, 0, 60, true},        {3, std::nullopt, 0, true}, {-2, 0, 60, true},
        {1, 0, 23 * 3600, false}, {1, 1, 0, true},           {2, 2, 86399, false},
        {2, 3, 0, true},          {3, 6, 0, false},          {3, 7, 0, true},
        {4, 13, 0, false},        {4, 14, 0, true},          {5, 29, 0, false},
        {5, 30, 0, true},         {6, 59, 0, false},         {6, 60, 0, true},
        {7, 119, 0, false},       {7, 120, 0, true},         {1000, 365 * 100, 0, false},
        // A right answer in the future, from a clock set back, is recent.
        {1, -5, 0, false},
    };
    for (const Case& c : cases) {
        std::optional<std::int64_t> last;
        // For level 2 with 2 days and 86399 seconds the last answer lies 259199 seconds back, one
        // second short of three days, so the card is not yet due.
        if (c.daysAgo) last = start - *c.daysAgo * day - c.secondsMore;
        EXPECT_EQ(isDue(c.level, last, start), c.due)
            << "level " << c.level << ", " << c.daysAgo.value_or(-1) << " days";
    }
    EXPECT_EQ(reviewIntervalDays(5), 30);
    // From level 5 on the interval doubles: 30, 60, 120, 240.
    EXPECT_EQ(reviewIntervalDays(8), 240);
}

TEST_F(HistoryTest, WithoutHistoryEveryCardIsDue) {
    // Levels 3 and 5 would wait 7 and 30 days after a right answer, so the cards are due here only
    // because no such answer is known.
    Card* a = card("a", "1", 3);
    Card* b = card("b", "2", 5);
    EXPECT_EQ(dueCardsOf(nullptr, list()), (std::vector<Card*>{a, b}));
    auto h = openHistory();
    EXPECT_EQ(h->dueCards(list()), (std::vector<Card*>{a, b}));
    writeBytes(home.file("blocker"), "a file");
    // A file stands where the path needs a folder, so this database cannot be opened, and the
    // cards must be offered all the same.
    History broken(home.file("blocker/glossik/history.sqlite"), [this] { return now; });
    EXPECT_EQ(broken.dueCards(list()), (std::vector<Card*>{a, b}));
    EXPECT_FALSE(broken.keeping());
}

TEST_F(HistoryTest, StatisticsCountLevelsLessonsDaysAndTheStreak) {
    fileName = listFile("words.glk");
    Card* a = card("a", "1", 0, "L1");
    Card* b = card("b", "2", 2, "L1");
    card("c", "3", 2, "L2");
    Card* known = store.addNewCard(store.knownCards, "d", "4", "L1", "-");
    known->level = 5;
    // The lesson name is a single byte above ASCII, which is not valid UTF-8 by itself, and it
    // must come back unchanged.
    store.addNewCard(store.knownCards, "e", "5", "\xe4", "-")->level = 2;
    // Local time is an hour ahead: 23:30 UTC is already the next day.
    now = {start, 3600};
    const std::int64_t today = localDay(start, 3600);
    auto h = openHistory();
    // Sets the clock and then records, so the answers below carry their own times whatever order
    // they are given in.
    const auto at = [&](std::int64_t t, Card& c, AnswerVerdict v) {
        now.utcSeconds = t;
        answer(*h, c, v, 0, 0);
    };
    // Local midnight is 23:00 UTC of the day before, so the two answers just after it fall on
    // today only if the offset is applied.
    const std::int64_t todayStart = localDayStart(today, 3600);
    at(todayStart + 10, *a, AnswerVerdict::right);
    at(todayStart + 20, *b, AnswerVerdict::wrong);
    at(todayStart - 10, *a, AnswerVerdict::overruled);  // yesterday, local
    at(todayStart - 2 * day + 5, *a, AnswerVerdict::right);
    at(todayStart - 29 * day, *b, AnswerVerdict::wrong);
    at(todayStart - 30 * day, *b, AnswerVerdict::right);  // before the 30 days
    // The clock goes back to the present, since the statistics count their days from it.
    now.utcSeconds = start;

    const ListStatistics s = h->statistics(list());
    // Each entry gives the level, then the cards still being learned, then the known ones: level 2
    // has b and c in the first group and e in the second.
    EXPECT_EQ(s.levels, (std::vector<LevelCount>{{0, 1, 0}, {2, 2, 1}, {5, 0, 1}}));
    // A lesson's first number takes in the known cards too: L1 has a, b and d, of which only d is
    // known.
    EXPECT_EQ(s.lessons, (std::vector<LessonShare>{{"L1", 3, 1}, {"L2", 1, 0}, {"\xe4", 1, 1}}));
    ASSERT_EQ(s.days.size(), static_cast<std::size_t>(statisticsDays));
    // The days run from the oldest to today. Today has two answers, one of them right.
    EXPECT_EQ(s.days.back(), (DayCount{today, 2, 1}));
    // The overruled answer ten seconds before local midnight belongs to yesterday and counts as
    // right.
    EXPECT_EQ(s.days[28], (DayCount{today - 1, 1, 1}));
    EXPECT_EQ(s.days[27], (DayCount{today - 2, 1, 1}));
    EXPECT_EQ(s.days[0], (DayCount{today - 29, 1, 0}));
    int answers = 0;
    for (const DayCount& d : s.days) answers += d.answers;
    // Six answers were recorded. The one 30 days back lies just outside the window, which starts
    // 29 days before today.
    EXPECT_EQ(answers, 5);
    // Today, yesterday and the day before have answers; the next one is 29 days back, so the row
    // ends at three.
    EXPECT_EQ(s.streak, 3);
}

TEST_F(HistoryTest, TheStreakCountsDaysInARowUpToTodayOrYesterday) {
    struct Case {
        std::vector<int> daysAgo;
        int streak;
    };
    // A day without answers so far does not break the streak if yesterday had some, so {1, 2}
    // gives 2, but {2, 3} gives 0. Several answers on one day count once, so {0, 0, 1, 5} gives 2.
    const Case cases[] = {
        {{0, 1, 2}, 3}, {{1, 2}, 2}, {{0, 2, 3}, 1}, {{2, 3}, 0}, {{}, 0}, {{0, 0, 1, 5}, 2},
    };
    for (const Case& c : cases) {
        // Answers of the case before would otherwise join this one's days.
        fs::remove_all(home.file("data"));
        store.closeCardStore();
        Card* x = card("x", "y");
        auto h = openHistory();
        for (const int ago : c.daysAgo) {
            // The newest day is recorded first, so the streak has to go by the answers' times and
            // not by the order of the rows.
            now.utcSeconds = start - ago * day;
            answer(*h, *x, AnswerVerdict::right, 0, 1);
        }
        now.utcSeconds = start;
        EXPECT_EQ(h->statistics(list()).streak, c.streak) << c.daysAgo.size();
    }
}

TEST_F(HistoryTest, ExportsAListsAnswersAsCsv) {
    fileName = listFile("words.glk");
    // The comma and the quotes force the field into quotes, with each inner quote doubled, while
    // Hund stays bare.
    Card* c = card("dog, \"the\"", "Hund", 0);
    c->id = 4;
    auto h = openHistory();
    answer(*h, *c, AnswerVerdict::right, 0, 1, "OrderExam");
    // 61 seconds change both the minute and the second, so the expected time is 08:01:01.
    now.utcSeconds += 61;
    h->answerJudged({list(), *c, "DueCardsExam", JudgingMode::anyMeaning, AnswerVerdict::overruled,
                     1, 2});
    // Rows end in a carriage return and a line feed, and mode and verdict appear as words, not as
    // the numbers kept in the database.
    EXPECT_EQ(h->csv(list()),
              "answered at (UTC),card number,question,answer,examination,answer mode,result,"
              "level before,level after\r\n"
              "2027-01-15T08:00:00Z,4,\"dog, \"\"the\"\"\",Hund,OrderExam,all meanings,right,0,1\r\n"
              "2027-01-15T08:01:01Z,4,\"dog, \"\"the\"\"\",Hund,DueCardsExam,any meaning,"
              "overruled,1,2\r\n");
}

}  // namespace
}  // namespace glossik
