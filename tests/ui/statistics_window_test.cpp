// SPDX-License-Identifier: GPL-3.0-or-later
#include <QAbstractItemModelTester>
#include <QDate>
#include <QImage>
#include <QLocale>
#include <QTableView>
#include <QTest>

#include "history/history.h"
#include "ui/exam/exam_dialog.h"
#include "ui/history/statistics_window.h"
#include "ui/qt_editing_widgets.h"
#include "ui/shell_fixture.h"
#include "support/fake_answer_log.h"

namespace glossik {
namespace {

using namespace glossik::testing;

class StatisticsWindowTest : public ShellFixture {
protected:
    FakeAnswerLog log;

    StatisticsWindowTest() { state.answerLog = &log; }
    // The order matters: log dies right after this body, while the base class destroys the main
    // window only later. So open dialogs are closed and their postponed deletions carried out
    // while log still exists, and then the state lets go of the pointer.
    ~StatisticsWindowTest() override {
        for (QDialog* d : window->findChildren<QDialog*>())
            if (d->isVisible()) d->close();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        state.answerLog = nullptr;
    }
    // Closed windows can remain children of the main window until their deletion is carried out,
    // so only visible ones count. Gives nullptr when none is shown; two at once fail the test.
    StatisticsWindow* shownStatistics() {
        StatisticsWindow* shown = nullptr;
        for (auto* w : window->findChildren<StatisticsWindow*>())
            if (w->isVisible()) {
                EXPECT_EQ(shown, nullptr) << "two statistics windows";
                shown = w;
            }
        return shown;
    }
    // The first visible examination window, or nullptr when none is open.
    Abfragedialog* shownExam() {
        for (auto* d : window->findChildren<Abfragedialog*>())
            if (d->isVisible()) return d;
        return nullptr;
    }
    // Every cell of a table, a row a line, cells apart by "|".
    static QString cells(StatisticsWindow& w, const char* name) {
        auto* view = w.findChild<QTableView*>(QLatin1String(name));
        EXPECT_NE(view, nullptr) << name;
        // The tester checks the model's consistency as soon as it is constructed. In this mode it
        // reports trouble as warnings and does not fail the test.
        QAbstractItemModelTester tester(view->model(),
                                        QAbstractItemModelTester::FailureReportingMode::Warning);
        QString out;
        const QAbstractItemModel& m = *view->model();
        for (int c = 0; c < m.columnCount(); ++c)
            out += (c ? QStringLiteral("|") : QString()) + m.headerData(c, Qt::Horizontal).toString();
        for (int r = 0; r < m.rowCount(); ++r) {
            out += QLatin1Char('\n');
            for (int c = 0; c < m.columnCount(); ++c)
                out += (c ? QStringLiteral("|") : QString()) + m.index(r, c).data().toString();
        }
        return out;
    }
};

// Made-up numbers that do not belong to the list the tests open, so whatever the window shows must
// have come from the log.
ListStatistics someStatistics() {
    ListStatistics s;
    // Each entry is the level, its cards still to learn and its known cards.
    s.levels = {{0, 3, 0}, {2, 1, 2}};
    // Each entry is the lesson, its cards and how many of them are known. The second name is
    // a-umlaut in UTF-8, two bytes that must be shown as one character.
    s.lessons = {{"L1", 4, 2}, {"\xc3\xa4", 2, 0}};
    // Days are counted from 1 January 1970, which makes 15 January 2027 day 20833.
    const std::int64_t today = QDate(1970, 1, 1).daysTo(QDate(2027, 1, 15));
    // The days run from the oldest to today: i = 0 gives today - 29 and i = 29 gives today. The
    // last entry is then replaced by the one day with answers.
    for (int i = 0; i < statisticsDays; ++i) s.days.push_back({today - 29 + i, 0, 0});
    s.days.back() = {today, 4, 3};
    s.streak = 5;
    return s;
}

// The expected steps fit a quarter of the top, rounded up to 1, 2 or 5 times a power of ten and
// not below 1: 5 / 4 = 1.25 gives 2, 24 / 4 = 6 gives 10, and 100 / 4 = 25 gives 50.
TEST(ChartScale, StepsAreWholeAndAboutFourSpanTheTop) {
    struct Case {
        double top;
        double step;
    };
    // One answer, or nothing known yet, must not label the scale 0.5.
    const Case cases[] = {{1, 1}, {3, 1}, {5, 2}, {8, 2}, {24, 10}, {30, 10}, {100, 50}, {400, 100}};
    for (const Case& c : cases) EXPECT_EQ(chartScaleStep(c.top), c.step) << c.top;
}

TEST_F(StatisticsWindowTest, ShowsTheCoresNumbersAsChartsAndAsTables) {
    log.shown = someStatistics();
    // Three cards stay below the number from which Open starts an examination by itself, so no
    // other window is in the way.
    openList(writeFile("three.glk", listFileBytes(3, 0)), 3, 0);
    EXPECT_EQ(action(cmd::statistics)->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_T));
    action(cmd::statistics)->trigger();
    StatisticsWindow* w = shownStatistics();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Statistics"));
    EXPECT_EQ(w->findChild<QLabel*>(QLatin1String(statisticsWindow::streak))->text(),
              QStringLiteral("Days practised in a row: 5"));

