// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QLocale>
#include <QString>
#include <memory>
#include <utility>

class QTextToSpeech;

namespace glossik {

// Speaks texts aloud. Windows ask it through this, so that tests need no speech service.
class Speech {
public:
    virtual ~Speech() = default;
    // Empty when it can speak; else why it cannot, in words for a tooltip.
    virtual QString unavailableReason() = 0;
    // The languages of the installed voices.
    virtual QList<QLocale> languages() = 0;
    // In the voice of that language ("fr_FR"), or the desktop's own for an empty name,
    // after what it is saying now.
    virtual void say(const QString& text, const QString& language) = 0;
};

// Why nothing can be spoken, in words for a tooltip; empty when it can.
QString speechUnavailable(Speech* speech);

// The desktop's speech service through Qt TextToSpeech, started at its first use so
// that the program starts without waiting for it.
class QtSpeech final : public Speech {
public:
    QtSpeech();
    ~QtSpeech() override;
    QString unavailableReason() override;
    QList<QLocale> languages() override;
    void say(const QString& text, const QString& language) override;

private:
    void start();
    void speakNext();
    bool started_ = false;
    // Texts wait their turn: the engine stops what it says for a new one.
    QList<std::pair<QString, QString>> waiting_;
    QString reason_;
    std::unique_ptr<QTextToSpeech> engine_;
};

}  // namespace glossik
