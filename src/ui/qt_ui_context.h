// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>
#include <functional>
#include <memory>

#include "exam/exam_prompts.h"
#include "session/app_state.h"
#include "base/ports.h"
#include "ui/qt_modal_runner.h"
#include "ui/qt_speech.h"
#include "ui/qt_text_codec.h"

namespace glossik {

// Makes the examination prompts of one examination window, its parent.
using MakeExamPrompts = std::function<std::unique_ptr<ExamPrompts>(QWidget& parent)>;

// What every widget of the program reaches: the state, the ports, the modal seam,
// the open list's codec and the main window as parent.
struct UiContext {
    AppState& state;
    Messages& messages;
    Tone& tone;
    Random& random;
    ShellView& shell;
    MakeExamPrompts makePrompts;
    ModalRunner& modal;
    TextCodec& codec;
    QWidget* mainWindow = nullptr;
    Speech* speech = nullptr;  // none: nothing can be spoken
};

}  // namespace glossik
