#pragma once

#include <QDialog>
#include <QLabel>
#include <QLineEdit>

#include "editing/modify_card.h"
#include "ui/qt_ui_context.h"

namespace glossik {

// "Change that card": finds a card by number, question or answer, changes or
// deletes it. Modeless; deletes itself when closed.
class ModifyCardDialog final : public QDialog, public NoteView {
    Q_OBJECT

public:
    explicit ModifyCardDialog(UiContext& ui);
    void done(int result) override;
    void showNote(std::string_view text) override;

private:
    void readFields();
    void showFields();
    void searchQuestion();
    void searchAnswer();
    void searchId();
    void ok();
    void deleteCard();

    UiContext ui_;
    ModifyCard logic_;
    QLineEdit* question_ = nullptr;
    QLineEdit* answer_ = nullptr;
    QLineEdit* lesson_ = nullptr;
    QLineEdit* info_ = nullptr;
    QLineEdit* id_ = nullptr;
    QLineEdit* level_ = nullptr;
    QLabel* note_ = nullptr;
    bool closed_ = false;
};

// Opens the modeless modify-card dialog.
void openModifyCardDialog(UiContext& ui);

}  // namespace glossik
