// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <cstdint>

#include "ui/qt_tone.h"

namespace glossik {
namespace {

TEST(QtTone, SamplesHoldTheFrequencyForTheLength) {
    const QByteArray bytes = QtTone::sineSamples(400, 100, 8000);
    ASSERT_EQ(bytes.size(), 800 * 2);
    const auto* s = reinterpret_cast<const std::int16_t*>(bytes.constData());
    int rising = 0;
    std::int16_t peak = 0;
    for (int i = 1; i < 800; ++i) {
        if (s[i - 1] < 0 && s[i] >= 0) ++rising;
        peak = std::max(peak, s[i]);
    }
    EXPECT_NEAR(rising, 40, 1);  // 400 periods a second for a tenth of one
    EXPECT_GT(peak, 10000);
    EXPECT_EQ(s[0], 0);  // faded in: no click
}

// A tone that waited for its end, or for a device that is not there, would hang
// here until the test's time runs out.
TEST(QtTone, PlayingReturnsWithoutAnAudioDevice) {
    QtTone tone;
    tone.play(400, 100);
    tone.play(440, 50);  // a second tone replaces the first
    tone.play(0, 0);
}

TEST(QtTone, WithoutAnAudioDeviceTheDesktopBeepSoundsInstead) {
    int beeps = 0;
    QtTone tone([] { return QAudioDevice(); }, [&beeps] { ++beeps; });
    tone.play(400, 100);
    EXPECT_EQ(beeps, 1);
    tone.play(440, 50);
    EXPECT_EQ(beeps, 2);
    tone.play(0, 0);  // no tone asked, none given
    EXPECT_EQ(beeps, 2);
}

}  // namespace
}  // namespace glossik
