/*
 * Finds the plugin modules on disk, loads them and hands out their root objects, and plays tones
 * through the tone module once one is wanted. loadModuleAs() casts what loadModule() finds to the
 * wanted interface; checkModules() and DemandTone::play() both go through it. Failures come back
 * as a null pointer with a text in error, which these two callers write to the standard error.
 */
#include "ui/qt_modules.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QPluginLoader>
#include <QStringList>
#include <QThread>
#include <QtDebug>
#include <utility>

namespace glossik {

QString toneModuleFile() {
    return QStringLiteral(GLOSSIK_TONE_MODULE_FILE);
}

QString printerModuleFile() {
    return QStringLiteral(GLOSSIK_PRINTER_MODULE_FILE);
}

QString pictureModuleFile() {
    return QStringLiteral(GLOSSIK_PICTURE_MODULE_FILE);
}

QObject* loadModule(const QString& fileName, QString& error) {
    const QDir program(QCoreApplication::applicationDirPath());
    // Installed, the modules' folder is GLOSSIK_MODULE_DIR from the program's; in the
    // build tree they stand beside it.
    const QStringList folders = {QDir::cleanPath(program.filePath(QStringLiteral(GLOSSIK_MODULE_DIR))),
                                 program.path()};
    // The first folder holding the file decides: if that file will not load, the search ends with
    // its error and the second folder is not tried.
    for (const QString& folder : folders) {
        const QString path = QDir(folder).filePath(fileName);
        if (!QFileInfo::exists(path)) continue;
        // Qt keeps the library and its root object until the program ends, so a second
        // load of the same file costs nothing.
        QPluginLoader loader(path);
        if (QObject* root = loader.instance()) {
            // A module loaded on a pool thread outlives that thread.
            if (root->thread() != QCoreApplication::instance()->thread())
                root->moveToThread(QCoreApplication::instance()->thread());
            return root;
        }
        error = loader.errorString();
        return nullptr;
    }
    error = QCoreApplication::translate("glossik::Modules", "%1 is in neither %2 nor %3.")
                .arg(fileName, folders[0], folders[1]);
    return nullptr;
}

// A failed module does not stop the check, so one run reports each that could not be loaded.
int checkModules() {
    int status = 0;
    QString error;
    if (loadModuleAs<ToneModule>(toneModuleFile(), error) == nullptr) {
        qWarning().noquote() << error;
        status = 1;
    }
    if (loadModuleAs<PrinterModule>(printerModuleFile(), error) == nullptr) {
        qWarning().noquote() << error;
        status = 1;
    }
    if (loadModuleAs<PictureModule>(pictureModuleFile(), error) == nullptr) {
        qWarning().noquote() << error;
        status = 1;
    }
    return status;
}

DemandTone::DemandTone(QString moduleFile, Fallback fallback)
    : moduleFile_(std::move(moduleFile)), fallback_(std::move(fallback)) {}

DemandTone::~DemandTone() = default;

void DemandTone::play(int hertz, int milliseconds) {
    if (hertz > 0 && milliseconds > 0 && !tried_) {
        // Set before loading, so a failure is neither retried nor reported again at the next tone.
        tried_ = true;
        QString error;
        if (ToneModule* module = loadModuleAs<ToneModule>(moduleFile_, error))
            tone_ = module->makeTone();
        else
            qWarning().noquote() << QCoreApplication::translate(
                                        "glossik::Modules",
                                        "The tone module could not be loaded, so the desktop's "
                                        "beep sounds instead of each tone: %1")
                                        .arg(error);
    }
    // With a tone at hand even play(0, 0) is passed on to it; without one, a zero or negative
    // value stays silent, while play(440, 100) calls the fallback, which gets neither pitch nor
    // length.
    if (tone_ != nullptr)
        tone_->play(hertz, milliseconds);
    else if (hertz > 0 && milliseconds > 0)
        fallback_();
}

}  // namespace glossik
