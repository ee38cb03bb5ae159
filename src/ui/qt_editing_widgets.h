// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QString>
#include <functional>
#include <string>
#include <string_view>

#include "base/ports.h"
#include "ui/qt_control.h"
#include "ui/qt_text_codec.h"

namespace glossik {

// The OK and Cancel buttons of the dialogs that have them.
namespace standardButton {
constexpr Control ok{1, "ok"};
constexpr Control cancel{2, "cancel"};
}  // namespace standardButton

// Title bar with system menu and close box, as the editing dialogs have.
inline constexpr Qt::WindowFlags titleBarFlags =
    Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;

// A control's text as it is shown: its mnemonic marks taken out.
QString plainText(const QString& text);

// A push button named as its control.
QPushButton* namedButton(QWidget& parent, const Control& control, const QString& text);

struct OkCancelButtons {
    QPushButton* ok;
    QPushButton* cancel;
};
// The default button "OK" accepting and the button "Cancel" rejecting the dialog.
OkCancelButtons okCancelButtons(QDialog& dialog);
// An edit field named as its control; Qt refuses what the list's encoding cannot
// hold and anything beyond byteLimit bytes.
QLineEdit* namedField(QWidget& parent, const Control& control, const TextCodec& codec,
                      int byteLimit);

// Pasting more than the field's byte limit lets in (Ctrl+V, the context menu or
// the middle button) puts in as much as fits, cut after a whole character, and then
// calls `cut`, so that the window says what was lost; a text that fits pastes as
// usual. The limit is the field's ByteLimitValidator.
void cutPastesToFit(QLineEdit& field, std::function<void()> cut);
// The same for a window without a note line: an information box says it.
void cutPastesToFit(QLineEdit& field, Messages& messages);

// The field's text as card bytes. The field's validator lets only encodable text
// in, so nothing is lost here.
std::string fieldBytes(const TextCodec& codec, const QLineEdit& field);

// The line under a window's controls that says what an action did where its only
// other answer is a tone; empty until then.
inline constexpr Control noteLineControl{1090, "noteLine"};
QLabel* noteLine(QWidget& parent);

// A field that only shows: it looks read-only (the window's background, not a
// field's) and takes no Tab stop, though a click still selects its text to copy.
void showOnly(QLineEdit& field);

// Puts the focus back into the field with its whole text selected, after a warning.
void refocusField(QLineEdit& field);

}  // namespace glossik
