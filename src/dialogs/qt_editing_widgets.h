#pragma once

#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QString>
#include <string>
#include <string_view>

#include "shell/qt_text_codec.h"

namespace glossik {

// The 8-point sans-serif font of the editing dialogs' layouts.
void useDialogFont(QDialog& dialog);

// A push button with its control number as objectName.
QPushButton* numberedButton(QWidget& parent, int number, const char* text);
// An edit field with its control number; Qt refuses what the list's encoding cannot
// hold and anything beyond byteLimit bytes.
QLineEdit* numberedField(QWidget& parent, int number, const TextCodec& codec, int byteLimit);

// The field's text as card bytes. The field's validator lets only encodable text
// in, so nothing is lost here.
std::string fieldBytes(const TextCodec& codec, const QLineEdit& field);

// Puts the focus back into the field with its whole text selected, after a warning.
void refocusField(QLineEdit& field);

}  // namespace glossik
