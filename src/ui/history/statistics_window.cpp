// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/history/statistics_window.h"

#include <QCoreApplication>
#include <QDate>
#include <QDialogButtonBox>
#include <QHeaderView>
#include <QLocale>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>
#include <numeric>

#include "history/answer_log.h"

namespace glossik {
namespace {

// Shows a list's learning statistics as stacked bar charts and as tables of the same figures.
// openStatisticsWindow computes the numbers, closes a window still open and hands them to a new
// StatisticsWindow, which keeps its own copy. The constructor turns that copy into values and
// labels for the BarChart widgets, while the StatisticsModel tables read it by reference, so it
// must stay in place as long as they use it. The charts hold their own values and work out scale,
// bars and labels anew at each paint. Days are counted from 1 January 1970, which is day 0.
QDate dateOf(std::int64_t day) {
    return QDate(1970, 1, 1).addDays(day);
}

// A percentage without decimals in the user's number format: 2 of 3 gives 66.67 and so "67%". With
// nothing to divide by, the text is empty, which leaves the table cell blank instead of claiming
// 0%.
QString share(int part, int whole) {
    if (whole <= 0) return {};
    const double percent = 100.0 * part / whole;
    return QCoreApplication::translate("glossik::StatisticsModel", "%1%")
        .arg(QLocale().toString(percent, 'f', 0));
}

// The share is the weight of a: 1 gives a, 0 gives b. Alpha is not mixed in, so the result is
// opaque.
QColor mixed(const QColor& a, const QColor& b, double share) {
    return QColor::fromRgbF(static_cast<float>(a.redF() * share + b.redF() * (1 - share)),
                            static_cast<float>(a.greenF() * share + b.greenF() * (1 - share)),
                            static_cast<float>(a.blueF() * share + b.blueF() * (1 - share)));
}

}  // namespace

// Takes a quarter of the top and rounds it up to the next 1, 2 or 5 times a power of ten. For 100
// the quarter is 25 and the power 10, so 10 and 20 are too small and the step is 50; for 3 the
// quarter is raised to 1, which is the step.
double chartScaleStep(double top) {
    // Every chart counts cards, answers or whole percents: a step below 1 would
    // label the scale with fractions of them.
    const double rough = std::max(top / 4, 1.0);
    const double power = std::pow(10.0, std::floor(std::log10(rough)));
    for (const double m : {1.0, 2.0, 5.0})
        if (m * power >= rough) return m * power;
    // Reached when the quarter lies above 5 times the power: a top of 30 gives 7.5, more than 5,
    // so the step is 10.
    return 10 * power;
}

int StatisticsModel::rowCount(const QModelIndex& parent) const {
    // A valid parent is a cell, and cells of a flat table have no children.
    if (parent.isValid()) return 0;
    switch (part_) {
        case Part::levels:
            return static_cast<int>(statistics_.levels.size());
        case Part::lessons:
            return static_cast<int>(statistics_.lessons.size());
        case Part::days:
            return static_cast<int>(statistics_.days.size());
    }
    return 0;
}

int StatisticsModel::columnCount(const QModelIndex& parent) const {
    if (parent.isValid()) return 0;
    return part_ == Part::levels ? 3 : 4;
}

QVariant StatisticsModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= rowCount()) return {};
    // Numbers stand right, as in any table of figures; lessons and days left.
    const bool named = index.column() == 0 && part_ != Part::levels;
    if (role == Qt::TextAlignmentRole)
        return QVariant::fromValue(Qt::AlignVCenter | (named ? Qt::AlignLeft : Qt::AlignRight));
    if (role != Qt::DisplayRole) return {};
    const auto row = static_cast<std::size_t>(index.row());
    const int column = index.column();
    const QLocale locale;
    switch (part_) {
        case Part::levels: {
            const LevelCount& l = statistics_.levels[row];
            // The order has to match the headings in headerData: level, still to learn, known.
            const int values[] = {l.level, l.open, l.known};
            return locale.toString(values[column]);
        }
        case Part::lessons: {
            const LessonShare& l = statistics_.lessons[row];
            if (column == 0) return codec_.toUnicode(l.lesson);
            if (column == 3) return share(l.known, l.cards);
            return locale.toString(column == 1 ? l.cards : l.known);
        }
        case Part::days: {
            const DayCount& d = statistics_.days[row];
            if (column == 0) return locale.toString(dateOf(d.day), QLocale::ShortFormat);
            if (column == 3) return share(d.right, d.answers);
            return locale.toString(column == 1 ? d.answers : d.right);
        }
    }
    return {};
}

