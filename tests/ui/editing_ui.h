// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QApplication>
#include <QStringList>
#include <QWidget>
#include <initializer_list>
#include <memory>

#include "exam/exam_prompts.h"
#include "support/fakes.h"
#include "support/qt_widget_support.h"
#include "ui/exam/qt_exam_prompts.h"
#include "ui/qt_messages.h"
#include "ui/qt_ui_context.h"

namespace glossik::testing {

// Texts from UTF-8 literals, for comparing what the widgets show.
inline QStringList texts(std::initializer_list<const char*> utf8) {
    QStringList out;
    for (const char* t : utf8) out << QString::fromUtf8(t);
    return out;
}

struct EditingUiOptions {
    // Boxes are real message boxes handed to the scripted runner, not noted texts.
    bool realBoxes = false;
    // The examinations ask through their own dialogs, handed to the runner too.
    bool realPrompts = false;
};

// A fresh state with fakes behind every port and a plain widget as main window,
// shared by the widget tests of every window.
struct EditingUi {
    AppState state;
    FakeMessages messages;
    FakeTone tone;
    FakeRandom random;
    FakeShellView shell;
    NoExamPrompts prompts;
    ScriptedModalRunner modal;
    QtMessages boxes{modal};
    TextCodec codec;
    std::unique_ptr<QWidget> mainWindow = std::make_unique<QWidget>();
    UiContext ui;

    FakeCommandView view;

    explicit EditingUi(EditingUiOptions options = {})
        : ui{state,
             options.realBoxes ? static_cast<Messages&>(boxes) : messages,
             tone,
             random,
             shell,
             options.realPrompts ? QtExamPrompts::maker(modal, codec, messages)
                                 : promptsOf(prompts),
             modal,
             codec,
             mainWindow.get()} {
        state.commands.attach(&view);
    }

    // The same context with other messages, for a case that looks at other boxes.
    UiContext withMessages(Messages& other) {
        return {state, other, tone, random, shell, ui.makePrompts, modal, codec, mainWindow.get()};
    }

    // The open dialog of that class, or nullptr.
    template <class T>
    T* open() const {
        return mainWindow->findChild<T*>();
    }
    template <class T>
    int openCount() const {
        return static_cast<int>(mainWindow->findChildren<T*>().size());
    }
    // Lets deleteLater of closed dialogs happen.
    static void settle() {
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QApplication::processEvents();
    }
};

}  // namespace glossik::testing
