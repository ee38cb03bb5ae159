// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/qt_tone.h"

#include <QAudioDevice>
#include <QAudioFormat>
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <utility>

namespace glossik {

// Computes a tone's samples up front and lets an audio sink pull them from a buffer in memory.
// Each play() ends the tone before it and asks for the output device anew; fallback_ sounds when
// there is no device, the format is not supported or the sink reports an error on starting.
QtTone::QtTone(Output output, Fallback fallback)
    : output_(std::move(output)), fallback_(std::move(fallback)) {}

QtTone::~QtTone() {
    stop();
}

QByteArray QtTone::sineSamples(int hertz, int milliseconds, int sampleRate) {
    // Multiplied in 64 bits: 96000 Hz times 30000 ms is past the range of int.
    const int count = std::max(0, static_cast<int>(std::int64_t{sampleRate} * milliseconds / 1000));
    const int fade = std::min(count / 2, sampleRate / 200);  // 5 ms each way
    QByteArray bytes(static_cast<qsizetype>(count) * 2, Qt::Uninitialized);
    auto* out = reinterpret_cast<std::int16_t*>(bytes.data());
    for (int i = 0; i < count; ++i) {
        double gain = 0.5;
        // A single sample has a fade of 0, and the division below would give 0/0.
        if (fade > 0)
            gain *= std::min(
                {1.0, static_cast<double>(i) / fade, static_cast<double>(count - 1 - i) / fade});
        const double phase = 2.0 * std::numbers::pi * hertz * i / sampleRate;
        out[i] = static_cast<std::int16_t>(std::lround(gain * 32767.0 * std::sin(phase)));
    }
    return bytes;
}

void QtTone::stop() {
    // The sink reads from the buffer, so it goes first.
    if (sink_) sink_->stop();
    sink_.reset();
    buffer_.reset();
}

void QtTone::play(int hertz, int milliseconds) {
    stop();
    // Checked after stop(), so a length of 0 silences a running tone.
    if (hertz <= 0 || milliseconds <= 0) return;
    const QAudioDevice device = output_();
    QAudioFormat format;
    if (!device.isNull()) {
        format.setSampleRate(std::clamp(device.preferredFormat().sampleRate(), 8000, 96000));
        format.setChannelCount(1);
        format.setSampleFormat(QAudioFormat::Int16);
    }
    if (device.isNull() || !device.isFormatSupported(format)) {
        fallback_();
        return;
    }

    // Replacing samples_ needs the old buffer gone, since a QBuffer points at the array it was
    // given.
    samples_ = sineSamples(hertz, milliseconds, format.sampleRate());
    buffer_ = std::make_unique<QBuffer>(&samples_);
    buffer_->open(QIODevice::ReadOnly);
    sink_ = std::make_unique<QAudioSink>(device, format);
    // The sink pulls from the buffer on the event loop; play() itself never waits.
    sink_->start(buffer_.get());
    if (sink_->error() != QAudio::NoError) {
        stop();
        fallback_();
    }
}

}  // namespace glossik
