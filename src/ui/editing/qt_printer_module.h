#pragma once

#include <QObject>
#include <functional>
#include <memory>

#include "ui/qt_modules.h"

namespace glossik {

// The printer module: QtPrintSupport loads with it, when printing is first asked for.
class PrinterModulePlugin final : public QObject, public PrinterModule {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID GLOSSIK_PRINTER_MODULE_IID)
    Q_INTERFACES(glossik::PrinterModule)
public:
    std::unique_ptr<Printer> makePrinter(int dotsPerInch) override;
    std::unique_ptr<QDialog> printDialog(Printer& printer, QWidget* parent) override;
    std::unique_ptr<QDialog> previewDialog(Printer& printer, QWidget* parent,
                                           std::function<void(Printer&)> paint) override;
};

}  // namespace glossik
