/*
 * Draws an SVG resource over a transparent image of the size asked for, with a renderer and
 * painter local to each call.
 */
#include "ui/qt_picture_module.h"

#include <QPainter>
#include <QSvgRenderer>

namespace glossik {

QImage PictureModulePlugin::render(const QString& resource, const QSize& size) const {
    QSvgRenderer renderer(resource);
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    renderer.render(&painter);
    painter.end();
    return image;
}

}  // namespace glossik
