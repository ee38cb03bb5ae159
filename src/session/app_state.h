#pragma once

#include <array>
#include <string>

#include "session/settings.h"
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
    std::string currentFileName = "UNTITLED";
    DialogRegistry dialogs;
    RecentPicks recentPicks;
    bool knownWordsJudging = false;
    CommandState commands;
};

}  // namespace glossik
