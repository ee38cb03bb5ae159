#include "ui/shell/picture_button.h"

#include <QPainter>
#include <QPen>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStylePainter>
#include <QTransform>

namespace glossik {

PictureButton::PictureButton(QWidget* parent) : QPushButton(parent) {
    setFlat(true);
    setAutoDefault(false);
}

void PictureButton::paintEvent(QPaintEvent* event) {
    QStyleOptionButton option;
    initStyleOption(&option);
    // The style draws a button's picture with smooth scaling even at the picture's own
    // size, where it changes no pixel but sends the drawing down the raster engine's
    // slow path, which hands it to pool threads. So the button draws its picture
    // itself, where and as the style would, smoothed unless drawn pixel for pixel;
    // pressed, where styles differ in how they move the picture, the style draws it.
    if (option.icon.isNull() || (option.state & (QStyle::State_Sunken | QStyle::State_On))) {
        QPushButton::paintEvent(event);
    } else {
        QStylePainter painter(this);
        const QIcon picture = option.icon;
        option.icon = QIcon();
        painter.drawControl(QStyle::CE_PushButton, option);
        const QIcon::Mode mode = !(option.state & QStyle::State_Enabled) ? QIcon::Disabled
                                 : (option.state & QStyle::State_HasFocus) ? QIcon::Active
                                                                           : QIcon::Normal;
        const qreal ratio = painter.device()->devicePixelRatio();
        const QPixmap shown = picture.pixmap(iconSize(), ratio, mode, QIcon::Off);
        const QSize size(static_cast<int>(shown.width() / shown.devicePixelRatio()),
                         static_cast<int>(shown.height() / shown.devicePixelRatio()));
        const QRect contents = style()->subElementRect(QStyle::SE_PushButtonContents, &option, this);
        const QRect centred(contents.x() + (contents.width() - size.width()) / 2,
                            contents.y() + (contents.height() - size.height()) / 2, size.width(),
                            size.height());
        const QRect place = QStyle::visualRect(option.direction, contents, centred);
        const QTransform toDevice = painter.deviceTransform();
        const QRectF onDevice = toDevice.mapRect(QRectF(place));
        const bool pixelForPixel = toDevice.type() <= QTransform::TxScale &&
                                   onDevice.size() == QSizeF(shown.size()) &&
                                   onDevice.topLeft() == QPointF(onDevice.topLeft().toPoint());
        painter.setRenderHint(QPainter::SmoothPixmapTransform, !pixelForPixel);
        painter.drawPixmap(place, shown);
    }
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
