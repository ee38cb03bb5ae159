// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "session/settings.h"
#include "base/ports.h"

namespace glossik {

// Reads "prefs" from the current folder once at start-up.
void loadPreferences(Settings& settings, const std::string& path = "prefs");
// The folder the open and save dialogs start in lives beside the preferences, in
// "<prefs>.folder" (its one line the path): the preferences' one line has no room.
std::string lastFolderFile(const std::string& prefsPath);
// Empty when there is none, or it is no regular file.
std::string loadLastFolder(const std::string& prefsPath);
bool saveLastFolder(const std::string& prefsPath, const std::string& folder);
// The settings the preferences' one line has no room for live beside it, in
// "<prefs>.options": a line for each, its name and values after TABs. Names it does
// not know are left out; a missing file leaves the defaults.
std::string optionsFile(const std::string& prefsPath);
void loadOptions(Settings& settings, const std::string& prefsPath);
void parseOptions(std::string_view bytes, Settings& settings);
std::string formatOptions(const Settings& settings);
// The voices' languages chosen for the list of that file; both empty forget it.
void chooseListLanguages(Settings& settings, const std::string& listFile,
                         const ListLanguages& languages);
// A list saved under a new name takes its languages along.
void moveListLanguages(Settings& settings, const std::string& from, const std::string& to);
// Writes them when prefsChanged is set, as savePreferences does the preferences.
bool saveOptions(const Settings& settings, const std::string& prefsPath);
// Writes it when prefsChanged is set, creating its folder when missing; false when
// the file could not be written.
bool savePreferences(const Settings& settings, const std::string& path = "prefs");

// The smallest MAXLEVEL: below it a right answer would count a card as known at
// once, and Keep It would set its level back below the level it had.
inline constexpr std::int32_t lowestMaxLevel = 1;

// Applies the bytes of a preferences file to the settings, as loadPreferences does
// with the file's contents; a MAXLEVEL below the lowest is read as the lowest.
void parsePreferences(std::string_view bytes, Settings& settings);
// The line savePreferences writes, CR LF included.
std::string formatPreferences(const Settings& settings);

// The radio button of the answer mode that is chosen; none when none is.
enum class AnswerMode { none, exactOrder, allMeanings, anyMeaning };

// What the preferences dialog's controls show.
struct PreferenceControls {
    std::string maxLevelText;
    bool showInfoChecked = false;
    AnswerMode answerMode = AnswerMode::none;
    bool typoRetryChecked = false;
    bool characterRowChecked = true;
    bool speakAloudChecked = false;
    bool examOnOpenChecked = true;
    bool operator==(const PreferenceControls&) const = default;
};

// The current settings as the controls show them; sets prefsChanged.
PreferenceControls refreshPreferenceControls(Settings& settings);
// "Default Values": the three answer settings take their defaults at once, the
// edit field shows 5 and MAXLEVEL waits for OK, as the three check boxes of typing
// and speaking do.
PreferenceControls defaultPreferenceValues(Settings& settings);
// OK: validates the MAXLEVEL field (one warning and false when it fails, nothing
// applied) and applies the controls to the settings.
bool applyPreferenceControls(Settings& settings, const PreferenceControls& controls,
                             Messages& messages);

}  // namespace glossik
