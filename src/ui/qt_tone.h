#pragma once

#include <QAudioSink>
#include <QBuffer>
#include <QByteArray>
#include <memory>

#include "base/ports.h"

namespace glossik {

// A generated sine of the given frequency and length through the default audio
// output. Returns at once; without an audio device it is silent.
class QtTone final : public Tone {
public:
    QtTone();
    ~QtTone() override;
    void play(int hertz, int milliseconds) override;

    // 16-bit mono samples of the tone at the given rate, faded in and out so it
    // does not click.
    static QByteArray sineSamples(int hertz, int milliseconds, int sampleRate);

private:
    void stop();

    QByteArray samples_;
    std::unique_ptr<QBuffer> buffer_;
    std::unique_ptr<QAudioSink> sink_;
};

}  // namespace glossik
