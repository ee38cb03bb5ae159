// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/qt_file_chooser.h"
#include "ui/qt_texts.h"

#include <QFile>
#include <QFileDialog>
#include <QStringList>

namespace glossik {
namespace {

// Asks the user for a file to open or save and returns its path as bytes in a FileChoice. Both
// public methods go through choose(), which sets up one QFileDialog from the request and runs it
// through the modal runner. Request strings are read as UTF-8, while titles and filter labels are
// translated first.
QString qs(const std::string& s) {
    return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size()));
}

}  // namespace

FileChoice QtFileChooser::chooseToOpen(const FileRequest& request) {
    return choose(request, false);
}

FileChoice QtFileChooser::chooseToSave(const FileRequest& request) {
    return choose(request, true);
}

FileChoice QtFileChooser::choose(const FileRequest& request, bool save) {
    // The desktop's own dialog (native or portal); the widget tests ask for Qt's
    // through Qt::AA_DontUseNativeDialogs.
    QFileDialog dialog(parent_, translatedText(request.title));
    dialog.setOption(QFileDialog::ReadOnly, false);
    // The label already names its pattern; the real pattern follows it hidden.
    dialog.setOption(QFileDialog::HideNameFilterDetails);
    dialog.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    // AnyFile accepts a name that does not exist, when opening too, so a chosen path may lead to
    // no file.
    dialog.setFileMode(QFileDialog::AnyFile);
    // An existing file's path comes back without a question, so asking before overwriting is left
    // to the caller.
    if (save) dialog.setOption(QFileDialog::DontConfirmOverwrite);
    // A label "Lists" with the pattern "*.x" becomes "Lists (*.x)", the form from which Qt takes
    // the pattern in brackets.
    QStringList filters;
    for (const auto& f : request.filters)
        filters << translatedText(f.label) + QStringLiteral(" (") + qs(f.pattern) +
                       QLatin1Char(')');
    dialog.setNameFilters(filters);
    if (!filters.isEmpty()) dialog.selectNameFilter(filters.front());
    dialog.setDefaultSuffix(qs(request.defaultExtension));
    if (!request.startFolder.empty()) dialog.setDirectory(qs(request.startFolder));
    // Only the untitled name is shown translated; any other name is a real one and must stay as it
    // is.
    if (request.initialName == untitledListText.source)
        dialog.selectFile(translatedText(Text(untitledListText)));
    else if (!request.initialName.empty())
        dialog.selectFile(qs(request.initialName));

    if (modal_.run(dialog) != QDialog::Accepted) return {FileChoice::Outcome::cancelled, {}};
    const QStringList chosen = dialog.selectedFiles();
    // Accepted without a path counts as failed, so that it is not taken for the user's own
    // cancelling.
    if (chosen.isEmpty() || chosen.front().isEmpty()) return {FileChoice::Outcome::failed, {}};
    const QByteArray path = QFile::encodeName(chosen.front());
    return {FileChoice::Outcome::chosen,
            std::string(path.constData(), static_cast<std::size_t>(path.size()))};
}

}  // namespace glossik
