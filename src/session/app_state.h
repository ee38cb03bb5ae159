// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <string>
#include <vector>

#include "files/file_writer.h"
#include "history/answer_log.h"
#include "session/settings.h"
#include "session/window_places.h"
#include "session/dialog_registry.h"
#include "session/commands.h"
#include "store/card_store.h"

namespace glossik {

// The three cards picked last by the random examinations, shared by both of them.
struct RecentPicks {
    std::array<const Card*, 3> cards{};
    int writePosition = 0;
};

// Everything the program keeps for its whole run. Tests make a fresh one per case.
struct AppState {
    CardStore store;
    Settings settings;
    // The list file the open list is saved to; "UNTITLED" while no list file backs it.
    std::string currentFileName = "UNTITLED";
    // The file an imported list was read from; Save proposes its name with ".glk".
    std::string importedFileName;
    // Where the preferences were looked for at start-up and are written back at Quit.
    std::string prefsFile = "prefs";
    // The folder of the file chosen last in an open or save dialog, where the next
    // one starts; kept across runs beside the preferences.
    std::string lastFolder;
    bool lastFolderChanged = false;
    // The lists opened last, newest first; kept beside the preferences.
    std::vector<std::string> recentLists;
    // Where the main window, the overview and each examination stood last; kept
    // beside the preferences.
    WindowPlaces windowPlaces;
    // The open list's file as it was read or last saved; Save asks before it
    // overwrites a file that another program changed since.
    FileIdentity currentFileIdentity;
    DialogRegistry dialogs;
    RecentPicks recentPicks;
    // Where judged answers are kept, if anywhere.
    AnswerLog* answerLog = nullptr;
    CommandState commands;
};

// The name the open list's settings beside the preferences are kept by: its file, or
// for an imported list not saved yet the file it was read from.
inline const std::string& listSettingsKey(const AppState& state) {
    return state.currentFileName == "UNTITLED" && !state.importedFileName.empty()
               ? state.importedFileName
               : state.currentFileName;
}

}  // namespace glossik
