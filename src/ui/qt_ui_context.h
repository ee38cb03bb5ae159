#pragma once

#include <QWidget>

#include "session/app_state.h"
#include "base/ports.h"
#include "ui/qt_modal_runner.h"
#include "ui/qt_text_codec.h"

namespace glossik {

class ExamPrompts;

// What every widget of the program reaches: the state, the ports, the modal seam,
// the open list's codec and the main window as parent.
struct UiContext {
    AppState& state;
    Messages& messages;
    Tone& tone;
    Random& random;
    ShellView& shell;
    ExamPrompts& prompts;
    ModalRunner& modal;
    TextCodec& codec;
    QWidget* mainWindow = nullptr;
};

}  // namespace glossik
