// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QStringList>
#include <optional>
#include <string>

#include "session/app_state.h"
#include "ui/shell/main_window.h"

namespace glossik {

// What the command line asks for at start.
struct StartOptions {
    std::string listFile;   // opened as Open List opens it; empty: none
    std::string prefsFile;  // --prefs; empty: looked for
};

// Options to start with, or the exit status after --help, --version or a usage
// error, which are printed here (the error and the usage to stderr).
struct CommandLine {
    std::optional<StartOptions> options;
    int exitStatus = 0;
};

// Name, version and application id of the program; needed before the command line
// is read and before the settings are looked for.
void describeProgram();

// The arguments with the program's name first. Needs a QCoreApplication, not a display.
CommandLine readCommandLine(const QStringList& arguments);

// Reads the preferences from where they live, then opens the list of the command
// line once the window's event loop runs.
void startProgram(MainWindow& window, AppState& state, const StartOptions& options);

}  // namespace glossik
