#pragma once

#include <QApplication>
#include <QDialog>
#include <QImage>
#include <QPagedPaintDevice>
#include <QSize>
#include <QString>
#include <QtPlugin>
#include <functional>
#include <memory>

#include "base/ports.h"

// The tone (QtMultimedia and the sound libraries under it), the printer
// (QtPrintSupport) and the pictures' renderer (QtSvg) live in modules of their own,
// loaded when first used: the program starts without them. Each module is a Qt
// plugin with one of these interfaces. Installed, the modules stand in the
// program's own library folder; in the build tree, beside the programs.

namespace glossik {

class ToneModule {
public:
    virtual ~ToneModule() = default;
    virtual std::unique_ptr<Tone> makeTone() = 0;
};

// A printer of the printer module, seen without QtPrintSupport.
class Printer {
public:
    virtual ~Printer() = default;
    virtual QPagedPaintDevice& device() = 0;
    virtual bool isValid() const = 0;
    virtual void setResolution(int dotsPerInch) = 0;
    virtual void setDocName(const QString& name) = 0;
    virtual bool abort() = 0;
};

class PictureModule {
public:
    virtual ~PictureModule() = default;
    // The SVG picture of the resource drawn to fill an image of that size on a clear
    // background; callable from any thread.
    virtual QImage render(const QString& resource, const QSize& size) const = 0;
};

class PrinterModule {
public:
    virtual ~PrinterModule() = default;
    virtual std::unique_ptr<Printer> makePrinter(int dotsPerInch) = 0;
    // The system's print dialog for the printer: whole documents only, printing to a
    // file offered.
    virtual std::unique_ptr<QDialog> printDialog(Printer& printer, QWidget* parent) = 0;
    // The preview of the pages that paint draws on the printer, asked again whenever
    // the page set-up changes and once more to print from it.
    virtual std::unique_ptr<QDialog> previewDialog(Printer& printer, QWidget* parent,
                                                   std::function<void(Printer&)> paint) = 0;
};

// The file names of the modules.
QString toneModuleFile();
QString printerModuleFile();
QString pictureModuleFile();

// The module's root object, loaded once for the whole run from any thread, and kept
// by the program's main thread; nullptr with the reason in error when it cannot be
// found or loaded.
QObject* loadModule(const QString& fileName, QString& error);

template <class Interface>
Interface* loadModuleAs(const QString& fileName, QString& error) {
    QObject* root = loadModule(fileName, error);
    if (root == nullptr) return nullptr;
    auto* module = qobject_cast<Interface*>(root);
    if (module == nullptr)
        error = QCoreApplication::translate("glossik::Modules", "%1 is not a module of this program.")
                    .arg(fileName);
    return module;
}

// Loads every module as the program does and says on the standard error what could
// not be loaded; 0 when all could, 1 otherwise. For checking an installed program.
int checkModules();

// The tone port for the program: loads the tone module at the first tone. Without
// the module it says so once on the standard error and the desktop's beep sounds
// instead of each tone.
class DemandTone final : public Tone {
public:
    using Fallback = std::function<void()>;
    explicit DemandTone(QString moduleFile = toneModuleFile(),
                        Fallback fallback = &QApplication::beep);
    ~DemandTone() override;
    void play(int hertz, int milliseconds) override;

private:
    QString moduleFile_;
    Fallback fallback_;
    std::unique_ptr<Tone> tone_;
    bool tried_ = false;
};

}  // namespace glossik

#define GLOSSIK_TONE_MODULE_IID "io.github.glossik.Glossik.ToneModule/1"
#define GLOSSIK_PRINTER_MODULE_IID "io.github.glossik.Glossik.PrinterModule/1"
#define GLOSSIK_PICTURE_MODULE_IID "io.github.glossik.Glossik.PictureModule/1"
Q_DECLARE_INTERFACE(glossik::ToneModule, GLOSSIK_TONE_MODULE_IID)
Q_DECLARE_INTERFACE(glossik::PrinterModule, GLOSSIK_PRINTER_MODULE_IID)
Q_DECLARE_INTERFACE(glossik::PictureModule, GLOSSIK_PICTURE_MODULE_IID)
