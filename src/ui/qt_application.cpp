#include "ui/qt_application.h"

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

}  // namespace glossik
