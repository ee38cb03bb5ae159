// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QApplication>
#include <QAudioDevice>
#include <QAudioSink>
#include <QBuffer>
#include <QByteArray>
#include <QMediaDevices>
#include <functional>
#include <memory>

#include "base/ports.h"

namespace glossik {

// A generated sine of the given frequency and length through the default audio
// output. Returns at once; where no audio device can play it, the desktop's beep
// sounds instead.
class QtTone final : public Tone {
public:
    using Output = std::function<QAudioDevice()>;
    using Fallback = std::function<void()>;
    explicit QtTone(Output output = &QMediaDevices::defaultAudioOutput,
                    Fallback fallback = &QApplication::beep);
    ~QtTone() override;
    void play(int hertz, int milliseconds) override;

    // 16-bit mono samples of the tone at the given rate, faded in and out so it
    // does not click.
    static QByteArray sineSamples(int hertz, int milliseconds, int sampleRate);

private:
    void stop();

    Output output_;
    Fallback fallback_;
    QByteArray samples_;
    std::unique_ptr<QBuffer> buffer_;
    std::unique_ptr<QAudioSink> sink_;
};

}  // namespace glossik
