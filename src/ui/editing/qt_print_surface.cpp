// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/editing/qt_print_surface.h"

#include <QFile>
#include <QFontMetrics>

#include "base/text_encoding.h"

namespace glossik {

// Measures and draws card bytes on a QPrinter through one QPainter, which startDocument opens and
// endDocument or abortDocument closes.
int QtPrintSurface::textWidth(std::string_view text) {
    return painter_.fontMetrics().horizontalAdvance(codec_.toUnicode(text));
}

void QtPrintSurface::drawText(int x, int y, std::string_view text) {
    // The position is the top of the line; QPainter draws on the baseline.
    painter_.drawText(QPoint(x, y + painter_.fontMetrics().ascent()), codec_.toUnicode(text));
}

std::size_t QtPrintSurface::characterSize(std::string_view text) {
    if (codec_.encoding() != TextCodec::Encoding::utf8 || text.empty()) return 1;
    const auto lead = static_cast<unsigned char>(text[0]);
    // Lead byte 0xE2 is below 0xF0 but at least 0xE0, so the size is 3. A cut-off or invalid
    // sequence counts as one byte.
    const std::size_t size = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
    return isValidUtf8(text.substr(0, size)) ? size : 1;
}

bool QtPrintSurface::startDocument(std::string_view name) {
    // The name must be set before begin() starts the print job.
    printer_.setDocName(
        QFile::decodeName(QByteArray(name.data(), static_cast<qsizetype>(name.size()))));
    return painter_.begin(&printer_);
}

bool QtPrintSurface::startPage() {
    // Beginning the painter opened the first page.
    return pages_++ == 0 || printer_.newPage();
}

void QtPrintSurface::endDocument() {
    painter_.end();
}

void QtPrintSurface::abortDocument() {
    // Abort comes first, because ending an active painter would complete the job as usual.
    printer_.abort();
    painter_.end();
}

}  // namespace glossik
