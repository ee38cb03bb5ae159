#pragma once

#include <QDialog>
#include <QLineEdit>

#include <string>

#include "editing/new_card.h"
#include "ui/qt_modeless.h"
#include "ui/qt_ui_context.h"

namespace glossik {

class CharacterRow;

// Control numbers of the new-card dialog.
namespace newCardDialog {
constexpr int enter = 1;
constexpr int close = 2;
constexpr int question = 1004;
constexpr int answer = 1005;
constexpr int info = 1007;
constexpr int lesson = 1008;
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
    QLineEdit* addField(int number, const QString& label, int y, int limit);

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
