#include "ui/qt_dialog_units.h"

#include <QFontMetrics>
#include <QLayout>
#include <algorithm>

namespace glossik {
namespace {

QSizeF baseUnits(const QWidget& widget) {
    const QFontMetrics fm(widget.font());
    const QString letters = QStringLiteral("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ");
    const double average = fm.horizontalAdvance(letters) / 52.0;
    return {average, static_cast<double>(fm.height())};
}

}  // namespace

QSize dialogUnitsToPixels(const QWidget& widget, int x, int y) {
    const QSizeF base = baseUnits(widget);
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
        layout->activate();
        size = size.expandedTo(layout->totalMinimumSize());
        if (layout->hasHeightForWidth())
            size.setHeight(std::max(size.height(), layout->totalHeightForWidth(size.width())));
    }
    window.setFixedSize(size);
}

void placeInDialogUnits(QWidget& child, int x, int y, int width, int height) {
    const QWidget* parent = child.parentWidget();
    child.setGeometry(dialogUnitsRect(parent != nullptr ? *parent : child, x, y, width, height));
}

}  // namespace glossik
