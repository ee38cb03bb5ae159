#pragma once

#include <QObject>

#include "ui/qt_modules.h"

namespace glossik {

// The picture module: QtSvg loads with it, on the thread that draws the first
// picture, while the window is being built.
class PictureModulePlugin final : public QObject, public PictureModule {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID GLOSSIK_PICTURE_MODULE_IID)
    Q_INTERFACES(glossik::PictureModule)
public:
    QImage render(const QString& resource, const QSize& size) const override;
};

}  // namespace glossik
