// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/qt_application.h"

#include <QTimer>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <new>

#include "base/texts.h"

namespace glossik {

bool GlossikApplication::notify(QObject* receiver, QEvent* event) {
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::bad_alloc&) {
        outOfMemory();
    }
}

void GlossikApplication::outOfMemory(Messages* messages) {
    // The box itself may find no memory left; the exit status holds all the same.
    try {
        if (messages != nullptr) fatalError(*messages, noMoreMemoryText);
    } catch (...) {
    }
    std::exit(8);
}

namespace {

class QuitWhenShown final : public QObject {
public:
    explicit QuitWhenShown(QDialog& dialog) : QObject(&dialog), dialog_(dialog) {}
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched != &dialog_ || event->type() != QEvent::Paint) return false;
        dialog_.removeEventFilter(this);
        // A zero timer runs once this paint, the children's and the flush are through.
        QTimer::singleShot(0, &dialog_, [this] {
            const auto drawn = std::chrono::system_clock::now().time_since_epoch();
            std::printf("drawn %lld\n", static_cast<long long>(
                std::chrono::duration_cast<std::chrono::nanoseconds>(drawn).count()));
            std::fflush(stdout);
            dialog_.done(0);
        });
        return false;
    }

private:
    QDialog& dialog_;
};

}  // namespace

void quitWhenShownIfAsked(QDialog& dialog) {
    if (!qEnvironmentVariableIsSet("GLOSSIK_QUIT_WHEN_SHOWN")) return;
    dialog.installEventFilter(new QuitWhenShown(dialog));
}

}  // namespace glossik