    EXPECT_EQ(cells(*w, statisticsWindow::levelTable),
              QStringLiteral("Level|Still to learn|Known\n0|3|0\n2|1|2"));
    EXPECT_EQ(cells(*w, statisticsWindow::lessonTable),
              QStringLiteral("Lesson|Cards|Known|Share known\nL1|4|2|50%\n\u00e4|2|0|0%"));
    const QString days = cells(*w, statisticsWindow::dayTable);
    // The expected date is formatted with the default locale, so the test does not depend on the
    // language it runs in.
    const QString lastDay = QLocale().toString(QDate(2027, 1, 15), QLocale::ShortFormat);
    EXPECT_TRUE(days.startsWith(QStringLiteral("Day|Answers|Right|Share right\n")));
    EXPECT_TRUE(days.endsWith(QStringLiteral("\n") + lastDay + QStringLiteral("|4|3|75%")))
        << days.toStdString();
    // A day without answers has no share.
    EXPECT_EQ(days.split(QLatin1Char('\n')).value(1).section(QLatin1Char('|'), 1),
              QStringLiteral("0|0|"));

    // Screen readers learn the same numbers from the charts.
    const struct {
        const char* name;
        const char* title;
        const char* description;
    } charts[] = {
        {statisticsWindow::levelChart, "Cards per level",
         "Level 0: 3 still to learn, 0 known. Level 2: 1 still to learn, 2 known."},
        {statisticsWindow::lessonChart, "Share known per lesson",
         "L1: 2 of 4 known. \u00e4: 0 of 2 known."},
        {statisticsWindow::dayChart, "Answers per day in the last 30 days",
         "4 answers in the last 30 days, 3 of them right."},
    };
    for (const auto& c : charts) {
        auto* chart = w->findChild<BarChart*>(QLatin1String(c.name));
        ASSERT_NE(chart, nullptr) << c.name;
        EXPECT_EQ(chart->accessibleName(), QString::fromUtf8(c.title));
        EXPECT_EQ(chart->accessibleDescription(), QString::fromUtf8(c.description));
    }
    for (const char* table : {statisticsWindow::levelTable, statisticsWindow::lessonTable,
                              statisticsWindow::dayTable})
        EXPECT_FALSE(w->findChild<QTableView*>(QLatin1String(table))->accessibleName().isEmpty());
}

// The bars stand in the palette's highlight, a dark palette's as well as a light one's.
TEST_F(StatisticsWindowTest, ChartsDrawTheirBarsInThePalettesColours) {
    log.shown = someStatistics();
    openList(writeFile("three.glk", listFileBytes(3, 0)), 3, 0);
    for (const QColor& highlight : {QColor(0, 90, 200), QColor(255, 170, 0)}) {
        action(cmd::statistics)->trigger();
        StatisticsWindow* w = shownStatistics();
        ASSERT_NE(w, nullptr);
        auto* chart = w->findChild<BarChart*>(QLatin1String(statisticsWindow::levelChart));
        QPalette palette = chart->palette();
        palette.setColor(QPalette::Highlight, highlight);
        // The background is set to contrast with the bars: the blue has lightness 100 and gets
        // white, the orange 127 and gets black.
        palette.setColor(QPalette::Window, highlight.lightness() > 100 ? Qt::black : Qt::white);
        chart->setPalette(palette);
        const QImage image = chart->grab().toImage();
        int bars = 0;
        // Only pixels of exactly the highlight colour count, blended edges do not. Asking for more
        // than 50 keeps a few stray pixels from passing as bars.
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) bars += image.pixelColor(x, y) == highlight;
        EXPECT_GT(bars, 50) << highlight.name().toStdString();
        w->close();
    }
}

