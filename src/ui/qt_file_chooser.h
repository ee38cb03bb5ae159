// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>

#include "shell/list_commands.h"
#include "ui/qt_modal_runner.h"

namespace glossik {

// The open and save dialogs, built here (not the platform's own) so that they run
// through the modal seam. Paths may have any length.
class QtFileChooser final : public FileChooser {
public:
    QtFileChooser(ModalRunner& modal, QWidget* parent) : modal_(modal), parent_(parent) {}
    FileChoice chooseToOpen(const FileRequest& request) override;
    FileChoice chooseToSave(const FileRequest& request) override;

private:
    FileChoice choose(const FileRequest& request, bool save);

    ModalRunner& modal_;
    QWidget* parent_;
};

}  // namespace glossik
