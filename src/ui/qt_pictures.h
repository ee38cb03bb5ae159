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

// The picture as an icon drawn from its SVG at the size and pixel ratio it is
// shown at, once for each, so it is sharp at any scale. A null icon when the
// picture cannot be found. With a size in device pixels, the picture starts being
// drawn at that size on another thread at once, so that its first paint finds it
// drawn.
QIcon loadPicture(int number, const QSize& drawAhead = {});
// Icon 128, drawn the same way. As the window's icon it starts being drawn at once
// at the sizes the window system takes from a window, where it takes them when the
// window is made.
QIcon programIcon(bool forTheWindow = false);

}  // namespace glossik
