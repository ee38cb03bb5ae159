// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QIcon>
#include <QSize>

namespace glossik {

// The main window's pictures by their numbers: 148 the full card box, 149 the
// empty box, 167 the sheet of question marks; drawn for 256 x 192 on a clear
// background.
namespace picture {
constexpr int fullBox = 148;
constexpr int emptyBox = 149;
constexpr int questionMarks = 167;
constexpr QSize size(256, 192);
}  // namespace picture

// The picture as an icon on its SVG, which Qt's icon engine draws at the size and
// pixel ratio it is shown at, so it is sharp at any scale. A null icon when the
// picture cannot be found.
QIcon loadPicture(int number);
// Icon 128, the program's own, drawn the same way.
QIcon programIcon();

}  // namespace glossik
