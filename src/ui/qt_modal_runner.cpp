#include "ui/qt_modal_runner.h"

#include <QApplication>
#include <QPointer>
#include <QWindow>

namespace glossik {

int ModalRunner::run(QDialog& dialog) {
    const QPointer<QWidget> typing = QApplication::focusWidget();
    const QPointer<QWidget> window = QApplication::activeWindow();
    // A box without an owner would leave the window manager to pick whom to activate
    // after it, often the main window behind.
    if (window != nullptr && window != &dialog && dialog.parentWidget() == nullptr) {
        dialog.winId();
        if (QWindow* handle = dialog.windowHandle()) handle->setTransientParent(window->windowHandle());
    }
    const int result = exec(dialog);
    if (typing != nullptr && typing->isVisible() && typing->isEnabled()) {
        typing->window()->activateWindow();
        typing->setFocus(Qt::OtherFocusReason);
    } else if (window != nullptr && window->isVisible()) {
        window->activateWindow();
    }
    return result;
}

}  // namespace glossik
