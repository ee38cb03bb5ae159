/*
 * Builds and handles the small controls that the dialogs share. A control's number becomes its
 * object name, by which it can be found. Text fields are limited in encoded bytes when made and
 * read back as bytes by fieldBytes, which should get the same codec.
 */
#include "ui/qt_editing_widgets.h"
#include <QCoreApplication>

#include <QPalette>

namespace glossik {

// Gives a label's text as it appears on screen, without mnemonic marks: "&Save && Exit" becomes
// "Save & Exit". A single mark at the very end is dropped.
QString plainText(const QString& text) {
    QString shown;
    shown.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == QLatin1Char('&') && ++i == text.size()) break;  // "&&" shows one
        shown += text[i];
    }
    return shown;
}

QPushButton* numberedButton(QWidget& parent, int number, const QString& text) {
    auto* b = new QPushButton(text, &parent);
    b->setObjectName(QString::number(number));
    return b;
}

OkCancelButtons okCancelButtons(QDialog& dialog) {
    auto* ok =
        numberedButton(dialog, standardButton::ok, QCoreApplication::translate("Buttons", "&OK"));
    ok->setDefault(true);
    QObject::connect(ok, &QPushButton::clicked, &dialog, &QDialog::accept);
    auto* cancel = numberedButton(dialog, standardButton::cancel,
                                  QCoreApplication::translate("Buttons", "&Cancel"));
    // Keeps Enter on OK even while Cancel has the focus.
    cancel->setAutoDefault(false);
    QObject::connect(cancel, &QPushButton::clicked, &dialog, &QDialog::reject);
    return {ok, cancel};
}

QLineEdit* numberedField(QWidget& parent, int number, const TextCodec& codec, int byteLimit) {
    auto* field = new QLineEdit(&parent);
    field->setObjectName(QString::number(number));
    // The validator restrains typing only; a text put in with setText may be longer.
    field->setValidator(new ByteLimitValidator(codec, byteLimit, field));
    return field;
}

std::string fieldBytes(const TextCodec& codec, const QLineEdit& field) {
    // A text the codec cannot encode reads as an empty string, just like an empty field.
    return codec.fromUnicode(field.text()).value_or(std::string());
}

QLabel* noteLine(QWidget& parent) {
    auto* note = new QLabel(&parent);
    note->setObjectName(QString::number(noteLineNumber));
    note->setWordWrap(true);
    // Room for the line from the start, so the window does not jump when it appears.
    note->setMinimumHeight(note->fontMetrics().lineSpacing());
    return note;
}

void showOnly(QLineEdit& field) {
    field.setReadOnly(true);
    // Tab passes the field by, yet a click still lets the user select and copy its text.
    field.setFocusPolicy(Qt::ClickFocus);
    QPalette palette = field.palette();
    // Painting the field in the window's colour marks it as not editable.
    palette.setColor(QPalette::Base, palette.color(QPalette::Window));
    field.setPalette(palette);
}

void refocusField(QLineEdit& field) {
    field.setFocus(Qt::OtherFocusReason);
    field.selectAll();
}

}  // namespace glossik
