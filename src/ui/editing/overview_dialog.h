// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAbstractTableModel>
#include <QDialog>
#include <QPixmap>
#include <QTableView>
#include <array>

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
}  // namespace overviewDialog

// The overview's rows for the table view: a thin layer over the snapshot that turns
// card bytes into characters only for the cells the view asks for.
class OverviewModel final : public QAbstractTableModel {
    Q_OBJECT

public:
    OverviewModel(const TextCodec& codec, QObject* parent = nullptr)
        : QAbstractTableModel(parent), codec_(codec) {}

    void reset(OverviewSnapshot snapshot);
    const OverviewSnapshot& snapshot() const { return snapshot_; }

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;

private:
    const TextCodec& codec_;
    OverviewSnapshot snapshot_;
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
    // A double-clicked row: its card in the modify window.
    void rowActivated(const QModelIndex& index);

    UiContext ui_;
    OverviewModel* model_ = nullptr;
    QTableView* table_ = nullptr;
    OverviewSort sort_;
    std::array<int, overviewColumnCount> minimumWidths_{};
};

// Opens the modeless overview table.
void openOverviewDialog(UiContext& ui);

}  // namespace glossik
