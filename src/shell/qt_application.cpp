/*
 * Ends the program when an allocation fails while Qt handles an event, with a fatal error first if
 * messages_ is set.
 */
#include "shell/qt_application.h"

#include <cstdlib>
#include <new>

#include "shell/texts.h"

namespace glossik {

bool GlossikApplication::notify(QObject* receiver, QEvent* event) {
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::bad_alloc&) {
        outOfMemory();
    }
}

void GlossikApplication::outOfMemory() {
    if (messages_ != nullptr) fatalError(*messages_, 125);
    std::exit(8);
}

}  // namespace glossik
