// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>
#include <QLineEdit>
#include <string>

#include "editing/new_card.h"
#include "ui/qt_control.h"
#include "ui/qt_modeless.h"
#include "ui/qt_ui_context.h"

namespace glossik {

class CharacterRow;

// Control numbers of the new-card dialog.
namespace newCardDialog {
constexpr Control enter{1, "enter"};
constexpr Control close{2, "close"};
constexpr Control question{1004, "question"};
constexpr Control answer{1005, "answer"};
constexpr Control info{1007, "info"};
constexpr Control lesson{1008, "lesson"};
}  // namespace newCardDialog

// The modeless window in which new cards are typed one after another.
class NewCardDialog final : public ModelessDialog {
    Q_OBJECT
public:
    explicit NewCardDialog(UiContext& ui);

    // "Close", Escape and the close box: a card typed but not entered is asked about.
    void reject() override;

private:
    // The fields in the list's encoding; the validators let through only what it holds.
    struct Typed {
        std::string question, answer, lesson, info;
        NewCardTexts texts() const { return {question, answer, lesson, info}; }
    };

    // As the window goes: the commands come back.
    void closing() override;

    void enterThisWord();
    Typed typed() const;
    // Typing goes on in the field that is still missing.
    void focusMissingField(const Typed& typed);
    QLineEdit* addField(const Control& control, const QString& label, int y, int limit);

    UiContext& ui_;
    QLineEdit* question_ = nullptr;
    QLineEdit* answer_ = nullptr;
    QLineEdit* info_ = nullptr;
    QLineEdit* lesson_ = nullptr;
    CharacterRow* row_ = nullptr;
};

// Opens the dialog beside the main window, or brings the open one to the front.
void openNewCardDialog(UiContext& ui);

}  // namespace glossik
