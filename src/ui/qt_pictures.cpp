#include "ui/qt_pictures.h"

#include <QApplication>
#include <QCoreApplication>
#include <QFile>
#include <QHash>
#include <QIconEngine>
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QStyle>
#include <QStyleOption>
#include <QThreadPool>
#include <QtDebug>
#include <exception>
#include <future>
#include <memory>
#include <utility>
#include <vector>

#include "ui/qt_modules.h"

// The pictures live in a static library: they must be registered by name.
static void registerPictures() {
    Q_INIT_RESOURCE(glossik);
}

namespace glossik {
namespace {

// The SVG renderer is in the picture module, loaded once for the run by the first
// drawing, which is one drawn ahead on a thread of the pool: loaded any earlier, it
// would slow the font set-up the window is waiting for. Without it every picture
// stays clear, and the standard error says why, once.
const PictureModule* pictureModule() {
    static const PictureModule* const module = [] {
        QString error;
        const PictureModule* loaded = loadModuleAs<PictureModule>(pictureModuleFile(), error);
        if (loaded == nullptr)
            qWarning().noquote() << QCoreApplication::translate(
                                        "glossik::Modules",
                                        "The picture module could not be loaded, so the "
                                        "pictures stay empty: %1")
                                        .arg(error);
        return loaded;
    }();
    return module;
}

QImage render(const QString& resource, const QSize& size) {
    if (const PictureModule* module = pictureModule()) return module->render(resource, size);
    QImage clear(size, QImage::Format_ARGB32_Premultiplied);
    clear.fill(Qt::transparent);
    return clear;
}

QString sizeKey(const QSize& size) {
    return QStringLiteral("%1x%2").arg(size.width()).arg(size.height());
}

// Draws an SVG picture with the SVG renderer itself, for each size and pixel ratio
// it is shown at, once: no icon engine plugin to load at start, the file read
// only when the picture is first drawn, and a drawn picture kept for the next paint.
class SvgPicture final : public QIconEngine {
public:
    explicit SvgPicture(QString resource) : resource_(std::move(resource)) {}
    // No drawing outlives its picture, nor the application after it.
    ~SvgPicture() override {
        for (const std::shared_future<QImage>& drawing : std::as_const(ahead_)) drawing.wait();
    }

    // Starts drawing the picture at these sizes, one after the other on a thread of
    // the pool, while the window is still being built; the first use of a size waits
    // for its drawing.
    void drawAhead(const QList<QSize>& sizes) {
        std::vector<std::pair<QSize, std::shared_ptr<std::promise<QImage>>>> drawings;
        for (const QSize& size : sizes) {
            if (size.isEmpty() || ahead_.contains(sizeKey(size))) continue;
            auto drawing = std::make_shared<std::promise<QImage>>();
            ahead_.insert(sizeKey(size), drawing->get_future().share());
            drawings.emplace_back(size, std::move(drawing));
        }
        if (drawings.empty()) return;
        QThreadPool::globalInstance()->start([drawings, resource = resource_] {
            for (const auto& [size, drawing] : drawings) {
                try {
                    drawing->set_value(render(resource, size));
                } catch (...) {
                    drawing->set_exception(std::current_exception());
                }
            }
        });
    }

    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        const QString key = sizeKey(size) + QLatin1Char('/') + QString::number(mode);
        if (const auto drawn = drawn_.constFind(key); drawn != drawn_.cend()) return *drawn;
        QPixmap pixmap;
        if (mode == QIcon::Normal) {
            pixmap = QPixmap::fromImage(image(size));
        } else {
            QStyleOption option;
            option.palette = QApplication::palette();
            pixmap = QApplication::style()->generatedIconPixmap(
                mode, this->pixmap(size, QIcon::Normal, state), &option);
        }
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
    QImage image(const QSize& size) {
        const auto ahead = ahead_.find(sizeKey(size));
        if (ahead == ahead_.end()) return render(resource_, size);
        const QImage drawn = ahead->get();
        ahead_.erase(ahead);
        return drawn;
    }

    QString resource_;
    QHash<QString, QPixmap> drawn_;
    QHash<QString, std::shared_future<QImage>> ahead_;
};

QIcon svgIcon(const QString& resource, const QList<QSize>& drawAhead = {}) {
    static const bool registered = (registerPictures(), true);
    (void)registered;
    if (!QFile::exists(resource)) return {};
    auto* picture = new SvgPicture(resource);
    picture->drawAhead(drawAhead);
    return QIcon(picture);
}

}  // namespace

QIcon loadPicture(int number, const QSize& drawAhead) {
    switch (number) {
        case picture::fullBox:
            return svgIcon(QStringLiteral(":/pictures/card_box_full.svg"), {drawAhead});
        case picture::emptyBox:
            return svgIcon(QStringLiteral(":/pictures/card_box_empty.svg"), {drawAhead});
        case picture::questionMarks:
            return svgIcon(QStringLiteral(":/pictures/question_marks.svg"), {drawAhead});
        default:
            return {};
    }
}

QIcon programIcon(bool forTheWindow) {
    QList<QSize> ahead;
    // X11 takes a window's icon at these sizes when the window is made, on the thread
    // that shows it; the other platforms take it when they draw it, if at all.
    if (forTheWindow && QGuiApplication::platformName() == QLatin1String("xcb")) {
        const qreal ratio = qApp->devicePixelRatio();
        for (int side : {16, 32, 64, 128}) ahead.append(QSize(side, side) * ratio);
    }
    return svgIcon(QStringLiteral(":/pictures/glossik_icon.svg"), ahead);
}

}  // namespace glossik
