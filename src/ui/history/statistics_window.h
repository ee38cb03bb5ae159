// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAbstractTableModel>
#include <QColor>
#include <QLabel>
#include <QStringList>
#include <QWidget>
#include <vector>

#include "history/statistics.h"
#include "ui/qt_modeless.h"
#include "ui/qt_ui_context.h"

namespace glossik {

// The object names of the statistics window's parts, for tests and screen readers.
namespace statisticsWindow {
inline constexpr const char* streak = "streak";
inline constexpr const char* levelChart = "levelChart";
inline constexpr const char* lessonChart = "lessonChart";
inline constexpr const char* dayChart = "dayChart";
inline constexpr const char* levelTable = "levelTable";
inline constexpr const char* lessonTable = "lessonTable";
inline constexpr const char* dayTable = "dayTable";
}  // namespace statisticsWindow

// One part of the statistics as rows of a table: the levels, the lessons or the days.
class StatisticsModel final : public QAbstractTableModel {
    Q_OBJECT

public:
    enum class Part { levels, lessons, days };
    StatisticsModel(const ListStatistics& statistics, Part part, const TextCodec& codec,
                    QObject* parent = nullptr)
        : QAbstractTableModel(parent), statistics_(statistics), part_(part), codec_(codec) {}

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;

private:
    const ListStatistics& statistics_;
    Part part_;
    const TextCodec& codec_;
};

// The step between a chart's scale lines for values up to top: 1, 2 or 5 times a
// power of ten, whole, so that about four lines span the top.
double chartScaleStep(double top);

// Bars of one or two series over named categories, the second stacked on the
// first, in the palette's colours and the widget's font.
class BarChart final : public QWidget {
    Q_OBJECT

public:
    struct Series {
        QString name;
        std::vector<double> values;
    };
    BarChart(QStringList categories, std::vector<Series> series, QString unit = {},
             QWidget* parent = nullptr);
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QColor seriesColor(std::size_t index) const;

    QStringList categories_;
    std::vector<Series> series_;
    QString unit_;  // after each number of the scale, "%" for shares
};

// "Statistics": the open list's cards by level, the share known of each lesson, the
// answers of the last 30 days with the share right and the streak, as charts and
// as tables of the same numbers. Modeless; deletes itself when closed.
class StatisticsWindow final : public ModelessDialog {
    Q_OBJECT

public:
    StatisticsWindow(UiContext& ui, ListStatistics statistics);
    const ListStatistics& statistics() const { return statistics_; }

private:
    ListStatistics statistics_;
};

// Cards > Statistics...: the numbers of the core for the open list, in one window.
void openStatisticsWindow(UiContext& ui);

}  // namespace glossik
