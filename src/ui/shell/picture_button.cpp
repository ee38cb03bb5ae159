// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/shell/picture_button.h"

#include <QHash>
#include <QImage>
#include <QPainter>
#include <QPen>
#include <QStyle>
#include <QStyleOptionButton>

namespace glossik {
namespace {

// Whether the style marks the focus of a flat button itself, found once for each
// style by drawing such a button with and without focus.
bool styleShowsFocus(const QStyle& style, const QStyleOptionButton& button, const QWidget* widget) {
    // Keyed by the style's name and kept for the whole run, so the two trial drawings happen once
    // for each style and not at every repaint.
    static QHash<QString, bool> known;
    if (const auto found = known.constFind(style.name()); found != known.cend()) return *found;
    QStyleOptionButton probe = button;
    probe.rect = QRect(QPoint(), button.rect.size());
    // Picture, press, check and hover are taken out, so that the focus bits are the only
    // difference between the two drawings.
    probe.icon = QIcon();
    probe.state &= ~(QStyle::State_HasFocus | QStyle::State_Sunken | QStyle::State_On |
                     QStyle::State_MouseOver);
    const auto drawn = [&](QStyle::State focus) {
        QStyleOptionButton shown = probe;
        shown.state |= focus;
        QImage image(shown.rect.size(), QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        style.drawControl(QStyle::CE_PushButton, &shown, &painter, widget);
        return image;
    };
    const bool shows =
        drawn({}) != drawn(QStyle::State_HasFocus | QStyle::State_KeyboardFocusChange);
    known.insert(style.name(), shows);
    return shows;
}

}  // namespace

PictureButton::PictureButton(QWidget* parent) : QPushButton(parent) {
    setFlat(true);
    // In a dialog a push button is auto-default unless told otherwise, and Enter would then press
    // it whenever it has the focus.
    setAutoDefault(false);
}

void PictureButton::paintEvent(QPaintEvent* event) {
    QPushButton::paintEvent(event);
    if (!hasFocus()) return;
    QStyleOptionButton option;
    initStyleOption(&option);
    if (styleShowsFocus(*style(), option, this)) return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    constexpr qreal width = 2.0;
    painter.setPen(QPen(palette().color(QPalette::Active, QPalette::Highlight), width));
    painter.setBrush(Qt::NoBrush);
    // The pen is centred on its path, so half of its width falls outside. With width 2 the inset
    // is 2, and the line covers the band from 1 to 3 units inside the edge without being clipped.
    const qreal inset = width / 2 + 1;
    painter.drawRoundedRect(QRectF(rect()).adjusted(inset, inset, -inset, -inset), 4, 4);
}

}  // namespace glossik
