// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/editing/level_dialog.h"

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>

#include "editing/lesson_choice.h"
#include "ui/qt_editing_widgets.h"
#include "ui/qt_dialog_units.h"

namespace glossik {

// Asks for one level in a text field and leaves it to chooseLevel to judge what was typed. The
// constructor starts the field with a selected 0, so that typing replaces it at once. On OK,
// accept passes the text on as UTF-8 bytes and closes the dialog only if a level was chosen;
// otherwise the field gets the focus back. runLevelDialog keeps the dialog on the stack for as
// long as it runs modally.
LevelDialog::LevelDialog(UiContext& ui) : QDialog(ui.mainWindow, titleBarFlags), ui_(ui) {
    setWindowTitle(tr("Choose a level"));
    setFixedSize(dialogUnitsToPixels(*this, 184, 86));

    const auto [ok, cancel] = okCancelButtons(*this);
    auto* prompt = new QLabel(tr("Please choose a &level:"), this);
    // No length limit: the text is judged by OK alone; the check is on ASCII.
    level_ = new QLineEdit(QStringLiteral("0"), this);
    nameControl(*level_, levelDialog::level);
    prompt->setBuddy(level_);

    auto* layout = new QGridLayout(this);
    layout->addWidget(prompt, 0, 0);
    layout->addWidget(level_, 1, 0);
    layout->addWidget(ok, 0, 1);
    layout->addWidget(cancel, 1, 1);
    layout->setRowStretch(2, 1);
    setTabOrder(ok, cancel);
    setTabOrder(cancel, level_);
    level_->setFocus();
    level_->selectAll();
}

void LevelDialog::accept() {
    const QByteArray text = level_->text().toUtf8();
    // The view only points into text, so that array has to live until chooseLevel has returned.
    switch (chooseLevel(ui_.state.store, std::string_view(text.constData(), text.size()),
                        ui_.messages, ui_.state.commands)) {
        case LevelOutcome::chosen:
            QDialog::accept();
            return;
        case LevelOutcome::fieldRefused:
        case LevelOutcome::stayOpen:
            // The next level typed replaces the one refused or without cards.
            refocusField(*level_);
            return;
    }
}

void runLevelDialog(UiContext& ui) {
    LevelDialog dialog(ui);
    ui.modal.run(dialog);
}

}  // namespace glossik
