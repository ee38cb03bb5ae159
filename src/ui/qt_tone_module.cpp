/*
 * Hands out a QtTone with its default output and fallback.
 */
#include "ui/qt_tone_module.h"

#include "ui/qt_tone.h"

namespace glossik {

std::unique_ptr<Tone> ToneModulePlugin::makeTone() {
    return std::make_unique<QtTone>();
}

}  // namespace glossik
