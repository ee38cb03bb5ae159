#pragma once

#include <QDialog>

#include "editing/preferences.h"
#include "ui/qt_ui_context.h"

class QCheckBox;
class QLineEdit;
class QRadioButton;

namespace glossik {

// Control numbers of the preferences dialog.
namespace prefs {
constexpr int dialog = 137;
constexpr int ok = 1;
constexpr int cancel = 2;
constexpr int defaultValues = 1009;
constexpr int maxLevel = 1012;
constexpr int showInfo = 1030;
constexpr int exactOrder = 1031;
constexpr int allMeanings = 1032;
constexpr int anyMeaning = 1033;
constexpr int typoRetry = 1034;
constexpr int characterRow = 1035;
constexpr int speakAloud = 1036;
}  // namespace prefs

// Dialog 137: MAXLEVEL, the additional information and the answer mode. It works
// on the settings in the AppState, so an open examination judges its next answer
// by what OK applied.
class PreferencesDialog final : public QDialog {
    Q_OBJECT
public:
    PreferencesDialog(Settings& settings, Messages& messages, QWidget* parent = nullptr);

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
    QRadioButton* exactOrder_;
    QRadioButton* allMeanings_;
    QRadioButton* anyMeaning_;
};

// Runs the modal preferences dialog.
void runPreferencesDialog(UiContext& ui);

}  // namespace glossik
