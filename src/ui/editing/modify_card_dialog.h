// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <cstdint>
#include <optional>

#include "editing/modify_card.h"
#include "ui/qt_control.h"
#include "ui/qt_modeless.h"
#include "ui/qt_ui_context.h"

namespace glossik {

// Control numbers of the modify window.
namespace modifyCardDialog {
constexpr Control ok{3, "ok"};
constexpr Control close{4, "close"};
constexpr Control searchId{1011, "searchId"};
constexpr Control searchQuestion{1009, "searchQuestion"};
constexpr Control searchAnswer{1010, "searchAnswer"};
constexpr Control deleteCard{1020, "deleteCard"};
constexpr Control question{1007, "question"};
constexpr Control answer{1006, "answer"};
constexpr Control lesson{1008, "lesson"};
constexpr Control info{1013, "info"};
constexpr Control cardId{1012, "cardId"};
constexpr Control level{1004, "level"};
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
    // Undo or Redo changed the cards: the fields show the card as it is now.
    void followUndo();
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
