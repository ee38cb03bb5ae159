// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/qt_dialog_units.h"

#include <QFontMetrics>
#include <QLayout>
#include <algorithm>
#include <utility>

namespace glossik {
namespace {

// Converts sizes given in dialog units to pixels by measuring a widget's font, so windows and
// controls grow with it. The other functions rest on these base units, which are kept between
// calls in static variables and so belong to a single thread, the one that handles widgets.
QSizeF baseUnits(const QWidget& widget) {
    // Measuring the letters shapes them anew each time, and a window places all its
    // controls in one font: the last font's units are kept.
    static QString measuredFont;
    static QSizeF units;
    const QFont font = widget.font();
    const QFontMetrics fm(font);
    const auto height = static_cast<double>(fm.height());
    QString key = font.key();
    // The height is compared too, so the kept units are dropped when the same font measures
    // differently.
    if (key != measuredFont || height != units.height()) {
        const QString letters = QStringLiteral("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ");
        units = {fm.horizontalAdvance(letters) / 52.0, height};
        measuredFont = std::move(key);
    }
    return units;
}

}  // namespace

QSize dialogUnitsToPixels(const QWidget& widget, int x, int y) {
    const QSizeF base = baseUnits(widget);
    // With base units of 6.5 by 16, 50 by 14 units become 81 (from 81.25) by 28 pixels.
    return {qRound(x * base.width() / 4.0), qRound(y * base.height() / 8.0)};
}

QRect dialogUnitsRect(const QWidget& widget, int x, int y, int width, int height) {
    const QSize topLeft = dialogUnitsToPixels(widget, x, y);
    const QSize size = dialogUnitsToPixels(widget, width, height);
    return {topLeft.width(), topLeft.height(), size.width(), size.height()};
}

void fixSizeInDialogUnits(QWidget& window, int width, int height) {
    const QSize design = dialogUnitsToPixels(window, width, height);
    QSize size = design;
    if (QLayout* layout = window.layout()) {
        // Brings the layout up to date before its minimum is read.
        layout->activate();
        size = size.expandedTo(layout->totalMinimumSize());
        // Wrapped text needs more height in a narrow window, so the height is asked for at the
        // final width.
        if (layout->hasHeightForWidth())
            size.setHeight(std::max(size.height(), layout->totalHeightForWidth(size.width())));
    }
    window.setFixedSize(size);
}

void placeInDialogUnits(QWidget& child, int x, int y, int width, int height) {
    const QWidget* parent = child.parentWidget();
    // A child without a parent is measured by its own font.
    child.setGeometry(dialogUnitsRect(parent != nullptr ? *parent : child, x, y, width, height));
}

}  // namespace glossik
