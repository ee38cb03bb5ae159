#include <new>

#include "editing/preferences.h"
#include "ui/exam/qt_exam_prompts.h"
#include "exam/random_source.h"
#include "session/app_state.h"
#include "ui/shell/main_window.h"
#include "ui/qt_application.h"
#include "ui/qt_messages.h"
#include "ui/qt_tone.h"

int main(int argc, char** argv) {
    using namespace glossik;
    GlossikApplication app(argc, argv);
    app.setApplicationName(QStringLiteral("Glossik"));
    ExecModalRunner modal;
    QtMessages messages(modal);
    app.setMessages(&messages);
    try {
        QtTone tone;
        EntropyRandom random;
        AppState state;
        TextCodec codec;
        MainWindow window(state, messages, tone, random,
                          QtExamPrompts::maker(modal, codec, messages), modal, codec);
        loadPreferences(state.settings);
        window.exec();
        // Only Quit ends the run; it has saved the preferences on its way.
        return 0;
    } catch (const std::bad_alloc&) {
        app.outOfMemory();
    }
}
