#include "ui/shell/picture_button.h"

#include <QPainter>
#include <QPen>

namespace glossik {

PictureButton::PictureButton(QWidget* parent) : QPushButton(parent) {
    setFlat(true);
    setAutoDefault(false);
}

void PictureButton::paintEvent(QPaintEvent* event) {
    QPushButton::paintEvent(event);
    if (!hasFocus()) return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    constexpr qreal width = 2.0;
    painter.setPen(QPen(palette().color(QPalette::Active, QPalette::Highlight), width));
    painter.setBrush(Qt::NoBrush);
    const qreal inset = width / 2 + 1;
    painter.drawRoundedRect(QRectF(rect()).adjusted(inset, inset, -inset, -inset), 4, 4);
}

}  // namespace glossik
