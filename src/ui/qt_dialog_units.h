// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QRect>
#include <QWidget>

namespace glossik {

// Dialog units of a widget's font: x a quarter of the average character width,
// y an eighth of the character height.
QSize dialogUnitsToPixels(const QWidget& widget, int x, int y);
QRect dialogUnitsRect(const QWidget& widget, int x, int y, int width, int height);
// Fixes a laid-out window at its size in dialog units, grown where its layout needs
// more room (a font larger than the one the size was drawn for), so no text is cut.
void fixSizeInDialogUnits(QWidget& window, int width, int height);
// Places a child at the given position and size in dialog units of its parent.
void placeInDialogUnits(QWidget& child, int x, int y, int width, int height);

}  // namespace glossik
