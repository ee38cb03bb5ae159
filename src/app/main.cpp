// SPDX-License-Identifier: GPL-3.0-or-later
#include <QCoreApplication>
#include <new>

#include "ui/exam/qt_exam_prompts.h"
#include "exam/random_source.h"
#include "history/history.h"
#include "session/app_state.h"
#include "ui/shell/main_window.h"
#include "ui/shell/start_up.h"
#include "ui/qt_application.h"
#include "ui/qt_messages.h"
#include "ui/qt_speech.h"
#include "ui/qt_texts.h"
#include "ui/qt_tone.h"

int main(int argc, char** argv) {
    using namespace glossik;
    describeProgram();
    // --help, --version and usage errors are answered before anything needs a display.
    const CommandLine commandLine = [&] {
        QCoreApplication reading(argc, argv);
        const Translations translations(QLocale::system());
        return readCommandLine(QCoreApplication::arguments());
    }();
    if (!commandLine.options) return commandLine.exitStatus;

    GlossikApplication app(argc, argv);
    // LANGUAGE, LC_ALL, LC_MESSAGES and LANG choose the language, as everywhere on the desktop.
    const Translations translations(QLocale::system());
    ExecModalRunner modal;
    QtMessages messages(modal);
    app.setMessages(&messages);
    try {
        QtTone tone;
        EntropyRandom random;
        AppState state;
        History history(historyFileFromEnvironment());
        state.answerLog = &history;
        TextCodec codec;
        MainWindow window(state, messages, tone, random,
                          QtExamPrompts::maker(modal, codec, messages), modal, codec);
        history.tellNotesTo(&window);
        QtSpeech speech;
        window.ui().speech = &speech;
        startProgram(window, state, *commandLine.options);
        quitWhenShownIfAsked(window);
        window.exec();
        // Only Quit ends the run; it has saved the preferences on its way.
        return 0;
    } catch (const std::bad_alloc&) {
        app.outOfMemory();
    }
}
