// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QString>

namespace glossik {

// A control of a window: the number it has always had, which the window's rules
// know it by, and the descriptive objectName that tests and tools find it by.
struct Control {
    int number;
    const char* name;
};

inline void nameControl(QObject& object, const Control& control) {
    object.setObjectName(QString::fromLatin1(control.name));
}

}  // namespace glossik
