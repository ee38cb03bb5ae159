// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/shell/start_up.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QStandardPaths>
#include <QTimer>
#include <cstdio>

#include "editing/preferences.h"
#include "editing/prefs_location.h"
#include "shell/recent_lists.h"
#include "ui/qt_window_place.h"

namespace glossik {
namespace {

// The command line's texts are one translation context of their own.
struct CommandLineTexts {
    Q_DECLARE_TR_FUNCTIONS(glossik::CommandLine)
};

// Makes the path absolute against the current folder, so it still names the same file if that
// folder changes later. Started in /tmp, "lists/a" becomes "/tmp/lists/a". The bytes are in the
// encoding that the system's file functions expect.
std::string localPath(const QString& path) {
    const QByteArray bytes = QFile::encodeName(QFileInfo(path).absoluteFilePath());
    return std::string(bytes.constData(), static_cast<std::size_t>(bytes.size()));
}

void print(std::FILE* stream, const QString& text) {
    std::fputs(text.toLocal8Bit().constData(), stream);
}

}  // namespace

// Has to run before the other two functions: readCommandLine prints the name and version set here,
// and the configuration folder that startProgram asks for is built from the application name.
void describeProgram() {
    QCoreApplication::setApplicationName(QStringLiteral("glossik"));
    QCoreApplication::setApplicationVersion(QStringLiteral(GLOSSIK_VERSION));
    QGuiApplication::setDesktopFileName(QStringLiteral(GLOSSIK_APP_ID));
}

CommandLine readCommandLine(const QStringList& arguments) {
    QCommandLineParser parser;
    parser.setApplicationDescription(CommandLineTexts::tr("Glossik, a vocabulary trainer."));
    const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")},
                                  CommandLineTexts::tr("Print this help and exit."));
    const QCommandLineOption version({QStringLiteral("v"), QStringLiteral("version")},
                                     CommandLineTexts::tr("Print the version and exit."));
    const QCommandLineOption prefs(
        QStringLiteral("prefs"),
        CommandLineTexts::tr("Read the preferences from <file> and write them back there at Quit."),
        CommandLineTexts::tr("file"));
    parser.addOptions({help, version, prefs});
    parser.addPositionalArgument(
        CommandLineTexts::tr("file"),
        CommandLineTexts::tr("A list to open at start, as File > Open List opens it."),
        CommandLineTexts::tr("[file]"));

    QString error;
    // parse only reports, whereas process would print and end the program itself. Errors are
    // tested before help and version, so "--help" with two lists still ends with code 2.
    if (!parser.parse(arguments))
        error = parser.errorText();
    else if (parser.positionalArguments().size() > 1)
        error = CommandLineTexts::tr("Only one list can be opened at start.");
    if (!error.isEmpty()) {
        print(stderr, QCoreApplication::applicationName() + QStringLiteral(": ") + error +
                          QStringLiteral("\n\n") + parser.helpText());
        // No options means that the program should end with the code beside it: 2 for a wrong
        // command line, 0 after help or version.
        return {std::nullopt, 2};
    }
    if (parser.isSet(help)) {
        print(stdout, parser.helpText());
        return {std::nullopt, 0};
    }
    if (parser.isSet(version)) {
        print(stdout, QCoreApplication::applicationName() + QLatin1Char(' ') +
                          QCoreApplication::applicationVersion() + QLatin1Char('\n'));
        return {std::nullopt, 0};
    }
    StartOptions options;
    if (!parser.positionalArguments().isEmpty())
        options.listFile = localPath(parser.positionalArguments().front());
    if (parser.isSet(prefs)) options.prefsFile = localPath(parser.value(prefs));
    return {options, 0};
}

// The preferences file is settled first because every load below reads from it, and the window
// places must be in the state before restoreWindowPlace looks up "main".
void startProgram(MainWindow& window, AppState& state, const StartOptions& options) {
    const QByteArray config =
        QFile::encodeName(QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation));
    state.prefsFile = findPreferencesFile(
        options.prefsFile, std::string(config.constData(), static_cast<std::size_t>(config.size())));
    loadPreferences(state.settings, state.prefsFile);
    loadOptions(state.settings, state.prefsFile);
    state.lastFolder = loadLastFolder(state.prefsFile);
    state.recentLists = loadRecentLists(state.prefsFile);
    state.windowPlaces = loadWindowPlaces(state.prefsFile);
    restoreWindowPlace(window, state, "main");
    if (options.listFile.empty()) return;
    // Opening shows boxes and may start an examination: that waits for the window.
    QTimer::singleShot(0, &window,
                       [&window, file = options.listFile] { window.commands().openList(file); });
}

}  // namespace glossik
