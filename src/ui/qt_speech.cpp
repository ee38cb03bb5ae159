// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/qt_speech.h"

#include <QCoreApplication>
#include <QTextToSpeech>

namespace glossik {

namespace {

// Speaks queued texts one after another through Qt's speech engine. Each public method calls
// start() first, which either leaves a usable engine_ or leaves it null with the cause in reason_.
// say() queues a text, and speakNext() hands it over once the engine is ready.
QString noEngine() {
    return QCoreApplication::translate("Speech", "No speech engine is installed.");
}

}  // namespace

QString speechUnavailable(Speech* speech) {
    return speech != nullptr ? speech->unavailableReason() : noEngine();
}

// Defined here because unique_ptr needs the complete QTextToSpeech to delete it, and the header
// only declares that class.
QtSpeech::QtSpeech() = default;
QtSpeech::~QtSpeech() = default;

void QtSpeech::start() {
    if (started_) return;
    // Set before the checks, so a failed start is not tried again and its reason stays for this
    // object's life.
    started_ = true;
    if (QTextToSpeech::availableEngines().isEmpty()) {
        reason_ = noEngine();
        return;
    }
    engine_ = std::make_unique<QTextToSpeech>();
    if (engine_->state() == QTextToSpeech::Error) {
        reason_ = QCoreApplication::translate("Speech", "The speech service does not answer.");
        engine_.reset();
        return;
    }
    if (engine_->availableLocales().isEmpty()) {
        reason_ = QCoreApplication::translate("Speech", "No voice is installed.");
        engine_.reset();
        return;
    }
    // With the engine as context the connection ends with it.
    QObject::connect(engine_.get(), &QTextToSpeech::stateChanged, engine_.get(),
                     [this](QTextToSpeech::State state) {
                         if (state == QTextToSpeech::Ready) speakNext();
                     });
}

void QtSpeech::speakNext() {
    // With two texts queued at once, the first makes the engine busy and the second stays in
    // waiting_ until stateChanged reports Ready.
    if (waiting_.isEmpty() || engine_->state() != QTextToSpeech::Ready) return;
    const auto [text, language] = waiting_.takeFirst();
    engine_->setLocale(language.isEmpty() ? QLocale::system() : QLocale(language));
    engine_->say(text);
}

QString QtSpeech::unavailableReason() {
    start();
    return reason_;
}

QList<QLocale> QtSpeech::languages() {
    start();
    return engine_ ? engine_->availableLocales() : QList<QLocale>();
}

void QtSpeech::say(const QString& text, const QString& language) {
    start();
    if (!engine_) return;
    waiting_.append({text, language});
    speakNext();
}

}  // namespace glossik