TEST_F(StatisticsWindowTest, OpenedAgainItShowsTheNumbersAsTheyAreNow) {
    log.shown = someStatistics();
    openList(writeFile("three.glk", listFileBytes(3, 0)), 3, 0);
    action(cmd::statistics)->trigger();
    log.shown.streak = 6;
    // The first window is still open here. The command must leave a single visible window with the
    // new streak, since shownStatistics() fails on two.
    action(cmd::statistics)->trigger();
    StatisticsWindow* w = shownStatistics();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->statistics().streak, 6);
}

TEST_F(StatisticsWindowTest, TheQuestionMarkButtonStartsTheDueCardsAndTheAnswersAreKept) {
    openList(writeFile("three.glk", listFileBytes(3, 0)), 3, 0);
    // The due card is taken from the opened list, so the list has to be open first. Index 1 is the
    // card "q1" with the answer "a1".
    log.due = {state.store.allCards.cardAt(1)};
    // Before "::" C++ looks up only namespaces and types, so button::examButton is found although
    // the fixture has a method button().
    button(button::examButton)->click();
    Abfragedialog* exam = shownExam();
    ASSERT_NE(exam, nullptr);
    EXPECT_EQ(&exam->session().variant(), &DueCardsExam);
    EXPECT_EQ(exam->windowTitle(), QStringLiteral("Examination of the due cards"));
    EXPECT_EQ(control<QLineEdit>(*exam, examWindow::question)->text(), QStringLiteral("q1"));
    EXPECT_FALSE(action(cmd::dueCardsExam)->isEnabled());
    QTest::keyClicks(control<QLineEdit>(*exam, examWindow::answerField), QStringLiteral("a1"));
    // Scripted before the click because the box appears while the click is being handled: the only
    // due card is answered, which ends the list.
    expectBox(QStringLiteral("You reached the end of the list."), QMessageBox::Ok);
    control<QPushButton>(*exam, examWindow::ok)->click();
    // Carries out postponed deletions at once instead of waiting for the event loop, before the
    // checks on the finished examination.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_EQ(log.logged.size(), 1u);
    EXPECT_EQ(log.logged[0].exam, "DueCardsExam");
    EXPECT_EQ(log.logged[0].verdict, AnswerVerdict::right);
    EXPECT_TRUE(action(cmd::dueCardsExam)->isEnabled());
}

TEST_F(StatisticsWindowTest, TheNoteLineSaysWhyTheHistoryIsNotKept) {
    // With a regular file in the place of the folder, the history's database cannot be created.
    writeFile("blocker", "a file, not a folder");
    History history(QDir::current().absoluteFilePath(QStringLiteral("blocker/history.sqlite"))
                        .toStdString());
    history.tellNotesTo(window.get());
    state.answerLog = &history;
    openList(writeFile("three.glk", listFileBytes(3, 0)), 3, 0);
    action(cmd::orderExam)->trigger();
    Abfragedialog* exam = shownExam();
    ASSERT_NE(exam, nullptr);
    QTest::keyClicks(control<QLineEdit>(*exam, examWindow::answerField), QStringLiteral("a0"));
    control<QPushButton>(*exam, examWindow::ok)->click();
    // The right answer still raises the card from level 0 to 1, although it cannot be recorded.
    EXPECT_EQ(state.store.allCards.cardAt(0)->level, 1);
    EXPECT_TRUE(control<QLabel>(*window, noteLineControl)
                    ->text()
                    .startsWith(QStringLiteral("The history of answers is not being kept")));
    // history is a local object and is gone before the fixture's destructor runs. The examination
    // is therefore closed and deleted first, and the state is pointed back at log.
    exam->close();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    state.answerLog = &log;
}

}  // namespace
}  // namespace glossik
