// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/qt_texts.h"

#include <QCoreApplication>
#include <QLibraryInfo>

#include "base/texts.h"

namespace glossik {

namespace {

// Empty unless the program's own translation is installed; Qt's translation alone does not set it.
QString installedLanguage;

QString fromUtf8(const std::string& s) {
    return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size()));
}

}  // namespace

QString translatedText(const Text& text) {
    const QString pattern = QCoreApplication::translate(text.key.context, text.key.source);
    // One pass, as the core fills in its English: a value holding "%2" stays as it is.
    QString shown;
    for (qsizetype i = 0; i < pattern.size(); ++i) {
        const QChar next = i + 1 < pattern.size() ? pattern[i + 1] : QChar();
        // A non-digit gives -2 and "0" gives -1, so only %1 to %9 can be filled. With the two
        // arguments "a" and "b", "%1, %3" becomes "a, %3".
        const int arg = next.digitValue() - 1;
        if (pattern[i] == QLatin1Char('%') && arg >= 0 &&
            static_cast<std::size_t>(arg) < text.args.size()) {
            shown += fromUtf8(text.args[static_cast<std::size_t>(arg)]);
            ++i;
        } else {
            shown += pattern[i];
        }
    }
    if (!text.detail.empty() && text.detail.front() != '\n') shown += QLatin1Char(' ');
    shown += fromUtf8(text.detail);
    for (const Text& line : text.lines) shown += QLatin1Char('\n') + translatedText(line);
    return shown;
}

QString translatedText(int number) {
    return translatedText(tableText(number));
}

Translations::Translations(const QLocale& locale) {
    // The .qm files are built from translations/*.ts into the program's resources.
    // English mends the display of the code's own texts, and stands in for a
    // language without a translation of its own.
    ownLoaded_ =
        own_.load(locale, QStringLiteral("glossik"), QStringLiteral("_"), QStringLiteral(":/i18n")) ||
        own_.load(QStringLiteral(":/i18n/glossik_en.qm"));
    if (ownLoaded_) {
        QCoreApplication::installTranslator(&own_);
        const QString language = QLocale(own_.language()).name().section(QLatin1Char('_'), 0, 0);
        if (language != QLatin1String("en")) installedLanguage = language;
    }
    qtLoaded_ = qt_.load(locale, QStringLiteral("qtbase"), QStringLiteral("_"),
                         QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    if (qtLoaded_) QCoreApplication::installTranslator(&qt_);
}

Translations::~Translations() {
    if (qtLoaded_) QCoreApplication::removeTranslator(&qt_);
    if (ownLoaded_) {
        QCoreApplication::removeTranslator(&own_);
        installedLanguage.clear();
    }
}

QString Translations::language() {
    return installedLanguage;
}

}  // namespace glossik
