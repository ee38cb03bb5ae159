// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>

#include "editing/preferences.h"
#include "ui/qt_control.h"
#include "ui/qt_ui_context.h"

class QCheckBox;
class QLineEdit;
class QRadioButton;

namespace glossik {

// Control numbers of the preferences dialog.
namespace prefs {
constexpr Control dialog{137, "preferencesDialog"};
constexpr Control ok{1, "ok"};
constexpr Control cancel{2, "cancel"};
constexpr Control defaultValues{1009, "defaultValues"};
constexpr Control maxLevel{1012, "maxLevel"};
constexpr Control showInfo{1030, "showInfo"};
constexpr Control exactOrder{1031, "exactOrder"};
constexpr Control allMeanings{1032, "allMeanings"};
constexpr Control anyMeaning{1033, "anyMeaning"};
constexpr Control typoRetry{1034, "typoRetry"};
constexpr Control characterRow{1035, "characterRow"};
constexpr Control speakAloud{1036, "speakAloud"};
constexpr Control examOnOpen{1037, "examOnOpen"};
}  // namespace prefs

// Dialog 137: MAXLEVEL, the additional information and the answer mode. It works
// on the settings in the AppState, so an open examination judges its next answer
// by what OK applied.
class PreferencesDialog final : public QDialog {
    Q_OBJECT
public:
    PreferencesDialog(Settings& settings, Messages& messages, QWidget* parent = nullptr);

protected:
    // The answer modes are one Tab stop, at the mode that is chosen.
    bool focusNextPrevChild(bool next) override;

private:
    void showControls(const PreferenceControls& controls);
    PreferenceControls shown() const;
    void defaultValues();
    void ok();

    Settings& settings_;
    Messages& messages_;
    QLineEdit* maxLevel_;
    QCheckBox* showInfo_;
    QCheckBox* typoRetry_;
    QCheckBox* characterRow_;
    QCheckBox* speakAloud_;
    QCheckBox* examOnOpen_;
    QRadioButton* exactOrder_;
    QRadioButton* allMeanings_;
    QRadioButton* anyMeaning_;
};

// Runs the modal preferences dialog.
void runPreferencesDialog(UiContext& ui);

}  // namespace glossik
