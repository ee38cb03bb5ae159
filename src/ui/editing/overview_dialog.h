// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAbstractTableModel>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QTableView>
#include <array>
#include <optional>
#include <vector>

#include "editing/overview.h"
#include "ui/qt_control.h"
#include "ui/qt_modeless.h"
#include "ui/qt_ui_context.h"

namespace glossik {

// Control numbers of the overview.
namespace overviewDialog {
constexpr Control ok{1, "ok"};
constexpr Control refresh{1009, "refresh"};
constexpr Control table{1046, "table"};
constexpr Control filter{1047, "filter"};      // find as you type
constexpr Control shownCount{1048, "shownCount"};  // "n of m cards"
}  // namespace overviewDialog

// The overview's rows for the table view: a thin layer over the snapshot that turns
// card bytes into characters only for the cells the view asks for.
class OverviewModel final : public QAbstractTableModel {
    Q_OBJECT

public:
    OverviewModel(const TextCodec& codec, QObject* parent = nullptr)
        : QAbstractTableModel(parent), codec_(codec) {}

    // New rows, all of them shown.
    void reset(OverviewSnapshot snapshot);
    const OverviewSnapshot& snapshot() const { return snapshot_; }
    // Only these rows of the snapshot, in this order; or all of them again.
    void showRows(std::vector<int> rows);
    void showAllRows();
    // The snapshot's row that the table shows at a place.
    int snapshotRow(int shownRow) const;

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;

private:
    const TextCodec& codec_;
    OverviewSnapshot snapshot_;
    std::vector<int> shown_;  // rows of the snapshot
    mutable QPixmap symbol_;  // drawn on first use
};

// The 16 x 16 symbol at the start of each row: a small vocabulary card.
QPixmap overviewRowSymbol();

// "Contents of your vocabulary list:": all cards in a table that sorts the list by
// a clicked column. Modeless; deletes itself when closed.
class OverviewDialog final : public ModelessDialog {
    Q_OBJECT

public:
    explicit OverviewDialog(UiContext& ui);
    OverviewModel& model() { return *model_; }
    // The table shows the list as it is now; the main window calls it whenever the
    // store tells of a change.
    void refresh();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void closing() override;
    // Every column at least as wide as its header needs, the sort indicator included
    // once it shows, so that no font, language or sort clips a header; the lesson and
    // id columns as wide as their widest cell.
    void fitColumnsToHeaders();
    // What the widest cell of the lesson or id column needs.
    int widestCellWidth(int column) const;
    // The text columns share what the table has beyond the other columns.
    void shareWidth();
    void headerClicked(int column);
    // New rows, found again by the text in the filter.
    void showSnapshot(OverviewSnapshot snapshot);
    void applyFilter();
    // A double-clicked row: its card in the modify window.
    void rowActivated(const QModelIndex& index);

    UiContext ui_;
    OverviewModel* model_ = nullptr;
    QTableView* table_ = nullptr;
    QLineEdit* filterField_ = nullptr;
    QLabel* shownCount_ = nullptr;
    std::optional<OverviewFilter> filter_;  // folded at the first text typed
    OverviewSort sort_;
    std::array<int, overviewColumnCount> minimumWidths_{};
};

// Opens the modeless overview table.
void openOverviewDialog(UiContext& ui);

}  // namespace glossik
