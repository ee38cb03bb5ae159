// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLocale>
#include <QString>
#include <QTranslator>

#include "base/ports.h"

namespace glossik {

// A text of the core as the user reads it: translated by its key, with the same
// values filled in and the detail after a blank. English where no translation is loaded.
QString translatedText(const Text& text);
// A numbered text of the core's table.
QString translatedText(int number);

// Glossik's own translation and Qt's (its buttons, file and print dialogs) for a
// locale, installed for as long as this lives.
class Translations {
public:
    explicit Translations(const QLocale& locale);
    ~Translations();
    Translations(const Translations&) = delete;
    Translations& operator=(const Translations&) = delete;

    // True when Glossik's own translation is in: the locale's, else the English one.
    bool loaded() const { return ownLoaded_; }
    // The language of Glossik's own translation in use, as "de"; empty for English.
    static QString language();

private:
    QTranslator own_, qt_;
    bool ownLoaded_ = false, qtLoaded_ = false;
};

}  // namespace glossik
