// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>
#include <QString>
#include <QWidget>

namespace glossik {

// Ends a modeless window for good: hidden now, deleted once control is back in the
// event loop, so that the code that closed it can still finish.
void endModeless(QDialog& window);

// A window beside the main window that lives until it closes. Every ending (its
// buttons, Escape, the close box) comes through done(), which lets the window give
// back what it held once and then ends it.
class ModelessDialog : public QDialog {
    Q_OBJECT
public:
    using QDialog::QDialog;
    void done(int result) final;

protected:
    // Once, as the window goes.
    virtual void closing() {}

private:
    bool closing_ = false;
};

template <class T>
struct Opened {
    T* window;
    bool made;  // false: it was open already and came forward
};

// At most one window of class T beside the owner: the open one is brought forward,
// otherwise make() builds one, which is shown.
template <class T, class Make>
Opened<T> openOrRaise(QWidget* owner, Make make) {
    if (owner != nullptr) {
        if (T* open = owner->findChild<T*>(QString(), Qt::FindDirectChildrenOnly)) {
            open->raise();
            open->activateWindow();
            return {open, false};
        }
    }
    T* window = make();  // owned by its parent, or deletes itself on closing
    window->show();
    return {window, true};
}

}  // namespace glossik
