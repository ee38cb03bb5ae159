/*
 * Wraps a QPrinter behind the Printer interface and builds the print and preview dialogs around
 * it. A printer comes from makePrinter and goes back in by reference to printDialog or
 * previewDialog, where it is unwrapped to reach the QPrinter that the Qt dialogs need. Both
 * dialogs work on that same object, so settings made in them hold for later printing on it.
 */
#include "ui/editing/qt_printer_module.h"

#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <utility>

namespace glossik {
namespace {

class ModulePrinter final : public Printer {
public:
    explicit ModulePrinter(int dotsPerInch) : printer_(QPrinter::HighResolution) {
        printer_.setResolution(dotsPerInch);
    }
    QPagedPaintDevice& device() override { return printer_; }
    bool isValid() const override { return printer_.isValid(); }
    void setResolution(int dotsPerInch) override { printer_.setResolution(dotsPerInch); }
    void setDocName(const QString& name) override { printer_.setDocName(name); }
    bool abort() override { return printer_.abort(); }

    QPrinter printer_;
};

// Every printer handed to this module was made by it.
QPrinter& qprinter(Printer& printer) {
    // The downcast has no run-time check, so the argument must be a ModulePrinter.
    return static_cast<ModulePrinter&>(printer).printer_;
}

}  // namespace

std::unique_ptr<Printer> PrinterModulePlugin::makePrinter(int dotsPerInch) {
    return std::make_unique<ModulePrinter>(dotsPerInch);
}

std::unique_ptr<QDialog> PrinterModulePlugin::printDialog(Printer& printer, QWidget* parent) {
    auto dialog = std::make_unique<QPrintDialog>(&qprinter(printer), parent);
    dialog->setOption(QAbstractPrintDialog::PrintPageRange, false);
    dialog->setOption(QAbstractPrintDialog::PrintSelection, false);
    dialog->setOption(QAbstractPrintDialog::PrintCurrentPage, false);
    // Without a printer, printing to a file is the only way to print.
    dialog->setOption(QAbstractPrintDialog::PrintToFile, true);
    return dialog;
}

std::unique_ptr<QDialog> PrinterModulePlugin::previewDialog(Printer& printer, QWidget* parent,
                                                            std::function<void(Printer&)> paint) {
    auto preview = std::make_unique<QPrintPreviewDialog>(&qprinter(printer), parent);
    // The signal's QPrinter is ignored because it is the one inside printer. The lambda holds
    // printer by reference, so printer must outlive the dialog, and paint may run several times,
    // once for each time the preview needs its pages drawn.
    QObject::connect(preview.get(), &QPrintPreviewDialog::paintRequested, preview.get(),
                     [&printer, paint = std::move(paint)](QPrinter*) { paint(printer); });
    return preview;
}

}  // namespace glossik