QVariant StatisticsModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (role != Qt::DisplayRole || orientation != Qt::Horizontal) return {};
    switch (part_) {
        case Part::levels: {
            const QString names[] = {tr("Level"), tr("Still to learn"), tr("Known")};
            return section >= 0 && section < 3 ? names[section] : QVariant();
        }
        case Part::lessons: {
            const QString names[] = {tr("Lesson"), tr("Cards"), tr("Known"), tr("Share known")};
            return section >= 0 && section < 4 ? names[section] : QVariant();
        }
        case Part::days: {
            const QString names[] = {tr("Day"), tr("Answers"), tr("Right"), tr("Share right")};
            return section >= 0 && section < 4 ? names[section] : QVariant();
        }
    }
    return {};
}

BarChart::BarChart(QStringList categories, std::vector<Series> series, QString unit,
                   QWidget* parent)
    : QWidget(parent),
      categories_(std::move(categories)),
      series_(std::move(series)),
      unit_(std::move(unit)) {
    // The height stays at the size hint, so a taller window does not stretch the bars.
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

// The width adds up the scale's labels, some margin and one slot per category; an empty chart
// still gets the room of one slot.
QSize BarChart::minimumSizeHint() const {
    const QFontMetrics fm = fontMetrics();
    // Every bar keeps room for a label of two digits, so 30 days fit beside each other.
    const int slot = fm.horizontalAdvance(QStringLiteral("00")) + fm.height() / 3;
    return {fm.horizontalAdvance(QStringLiteral("1000%")) + 2 * fm.height() +
                slot * static_cast<int>(std::max<qsizetype>(categories_.size(), 1)),
            fm.height() * 11};
}

QSize BarChart::sizeHint() const {
    return minimumSizeHint().expandedTo({fontMetrics().height() * 30, 0});
}

// The first series takes the highlight colour; any later one takes a muted tone, 45% text colour
// on the window colour, which follows light and dark palettes.
QColor BarChart::seriesColor(std::size_t index) const {
    if (index == 0) return palette().color(QPalette::Highlight);
    return mixed(palette().color(QPalette::WindowText), palette().color(QPalette::Window), 0.45);
}

void BarChart::paintEvent(QPaintEvent*) {
    QPainter p(this);
    const QFontMetrics fm = fontMetrics();
    const int line = fm.height();
    const QColor text = palette().color(QPalette::WindowText);
    const QColor grid = mixed(text, palette().color(QPalette::Window), 0.2);

    // The legend along the top.
    int x = 0;
    for (std::size_t s = 0; s < series_.size(); ++s) {
        p.fillRect(QRect(x, line / 4, line / 2, line / 2), seriesColor(s));
        x += line;
        p.setPen(text);
        p.drawText(QPoint(x, fm.ascent() - fm.descent() / 2), series_[s].name);
        x += fm.horizontalAdvance(series_[s].name) + line;
    }

    const auto n = static_cast<std::size_t>(categories_.size());
    double top = 0;
    for (std::size_t c = 0; c < n; ++c) {
        double sum = 0;
        // The scale must hold the whole stack, so the series are added up per category. A series
        // with fewer values than there are categories counts as 0 for the rest.
        for (const Series& s : series_) sum += c < s.values.size() ? s.values[c] : 0;
        top = std::max(top, sum);
    }
    // With only zeros the scale runs from 0 to 1, which keeps yOf from dividing by zero.
    if (top <= 0) top = 1;
    const double step = chartScaleStep(top);
    // The top moves up to a whole number of steps, so the highest scale line closes the plot: 37
    // has a step of 10 and becomes 40. The left margin below is measured on this rounded number,
    // so the order matters.
    top = std::ceil(top / step) * step;
    const auto label = [&](double v) { return QLocale().toString(v, 'g', 6) + unit_; };
    const int left = fm.horizontalAdvance(label(top)) + line / 2;
    const QRect plot(left, line * 2, width() - left - line / 2, height() - line * 4);
    // Leaves before the slot width is divided by n. The legend is already drawn by then.
    if (plot.width() <= 0 || plot.height() <= 0 || n == 0) return;
    // Pixels count downwards, so a value is taken off the bottom edge: 0 lies on the edge, and
    // half the top lies half the plot's height above it.
    const auto yOf = [&](double v) {
        return plot.bottom() - static_cast<int>(std::lround(v / top * plot.height()));
    };

    // The half step of slack keeps the line at the top itself in the loop, whatever rounding the
    // additions bring.
    for (double v = 0; v <= top + step / 2; v += step) {
        p.setPen(grid);
        p.drawLine(plot.left(), yOf(v), plot.right(), yOf(v));
        p.setPen(text);
        p.drawText(QRect(0, yOf(v) - line / 2, left - line / 4, line),
                   Qt::AlignRight | Qt::AlignVCenter, label(v));
    }

    const double slot = static_cast<double>(plot.width()) / static_cast<double>(n);
    int widest = 0;
    for (const QString& c : categories_) widest = std::max(widest, fm.horizontalAdvance(c));
    // Labels that would run into each other stand under every second or third bar only.
    const auto every = static_cast<std::size_t>(std::max(1.0, std::ceil((widest + line / 2) / slot)));
    const auto everyWidth = static_cast<int>(slot * static_cast<double>(every));
    for (std::size_t c = 0; c < n; ++c) {
        // The bar fills 70% of its slot with 15% free on either side: in a slot of 20 pixels it
        // starts at 3 and is 14 wide.
        const int x0 = plot.left() + static_cast<int>(slot * static_cast<double>(c) + slot * 0.15);
        const int barWidth = std::max(1, static_cast<int>(slot * 0.7));
        double base = 0;
        for (std::size_t s = 0; s < series_.size(); ++s) {
            const double v = c < series_[s].values.size() ? series_[s].values[c] : 0;
            // The rectangle ends one pixel above the line of its base, so stacked parts neither
            // overlap nor leave a gap, and the lowest leaves the zero line visible.
            if (v > 0) p.fillRect(QRect(QPoint(x0, yOf(base + v)), QPoint(x0 + barWidth - 1, yOf(base) - 1)),
                                  seriesColor(s));
            base += v;
        }
        // Counted from the last bar backwards, so the last one, the newest if the days run
        // forwards, keeps its label: of 30 bars at every third, indexes 29, 26 and so on down to
        // 2.
        if ((n - 1 - c) % every == 0) {
            p.setPen(text);
            const int centre = x0 + barWidth / 2;
            p.drawText(QRect(centre - everyWidth / 2, plot.bottom() + line / 4, everyWidth, line),
                       Qt::AlignHCenter | Qt::AlignTop, categories_[static_cast<qsizetype>(c)]);
        }
    }
}

StatisticsWindow::StatisticsWindow(UiContext& ui, ListStatistics statistics)
    : ModelessDialog(ui.mainWindow), statistics_(std::move(statistics)) {
    setWindowTitle(tr("Statistics"));
    const QLocale locale;
    auto* layout = new QVBoxLayout(this);
    auto* streak = new QLabel(tr("Days practised in a row: %1").arg(statistics_.streak), this);
    streak->setObjectName(QLatin1String(statisticsWindow::streak));
    layout->addWidget(streak);

    QStringList levels;
    std::vector<double> known, open;
    QString levelText;
    // One pass fills the chart's labels and values and also a sentence per level. The sentences
    // become the chart's accessible description, since painted bars hold no text a screen reader
    // could read.
    for (const LevelCount& l : statistics_.levels) {
        levels << locale.toString(l.level);
        known.push_back(l.known);
        open.push_back(l.open);
        levelText += tr("Level %1: %2 still to learn, %3 known. ")
                         .arg(locale.toString(l.level), locale.toString(l.open),
                              locale.toString(l.known));
    }
    QStringList lessons;
    std::vector<double> shares;
    QString lessonText;
    for (const LessonShare& l : statistics_.lessons) {
        lessons << ui.codec.toUnicode(l.lesson);
        // A lesson without cards gets a bar of 0 rather than a division by zero; 3 known of 4 give
        // 75.
        shares.push_back(l.cards > 0 ? 100.0 * l.known / l.cards : 0);
        // All three texts go in with a single arg call, so a lesson whose name contains "%2" is
        // not filled in a second time.
        lessonText += tr("%1: %2 of %3 known. ")
                          .arg(lessons.back(), locale.toString(l.known), locale.toString(l.cards));
    }
    QStringList days;
    std::vector<double> right, wrong;
    int answers = 0, rightAnswers = 0;
    for (const DayCount& d : statistics_.days) {
        // Only the day of the month stands under the bar, short enough for the two digits that
        // minimumSizeHint reckons with.
        days << QString::number(dateOf(d.day).day());
        right.push_back(d.right);
        // Wrong answers are the remainder, so the stacked bar is as high as all answers of the
        // day: 12 answers with 9 right give 9 and 3.
        wrong.push_back(d.answers - d.right);
        answers += d.answers;
        rightAnswers += d.right;
    }
    const QString dayText = tr("%1 answers in the last 30 days, %2 of them right.")
                                .arg(locale.toString(answers), locale.toString(rightAnswers));

    auto* tabs = new QTabWidget(this);
    layout->addWidget(tabs, 1);

    auto* scroll = new QScrollArea(tabs);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    auto* charts = new QWidget(scroll);
    auto* chartLayout = new QVBoxLayout(charts);
    // The chart arrives without a parent and is adopted here, which also gives the window its
    // ownership.
    const auto addChart = [&](const QString& title, const char* name, BarChart* chart,
                              const QString& description) {
        auto* heading = new QLabel(title, charts);
        QFont bold = heading->font();
        bold.setBold(true);
        heading->setFont(bold);
        chartLayout->addWidget(heading);
        chart->setParent(charts);
        chart->setObjectName(QLatin1String(name));
        chart->setAccessibleName(title);
        chart->setAccessibleDescription(description);
        chartLayout->addWidget(chart);
    };
    addChart(tr("Cards per level"), statisticsWindow::levelChart,
             new BarChart(levels, {{tr("Known"), known}, {tr("Still to learn"), open}}),
             levelText.trimmed());
    addChart(tr("Share known per lesson"), statisticsWindow::lessonChart,
             new BarChart(lessons, {{tr("Known"), shares}}, QStringLiteral("%")),
             lessonText.trimmed());
    addChart(tr("Answers per day in the last 30 days"), statisticsWindow::dayChart,
             new BarChart(days, {{tr("Right"), right}, {tr("Wrong"), wrong}}), dayText);
    chartLayout->addStretch(1);
    // The scroll area takes over the widget, which Qt wants to have its layout by this time.
    scroll->setWidget(charts);
    tabs->addTab(scroll, tr("&Charts"));

    auto* tables = new QWidget(tabs);
    auto* tableLayout = new QVBoxLayout(tables);
    const auto addTable = [&](const QString& title, const char* name, StatisticsModel::Part part) {
        auto* heading = new QLabel(title, tables);
        auto* view = new QTableView(tables);
        view->setObjectName(QLatin1String(name));
        view->setAccessibleName(title);
        // The model keeps references, so it gets the member statistics_ and not the constructor's
        // parameter, which has been moved from and ends with the call. The codec must outlive the
        // view as well.
        view->setModel(new StatisticsModel(statistics_, part, ui.codec, view));
        view->verticalHeader()->hide();
        view->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
        view->setEditTriggers(QAbstractItemView::NoEditTriggers);
        view->setSelectionBehavior(QAbstractItemView::SelectRows);
        // The letter after "&" in the heading moves the focus to the table through this link.
        heading->setBuddy(view);
        tableLayout->addWidget(heading);
        tableLayout->addWidget(view, 1);
    };
    addTable(tr("Cards per &level"), statisticsWindow::levelTable, StatisticsModel::Part::levels);
    addTable(tr("Share known per l&esson"), statisticsWindow::lessonTable,
             StatisticsModel::Part::lessons);
    addTable(tr("Answers per &day"), statisticsWindow::dayTable, StatisticsModel::Part::days);
    tabs->addTab(tables, tr("&Table"));

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    // The Close button has the reject role, so the box reports it as rejected, not accepted.
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
    // All three charts at once where the screen has room for them.
    const int line = fontMetrics().height();
    // With a line height of 16 this is 896 by 800; on a screen with 1366 by 768 available, nine
    // tenths are 1229 by 691, so the window opens at 896 by 691. Without a main window there is no
    // such bound.
    QSize size(line * 56, line * 50);
    if (const QScreen* screen = ui.mainWindow != nullptr ? ui.mainWindow->screen() : nullptr)
        size = size.boundedTo(screen->availableSize() * 9 / 10);
    resize(size);
}

// The statistics are a snapshot: answers given later do not reach a window already open. Without a
// main window no earlier window is looked for.
void openStatisticsWindow(UiContext& ui) {
    const ListStatistics statistics =
        statisticsOf(ui.state.answerLog, {ui.state.store, ui.state.currentFileName});
    // Opened again, it shows the numbers as they are now, in place of the old ones.
    if (ui.mainWindow != nullptr)
        if (auto* open = ui.mainWindow->findChild<StatisticsWindow*>(QString(),
                                                                       Qt::FindDirectChildrenOnly))
            open->reject();
    auto* window = new StatisticsWindow(ui, statistics);  // deletes itself on closing
    window->show();
}

}  // namespace glossik
