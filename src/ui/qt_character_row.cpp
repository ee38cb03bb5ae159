// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/qt_character_row.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QShortcut>
#include <QToolButton>
#include <QVBoxLayout>

#include "editing/character_row.h"
#include "ui/qt_editing_widgets.h"

namespace glossik {
namespace {

// Offers a list's special characters as buttons and Alt+digit keys that type into one answer
// field. The constructor makes the keys once, while refresh() replaces the buttons whenever the
// list's characters are read again; both end in insert(). The characters are kept as encoded bytes
// in listOwn_ and converted to Unicode for display. pickOther() opens a CharacterPicker for the
// rest and puts its choice in by the same way, handing the focus back to the field.
QToolButton* rowButton(QWidget& parent, const QString& text) {
    auto* b = new QToolButton(&parent);
    b->setText(text);
    // The field keeps the focus: typing goes on where the character went in.
    b->setFocusPolicy(Qt::NoFocus);
    b->setAutoRaise(false);
    // Twelve fit beside each other under the field: a letter needs no more.
    b->setMaximumWidth(b->fontMetrics().height() * 3 / 2 + 4);
    return b;
}

}  // namespace

CharacterRow::CharacterRow(UiContext& ui, QLineEdit& field, QWidget* parent)
    : QWidget(parent), ui_(ui), field_(field) {
    nameControl(*this, specialCharacters::row);
    setAccessibleName(tr("Special characters"));
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(2);
    // The key code is counted up from Key_0, so digit 3 gives Alt+3. The shortcuts belong to the
    // field, but the row is the context of the connections, so they end with whichever goes first.
    for (int digit = 1; digit <= 9; ++digit) {
        // Only while the field has the focus, so other windows keep their keys.
        auto* key = new QShortcut(QKeySequence(Qt::ALT | static_cast<Qt::Key>(Qt::Key_0 + digit)),
                                  &field_);
        key->setContext(Qt::WidgetShortcut);
        connect(key, &QShortcut::activated, this, [this, digit] {
            // Looked up at the key press, not when the key is made, because refresh() may have
            // changed the characters since. With five characters Alt+7 does nothing.
            const QStringList shown = characters();
            if (digit <= shown.size()) insert(shown[digit - 1]);
        });
    }
    // The picker from the keyboard too: its button takes no focus.
    auto* pickKey = new QShortcut(QKeySequence(Qt::ALT | Qt::Key_0), &field_);
    pickKey->setContext(Qt::WidgetShortcut);
    // A hidden row offers no picker, so Alt+0 is ignored then.
    connect(pickKey, &QShortcut::activated, this, [this] {
        if (isVisible()) pickOther();
    });
    // Comes last because refresh() needs the layout set above.
    refresh();
}

void CharacterRow::refresh() {
    // Deleting a button also takes it out of the layout and drops its connections.
    for (QWidget* b : buttons_) delete b;
    buttons_.clear();
    // The whole list is kept, even past the buttons' limit, because pickOther() passes all of it
    // on.
    listOwn_ = listCharacters(ui_.state.store, ui_.codec.encoding());
    auto* layout = static_cast<QHBoxLayout*>(this->layout());
    const std::size_t shown = std::min(listOwn_.size(), characterRowLength);
    for (std::size_t i = 0; i < shown; ++i) {
        const QString c = ui_.codec.toUnicode(listOwn_[i]);
        QToolButton* b = rowButton(*this, c);
        b->setAccessibleName(c);
        // Indexes start at 0 and keys at 1: the first button names Alt+1, the ninth Alt+9, and
        // those after it have no key.
        if (i < 9)
            b->setToolTip(tr("Types %1 (Alt+%2)").arg(c).arg(i + 1));
        else
            b->setToolTip(tr("Types %1").arg(c));
        connect(b, &QToolButton::clicked, this, [this, c] { insert(c); });
        layout->addWidget(b);
        buttons_.push_back(b);
    }
    QToolButton* other = rowButton(*this, tr("other..."));
    // Lifts the narrow limit set by rowButton, which is meant for a single letter.
    other->setMaximumWidth(QWIDGETSIZE_MAX);
    nameControl(*other, specialCharacters::other);
    other->setToolTip(tr("Pick another character (Alt+0)"));
    connect(other, &QToolButton::clicked, this, &CharacterRow::pickOther);
    layout->addWidget(other);
    layout->addStretch();
    // Kept with the others so that the next refresh() deletes it too.
    buttons_.push_back(other);
    setVisible(ui_.state.settings.characterRow && shown > 0);
}

// Uses the same limit and order as refresh(), so entry digit - 1 is the button that names that
// key.
QStringList CharacterRow::characters() const {
    QStringList out;
    const std::size_t shown = std::min(listOwn_.size(), characterRowLength);
    for (std::size_t i = 0; i < shown; ++i) out << ui_.codec.toUnicode(listOwn_[i]);
    return out;
}

// QLineEdit::insert replaces a selection, otherwise it writes at the cursor.
void CharacterRow::insert(const QString& character) {
    // The field's validator refuses what would pass its limit.
    field_.insert(character);
    field_.setFocus();
}

void CharacterRow::pickOther() {
    QStringList offered;
    for (const std::string& c : pickerCharacters(listOwn_, ui_.codec.encoding()))
        offered << ui_.codec.toUnicode(c);
    CharacterPicker picker(offered, window());
    if (ui_.modal.run(picker) == QDialog::Accepted && !picker.chosen().isEmpty())
        insert(picker.chosen());
    // Also covers a cancelled picker, where insert() was not called.
    field_.setFocus();
}

CharacterPicker::CharacterPicker(const QStringList& characters, QWidget* parent)
    : QDialog(parent) {
    nameControl(*this, specialCharacters::picker);
    setWindowTitle(tr("Special Characters"));
    auto* layout = new QVBoxLayout(this);
    list_ = new QListWidget(this);
    nameControl(*list_, specialCharacters::pickerList);
    list_->setAccessibleName(tr("Characters"));
    list_->setViewMode(QListView::IconMode);
    list_->setFlow(QListView::LeftToRight);
    list_->setWrapping(true);
    list_->setResizeMode(QListView::Adjust);
    list_->setMovement(QListView::Static);
    list_->setUniformItemSizes(true);
    // Cells are measured on the dialog's own font, at twice its height, which leaves room for the
    // larger letters set below. At a height of 16 a cell is 32 pixels, and the list is at least
    // 520 by 256.
    const int cell = fontMetrics().height() * 2;
    list_->setGridSize(QSize(cell, cell));
    QFont large = list_->font();
    large.setPointSizeF(large.pointSizeF() * 1.3);
    list_->setFont(large);
    list_->addItems(characters);
    // Starts on the first character, so Enter has something to take and the arrow keys have a
    // place to start.
    if (list_->count() > 0) list_->setCurrentRow(0);
    list_->setMinimumSize(cell * 16 + 8, cell * 8);
    layout->addWidget(list_);
    const OkCancelButtons buttons = okCancelButtons(*this);
    auto* row = new QHBoxLayout;
    row->addStretch();
    row->addWidget(buttons.ok);
    row->addWidget(buttons.cancel);
    layout->addLayout(row);
    connect(list_, &QListWidget::itemActivated, this, &QDialog::accept);
    list_->setFocus();
}

// Empty when no item is current, as in an empty list; pickOther() then inserts nothing.
QString CharacterPicker::chosen() const {
    const QListWidgetItem* item = list_->currentItem();
    return item ? item->text() : QString();
}

}  // namespace glossik
