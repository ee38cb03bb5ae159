#pragma once

#include <QIcon>
#include <QPixmap>

namespace glossik {

// The main window's pictures by their numbers: 148 the full card box, 149 the
// empty box, 167 the sheet of question marks; 256 x 192 on a clear background.
namespace picture {
constexpr int fullBox = 148;
constexpr int emptyBox = 149;
constexpr int questionMarks = 167;
}  // namespace picture

// A null pixmap when the picture cannot be loaded.
QPixmap loadPicture(int number);
// Icon 128 at the usual sizes.
QIcon programIcon();

}  // namespace glossik
