// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPainter>
#include <QPrinter>

#include "editing/printing.h"
#include "ui/qt_text_codec.h"

namespace glossik {

// The print surface on a printer: device units of the printer, its default font,
// card bytes turned into characters by the list's codec.
class QtPrintSurface final : public PrintSurface {
public:
    QtPrintSurface(QPrinter& printer, const TextCodec& codec) : printer_(printer), codec_(codec) {}

    int textWidth(std::string_view text) override;
    void drawText(int x, int y, std::string_view text) override;
    std::size_t characterSize(std::string_view text) override;
    bool startDocument(std::string_view name) override;
    bool startPage() override;
    void endPage() override {}
    void endDocument() override;
    void abortDocument() override;

private:
    QPrinter& printer_;
    const TextCodec& codec_;
    QPainter painter_;
    int pages_ = 0;
};

}  // namespace glossik
