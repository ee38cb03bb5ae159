#include "ui/qt_pictures.h"

#include <QApplication>
#include <QFile>
#include <QHash>
#include <QIconEngine>
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QStyle>
#include <QStyleOption>
#include <QSvgRenderer>
#include <memory>
#include <utility>

// The pictures live in a static library: they must be registered by name.
static void registerPictures() {
    Q_INIT_RESOURCE(glossik);
}

namespace glossik {
namespace {

// Draws an SVG picture with the SVG renderer itself, for each size and pixel ratio
// it is shown at, once: no icon engine plugin to load at start, the file read
// only when the picture is first shown, and a drawn picture kept for the next paint.
class SvgPicture final : public QIconEngine {
public:
    explicit SvgPicture(QString resource) : resource_(std::move(resource)) {}

    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        const QString key = QStringLiteral("%1x%2/%3").arg(size.width()).arg(size.height()).arg(mode);
        if (const auto drawn = drawn_.constFind(key); drawn != drawn_.cend()) return *drawn;
        QPixmap pixmap = draw(size);
        if (mode != QIcon::Normal) {
            QStyleOption option;
            option.palette = QApplication::palette();
            pixmap = QApplication::style()->generatedIconPixmap(mode, pixmap, &option);
        }
        (void)state;
        drawn_.insert(key, pixmap);
        return pixmap;
    }
    // The size asked for is already in device pixels.
    QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state,
                         qreal) override {
        return pixmap(size, mode, state);
    }
    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override {
        const qreal ratio = painter->device()->devicePixelRatioF();
        QPixmap shown = pixmap((QSizeF(rect.size()) * ratio).toSize(), mode, state);
        shown.setDevicePixelRatio(ratio);
        painter->drawPixmap(rect, shown);
    }
    QSize actualSize(const QSize& size, QIcon::Mode, QIcon::State) override { return size; }
    QIconEngine* clone() const override { return new SvgPicture(resource_); }
    QString key() const override { return QStringLiteral("glossik-svg"); }

private:
    QPixmap draw(const QSize& size) {
        if (!renderer_) renderer_ = std::make_unique<QSvgRenderer>(resource_);
        QImage image(size, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        renderer_->render(&painter);
        painter.end();
        return QPixmap::fromImage(std::move(image));
    }

    QString resource_;
    std::unique_ptr<QSvgRenderer> renderer_;
    QHash<QString, QPixmap> drawn_;
};

QIcon svgIcon(const QString& resource) {
    static const bool registered = (registerPictures(), true);
    (void)registered;
    if (!QFile::exists(resource)) return {};
    return QIcon(new SvgPicture(resource));
}

}  // namespace

QIcon loadPicture(int number) {
    switch (number) {
        case picture::fullBox:
            return svgIcon(QStringLiteral(":/pictures/card_box_full.svg"));
        case picture::emptyBox:
            return svgIcon(QStringLiteral(":/pictures/card_box_empty.svg"));
        case picture::questionMarks:
            return svgIcon(QStringLiteral(":/pictures/question_marks.svg"));
        default:
            return {};
    }
}

QIcon programIcon() {
    return svgIcon(QStringLiteral(":/pictures/glossik_icon.svg"));
}

}  // namespace glossik
