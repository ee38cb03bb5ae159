// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/shell/document_info_dialog.h"

#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <algorithm>

#include "ui/qt_dialog_units.h"
#include "ui/qt_editing_widgets.h"

namespace glossik {

// Builds a fixed dialog from a table of rows, each with a label, its place and the finished text
// of its field. The values are turned into text while the dialog is constructed, so it keeps no
// reference to the FileResult. QtDocumentInfo makes a new dialog for each report and hands it to
// the modal runner.
DocumentInfoDialog::DocumentInfoDialog(const FileResult& result, QWidget* parent)
    : QDialog(parent) {
    setWindowTitle(tr("Document - Information"));
    setFixedSize(dialogUnitsToPixels(*this, 270, 121));

    auto* ok = new QPushButton(tr("&OK"), this);
    nameControl(*ok, documentInfoDialog::ok);
    ok->setDefault(true);
    // The button ends at 7 + 14 = 21 units, just above the first field at 22, which reaches under
    // it.
    placeInDialogUnits(*ok, 213, 7, 50, 14);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);

    const QByteArray name(result.fileName.data(), static_cast<qsizetype>(result.fileName.size()));
    struct Row {
        const char* label;
        int labelY, labelWidth, labelHeight;
        Control control;
        int fieldY;
        QString value;
    };
    // QT_TR_NOOP only marks the labels for translation; tr() in the loop looks them up.
    const Row rows[] = {
        {QT_TR_NOOP("&Filename"), 24, 50, 11, documentInfoDialog::fileName, 22, QFile::decodeName(name)},
        {QT_TR_NOOP("&Version"), 44, 24, 8, documentInfoDialog::version, 42,
         QString::fromLatin1(result.versionText.c_str())},
        {QT_TR_NOOP("&Number of cards"), 63, 53, 8, documentInfoDialog::cardCount, 62,
         QLocale().toString(result.cardCount)},
        {QT_TR_NOOP("&Known cards"), 84, 42, 8, documentInfoDialog::knownCount, 82,
         QLocale().toString(result.knownCount)},
    };
    for (const Row& r : rows) {
        auto* label = new QLabel(tr(r.label), this);
        placeInDialogUnits(*label, 13, r.labelY, r.labelWidth, r.labelHeight);
        // A wider font than the layout's may run on towards the field, never clipped.
        label->resize(std::max(label->width(), label->sizeHint().width()), label->height());
        auto* field = new QLineEdit(r.value, this);
        nameControl(*field, r.control);
        showOnly(*field);
        // Setting the text leaves the cursor at its end, and a long file name would show only its
        // tail.
        field->setCursorPosition(0);
        placeInDialogUnits(*field, 76, r.fieldY, 147, 14);
        // The label's mnemonic moves the focus to its field only through the buddy.
        label->setBuddy(field);
    }
    // Enter or the space bar closes the box at once.
    ok->setFocus();
}

void QtDocumentInfo::showDocumentInfo(const FileResult& result) {
    DocumentInfoDialog dialog(result, parent_);
    modal_.run(dialog);
}

}  // namespace glossik
