#pragma once

#include <cstdint>
#include <optional>

#include <QDialog>
#include <QLabel>
#include <QLineEdit>

#include "editing/modify_card.h"
#include "ui/qt_modeless.h"
#include "ui/qt_ui_context.h"

namespace glossik {

// Control numbers of the modify window.
namespace modifyCardDialog {
constexpr int ok = 3;
constexpr int close = 4;
constexpr int searchId = 1011;
constexpr int searchQuestion = 1009;
constexpr int searchAnswer = 1010;
constexpr int deleteCard = 1020;
constexpr int question = 1007;
constexpr int answer = 1006;
constexpr int lesson = 1008;
constexpr int info = 1013;
constexpr int cardId = 1012;
constexpr int level = 1004;
}  // namespace modifyCardDialog

// "Change that card": finds a card by number, question or answer, changes or
// deletes it. Modeless; deletes itself when closed.
class ModifyCardDialog final : public ModelessDialog, public NoteView {
    Q_OBJECT

public:
    explicit ModifyCardDialog(UiContext& ui);
    void showNote(const Text& text) override;
    // Shows the card of that number, as Search ID would.
    void showCard(std::int32_t cardId);
    // The list was closed or replaced: the old list's card leaves the fields.
    void followStore();
    // "Close", Escape and the close box: changes not taken over are asked about.
    void reject() override;

private:
    void closing() override;
    void readFields();
    void showFields();
    void searchQuestion();
    void searchAnswer();
    void searchId();
    void ok();
    void deleteCard();
    QLineEdit* fieldOf(ModifyCard::Field field) const;
    // Typed into since the fields were last shown or taken over.
    bool edited() const;
    void takenOver();

    UiContext ui_;
    ModifyCard logic_;
    QLineEdit* question_ = nullptr;
    QLineEdit* answer_ = nullptr;
    QLineEdit* lesson_ = nullptr;
    QLineEdit* info_ = nullptr;
    QLineEdit* id_ = nullptr;
    QLineEdit* level_ = nullptr;
    QLabel* note_ = nullptr;
};

// Opens the modeless modify-card dialog, or brings the open one forward; with a
// card number, showing that card.
void openModifyCardDialog(UiContext& ui, std::optional<std::int32_t> cardId = std::nullopt);

}  // namespace glossik
