// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>
#include <QWidget>
#include <string>
#include <vector>

#include "ui/qt_ui_context.h"
#include "ui/qt_control.h"

class QLineEdit;
class QListWidget;

namespace glossik {

namespace specialCharacters {
constexpr Control row{1095, "characterRow"};
constexpr Control other{1096, "otherCharacters"};
constexpr Control picker{1097, "characterPicker"};
constexpr Control pickerList{1098, "characterList"};
}  // namespace specialCharacters

// The buttons of the open list's special characters under an answer field: a click,
// or Alt+1 to Alt+9 for the first nine, types the character into the field, which
// keeps the keyboard focus; "other..." (Alt+0) picks from more. Hidden when the list holds
// none or the preferences switch the row off.
class CharacterRow final : public QWidget {
    Q_OBJECT
public:
    CharacterRow(UiContext& ui, QLineEdit& field, QWidget* parent);
    // Takes the list's characters afresh.
    void refresh();
    // The characters on the buttons, in their order.
    QStringList characters() const;

private:
    void insert(const QString& character);
    void pickOther();

    UiContext& ui_;
    QLineEdit& field_;
    std::vector<std::string> listOwn_;
    std::vector<QWidget*> buttons_;
};

// The small window behind "other...": the characters in a grid, Enter or a double
// click takes one.
class CharacterPicker final : public QDialog {
    Q_OBJECT
public:
    CharacterPicker(const QStringList& characters, QWidget* parent);
    QString chosen() const;

private:
    QListWidget* list_;
};

}  // namespace glossik
