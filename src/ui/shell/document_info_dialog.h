#pragma once

#include <QDialog>

#include "files/list_file.h"
#include "shell/list_commands.h"
#include "ui/qt_modal_runner.h"

namespace glossik {

// Control numbers of the document information.
namespace documentInfoDialog {
constexpr int ok = 1;
constexpr int fileName = 1012;
constexpr int version = 1014;
constexpr int cardCount = 1015;
constexpr int knownCount = 1013;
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
