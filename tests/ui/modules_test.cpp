#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QImage>
#include <QString>
#include <QThread>
#include <thread>

#include "ui/qt_modules.h"
#include "ui/qt_pictures.h"

namespace glossik {
namespace {

TEST(Modules, BothLoadFromBesideTheProgramWithTheirOwnInterfaceOnly) {
    QString error;
    EXPECT_NE(loadModuleAs<ToneModule>(toneModuleFile(), error), nullptr) << error.toStdString();
    EXPECT_NE(loadModuleAs<PrinterModule>(printerModuleFile(), error), nullptr)
        << error.toStdString();
    EXPECT_EQ(loadModuleAs<PrinterModule>(toneModuleFile(), error), nullptr);
    EXPECT_TRUE(error.contains(toneModuleFile())) << error.toStdString();
}

// The picture module loads on a thread of the pool; its root object must not stay
// with a thread that ends before the program does.
TEST(Modules, ThePictureModuleLoadedOnAnotherThreadDrawsForTheWholeRun) {
    ASSERT_FALSE(loadPicture(picture::emptyBox).isNull());  // the pictures' resources
    QString error;
    PictureModule* module = nullptr;
    std::thread loading([&] { module = loadModuleAs<PictureModule>(pictureModuleFile(), error); });
    loading.join();
    ASSERT_NE(module, nullptr) << error.toStdString();
    EXPECT_EQ(dynamic_cast<QObject*>(module)->thread(), QCoreApplication::instance()->thread());
    const QImage drawn = module->render(QStringLiteral(":/pictures/card_box_empty.svg"), QSize(64, 48));
    ASSERT_EQ(drawn.size(), QSize(64, 48));
    int covered = 0;
    for (int y = 0; y < drawn.height(); ++y)
        for (int x = 0; x < drawn.width(); ++x) covered += qAlpha(drawn.pixel(x, y)) > 0 ? 1 : 0;
    EXPECT_GT(covered, 64 * 48 / 4);  // the box, on a clear background
    EXPECT_EQ(qAlpha(drawn.pixel(0, 0)), 0);
}

TEST(Modules, AMissingModuleSaysWhereItWasLookedFor) {
    QString error;
    EXPECT_EQ(loadModule(QStringLiteral("libglossik_missing.so"), error), nullptr);
    EXPECT_TRUE(error.contains(QStringLiteral("libglossik_missing.so"))) << error.toStdString();
    EXPECT_TRUE(error.contains(QCoreApplication::applicationDirPath())) << error.toStdString();
}

TEST(DemandTone, WithoutItsModuleTheDesktopBeepSoundsForEachTone) {
    int beeps = 0;
    DemandTone tone(QStringLiteral("libglossik_missing.so"), [&beeps] { ++beeps; });
    tone.play(0, 0);  // no tone asked, none given
    EXPECT_EQ(beeps, 0);
    tone.play(400, 100);
    tone.play(440, 50);
    EXPECT_EQ(beeps, 2);
}

// The module's tone returns at once, with or without an audio device.
TEST(DemandTone, TheModulesTonePlaysWithoutTheFallback) {
    int beeps = 0;
    DemandTone tone(toneModuleFile(), [&beeps] { ++beeps; });
    tone.play(400, 100);
    tone.play(0, 0);
    EXPECT_EQ(beeps, 0);
}

}  // namespace
}  // namespace glossik
