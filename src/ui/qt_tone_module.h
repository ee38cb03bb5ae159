#pragma once

#include <QObject>
#include <memory>

#include "ui/qt_modules.h"

namespace glossik {

// The tone module: QtMultimedia and the sound libraries under it load with it, at
// the first tone.
class ToneModulePlugin final : public QObject, public ToneModule {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID GLOSSIK_TONE_MODULE_IID)
    Q_INTERFACES(glossik::ToneModule)
public:
    std::unique_ptr<Tone> makeTone() override;
};

}  // namespace glossik
