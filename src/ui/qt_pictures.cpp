#include "ui/qt_pictures.h"

#include <QPainter>
#include <QSvgRenderer>

// The pictures live in a static library: they must be registered by name.
static void registerPictures() {
    Q_INIT_RESOURCE(glossik);
}

namespace glossik {
namespace {

QPixmap render(const QString& resource, QSize size) {
    static const bool registered = (registerPictures(), true);
    (void)registered;
    QSvgRenderer renderer(resource);
    if (!renderer.isValid()) return {};
    QPixmap pixmap(size);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    renderer.render(&painter);
    return pixmap;
}

}  // namespace

QPixmap loadPicture(int number) {
    const QSize size(256, 192);
    switch (number) {
        case picture::fullBox:
            return render(QStringLiteral(":/pictures/card_box_full.svg"), size);
        case picture::emptyBox:
            return render(QStringLiteral(":/pictures/card_box_empty.svg"), size);
        case picture::questionMarks:
            return render(QStringLiteral(":/pictures/question_marks.svg"), size);
        default:
            return {};
    }
}

QIcon programIcon() {
    QIcon icon;
    for (int side : {16, 24, 32, 48, 64, 128, 256})
        icon.addPixmap(render(QStringLiteral(":/pictures/glossik_icon.svg"), QSize(side, side)));
    return icon;
}

}  // namespace glossik
