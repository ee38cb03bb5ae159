#include <gtest/gtest.h>

#include <QString>

#include "ui/qt_modules.h"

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
