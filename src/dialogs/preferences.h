#pragma once

#include <string>

#include "dialogs/settings.h"

namespace glossik {

// Reads "prefs" from the current folder once at start-up.
void loadPreferences(Settings& settings, const std::string& path = "prefs");
// Writes it when prefsChanged is set; failures are not reported.
void savePreferences(const Settings& settings, const std::string& path = "prefs");

}  // namespace glossik
