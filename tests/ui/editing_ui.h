#pragma once

#include <QApplication>
#include <QStringList>
#include <QWidget>
#include <initializer_list>
#include <memory>

#include "exam/exam_prompts.h"
#include "ui/qt_ui_context.h"
#include "support/fakes.h"
#include "support/qt_widget_support.h"

namespace glossik::testing {

// Texts from UTF-8 literals, for comparing what the widgets show.
inline QStringList texts(std::initializer_list<const char*> utf8) {
    QStringList out;
    for (const char* t : utf8) out << QString::fromUtf8(t);
    return out;
}

// A fresh state with fakes behind every port and a plain widget as main window.
struct EditingUi {
    AppState state;
    FakeMessages messages;
    FakeTone tone;
    FakeRandom random;
    FakeShellView shell;
    NoExamPrompts prompts;
    ScriptedModalRunner modal;
    TextCodec codec;
    std::unique_ptr<QWidget> mainWindow = std::make_unique<QWidget>();
    UiContext ui{state, messages,        tone, random, shell, promptsOf(prompts), modal,
                 codec, mainWindow.get()};

    FakeCommandView view;

    EditingUi() { state.commands.attach(&view); }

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
