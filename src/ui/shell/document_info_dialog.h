// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>

#include "files/list_file.h"
#include "shell/list_commands.h"
#include "ui/qt_control.h"
#include "ui/qt_modal_runner.h"

namespace glossik {

// Control numbers of the document information.
namespace documentInfoDialog {
constexpr Control ok{1, "ok"};
constexpr Control fileName{1012, "fileName"};
constexpr Control version{1014, "version"};
constexpr Control cardCount{1015, "cardCount"};
constexpr Control knownCount{1013, "knownCount"};
}  // namespace documentInfoDialog

// What an open or a save reported: file name, version and the two counts.
class DocumentInfoDialog final : public QDialog {
    Q_OBJECT
public:
    DocumentInfoDialog(const FileResult& result, QWidget* parent = nullptr);
};

class QtDocumentInfo final : public DocumentInfo {
public:
    QtDocumentInfo(ModalRunner& modal, QWidget* parent) : modal_(modal), parent_(parent) {}
    void showDocumentInfo(const FileResult& result) override;

private:
    ModalRunner& modal_;
    QWidget* parent_;
};

}  // namespace glossik
