// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/editing/search_dialog.h"

#include <QVBoxLayout>

#include "editing/modify_card.h"
#include "ui/qt_editing_widgets.h"
#include "ui/qt_dialog_units.h"
#include "ui/qt_texts.h"

namespace glossik {

// Asks for a search text and hands it back as card bytes. runSearchDialog keeps the dialog on its
// stack while it runs; the Search button leads to search(), the one path shown here that accepts
// it. The text is read from the field only after that.
SearchDialog::SearchDialog(UiContext& ui, int promptText, std::string_view start, QWidget* parent)
    : QDialog(parent, titleBarFlags), ui_(ui) {
    setWindowTitle(tr("Search for..."));
    setFixedSize(dialogUnitsToPixels(*this, 186, 95));

    auto* prompt = new QLabel(translatedText(promptText), this);
    nameControl(*prompt, searchDialog::prompt);
    prompt->setWordWrap(true);
    // The field may start with more than it accepts from the keyboard; Search says so.
    field_ = namedField(*this, searchDialog::field, ui_.codec, searchTextLimit);
    cutPastesToFit(*field_, ui_.messages);
    prompt->setBuddy(field_);
    field_->setText(ui_.codec.toUnicode(start));
    // Selected, so that typing replaces the starting text at once.
    field_->selectAll();
    auto* searchButton = namedButton(*this, searchDialog::search, tr("&Search"));
    searchButton->setDefault(true);
    connect(searchButton, &QPushButton::clicked, this, &SearchDialog::search);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(prompt);
    layout->addWidget(field_);
    // The stretch takes the spare height of the fixed-size window, which keeps the button at the
    // bottom.
    layout->addStretch();
    layout->addWidget(searchButton, 0, Qt::AlignHCenter);
    field_->setFocus();
}

std::string SearchDialog::text() const {
    return fieldBytes(ui_.codec, *field_);
}

void SearchDialog::search() {
    // A refused text leaves the dialog open and returns the user to the field to change it.
    if (!acceptSearchText(fieldBytes(ui_.codec, *field_), ui_.messages)) {
        refocusField(*field_);
        return;
    }
    accept();
}

std::string runSearchDialog(UiContext& ui, QWidget* parent, int promptText,
                            std::string_view start) {
    SearchDialog dialog(ui, promptText, start, parent);
    if (ui.modal.run(dialog) != QDialog::Accepted) return std::string(start);
    return dialog.text();
}

}  // namespace glossik
