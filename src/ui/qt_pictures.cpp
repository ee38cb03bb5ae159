// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/qt_pictures.h"

#include <QString>

// The pictures live in a static library: they must be registered by name.
static void registerPictures() {
    Q_INIT_RESOURCE(glossik);
}

namespace glossik {
namespace {

QIcon svgIcon(const QString& resource) {
    static const bool registered = (registerPictures(), true);
    (void)registered;
    return QIcon(resource);
}

}  // namespace

QIcon loadPicture(int number) {
    switch (number) {
        case picture::fullBox: return svgIcon(QStringLiteral(":/pictures/card_box_full.svg"));
        case picture::emptyBox: return svgIcon(QStringLiteral(":/pictures/card_box_empty.svg"));
        case picture::questionMarks: return svgIcon(QStringLiteral(":/pictures/question_marks.svg"));
        default: return {};
    }
}

QIcon programIcon() {
    return svgIcon(QStringLiteral(":/pictures/glossik_icon.svg"));
}

}  // namespace glossik
