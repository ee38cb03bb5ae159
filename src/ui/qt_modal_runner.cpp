// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/qt_modal_runner.h"

#include <QApplication>
#include <QPointer>
#include <QWindow>

namespace glossik {

int ModalRunner::run(QDialog& dialog) {
    QPointer<QWidget> typing = QApplication::focusWidget();
    QPointer<QWidget> window = QApplication::activeWindow();
    // A box that follows another at once finds no window active: the window
    // manager has not yet given the keyboard back to where the last box sent it.
    if (typing == nullptr && window == nullptr && handingBack_ != nullptr &&
        handingBack_->isVisible()) {
        typing = handingBack_;
        window = typing->window();
    }
    // A box without an owner would leave the window manager to pick whom to activate
    // after it, often the main window behind.
    if (window != nullptr && window != &dialog && dialog.parentWidget() == nullptr) {
        dialog.winId();
        if (QWindow* handle = dialog.windowHandle()) handle->setTransientParent(window->windowHandle());
    }
    const int result = exec(dialog);
    handingBack_ = nullptr;
    if (typing != nullptr && typing->isVisible() && typing->isEnabled()) {
        typing->window()->activateWindow();
        typing->setFocus(Qt::OtherFocusReason);
        handingBack_ = typing;
    } else if (window != nullptr && window->isVisible()) {
        window->activateWindow();
    }
    return result;
}

}  // namespace glossik
