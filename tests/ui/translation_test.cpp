#include <QFileDialog>
#include <QLabel>
#include <QMenuBar>
#include <QMessageBox>
#include <QTextBrowser>
#include <algorithm>
#include <fstream>
#include <memory>

#include "base/texts.h"
#include "shell_fixture.h"
#include "ui/qt_editing_widgets.h"
#include "ui/qt_texts.h"
#include "ui/shell/help_window.h"

namespace glossik::testing {
namespace {

QString withoutMnemonics(QString text) {
    return text.remove(QLatin1Char('&'));
}

QStringList labelTexts(const QWidget& window) {
    QStringList texts;
    for (const QLabel* label : window.findChildren<QLabel*>())
        if (!label->text().isEmpty()) texts << plainText(label->text());  // as shown
    texts.sort();
    return texts;
}

// What one language shows at the first steps of a run: the menu bar, the open
// dialog, a numbered box with its count, and the document information.
struct Language {
    QLocale locale;
    bool translated;
    QStringList menus;
    QString levelOrderItem;  // the menu item that is German in English too
    QString openTitle, openButton;
    QString boxCaption, boxText, okButton;
    QString infoTitle;
    QStringList infoLabels;
    QString helpHeading;
};

// The whole window is made after the translators are in, as the program does.
class TranslatedShell {
public:
    explicit TranslatedShell(const QLocale& locale) : translations(locale) {
        window = std::make_unique<MainWindow>(state, messages, tone, random, promptsOf(prompts),
                                              modal, codec);
        window->show();
    }
    Translations translations;
    AppState state;
    ScriptedModalRunner modal;
    QtMessages messages{modal};
    FakeTone tone;
    FakeRandom random;
    NoExamPrompts prompts;
    TextCodec codec;
    std::unique_ptr<MainWindow> window;
};

TEST(Translation, TheMainWindowItsDialogsAndBoxesSpeakTheLocalesLanguage) {
    const Language languages[] = {
        {QLocale(QLocale::German, QLocale::Germany),
         true,
         {QStringLiteral("Datei"), QStringLiteral("Bearbeiten"), QStringLiteral("Abfrage"),
          QStringLiteral("Karten"), QStringLiteral("Spezielle Abfragen"), QStringLiteral("Hilfe")},
         QStringLiteral("Stufe in Reihenfolge..."),
         QStringLiteral("Liste öffnen:"),
         QStringLiteral("Öffnen"),
         QStringLiteral("Ein Fehler ist aufgetreten"),
         QStringLiteral("Einige Kartenzeilen dieser Datei waren beschädigt: Ihre Stufe oder "
                        "Kartennummer war keine Zahl. Diese Karten haben Stufe 0 und eine neue "
                        "Kartennummer erhalten. Beschädigte Zeilen: 1"),
         QStringLiteral("OK"),
         QStringLiteral("Dokumentinformation"),
         {QStringLiteral("Anzahl Karten"), QStringLiteral("Bekannte Karten"),
          QStringLiteral("Dateiname"), QStringLiteral("Version")},
         QStringLiteral("Bedienung")},
        {QLocale::c(),
         false,
         {QStringLiteral("File"), QStringLiteral("Edit"), QStringLiteral("Examination"),
          QStringLiteral("Cards"), QStringLiteral("Special Examination"), QStringLiteral("Help")},
         QStringLiteral("Stufe  nach Reihenfolge..."),
         QStringLiteral("Open a list:"),
         QStringLiteral("Open"),
         QStringLiteral("An error occured"),
         QStringLiteral("Some card lines of this file were damaged: their level or card number "
                        "was no number. These cards have level 0 and a new card number. Damaged "
                        "lines: 1"),
         QStringLiteral("OK"),
         QStringLiteral("Document - Information"),
         {QStringLiteral("Filename"), QStringLiteral("Known cards"),
          QStringLiteral("Number of cards"), QStringLiteral("Version")},
         QStringLiteral("Using it")},
    };
    for (const Language& l : languages) {
        SCOPED_TRACE(l.locale.name().toStdString());
        TranslatedShell shell(l.locale);
        EXPECT_EQ(shell.translations.loaded(), l.translated);

        QStringList menus;
        for (const QAction* menu : shell.window->findChild<QMenuBar*>()->actions())
            menus << withoutMnemonics(menu->text());
        EXPECT_EQ(menus, l.menus);
        const auto* levelOrder =
            shell.window->findChild<QAction*>(QString::number(cmd::levelOrderExam));
        EXPECT_EQ(withoutMnemonics(levelOrder->text()), l.levelOrderItem);

        std::string bytes = listFileBytes(2, 0);
        bytes.replace(bytes.find("\t0\t1\r\n"), 6, "\tx\t1\r\n");  // a level that is no number
        std::ofstream("words.glk", std::ios::binary) << bytes;
        const std::string path =
            QDir::current().absoluteFilePath(QStringLiteral("words.glk")).toStdString();
        shell.modal.expect([&](QDialog& d) {
            auto& dialog = dynamic_cast<QFileDialog&>(d);
            EXPECT_EQ(dialog.windowTitle(), l.openTitle);
            // Qt's own texts come from Qt's translation of the same language.
            EXPECT_EQ(withoutMnemonics(dialog.labelText(QFileDialog::Accept)), l.openButton);
            dialog.selectFile(QString::fromStdString(path));
            static_cast<QDialog&>(dialog).accept();
            return dialog.result();
        });
        shell.modal.expect([&](QDialog& d) {
            auto& box = dynamic_cast<QMessageBox&>(d);
            EXPECT_EQ(box.windowTitle(), l.boxCaption);
            EXPECT_EQ(box.text(), l.boxText);
            EXPECT_EQ(withoutMnemonics(box.button(QMessageBox::Ok)->text()), l.okButton);
            box.button(QMessageBox::Ok)->click();
            return box.result();
        });
        shell.modal.expect([&](QDialog& d) {
            EXPECT_EQ(d.windowTitle(), l.infoTitle);
            EXPECT_EQ(labelTexts(d), l.infoLabels);
            return pressButton(d, documentInfoDialog::ok);
        });
        shell.window->findChild<QAction*>(QString::number(cmd::openList))->trigger();
        EXPECT_TRUE(shell.modal.steps.empty());

        openHelpWindow(shell.window.get());
        auto* help = shell.window->findChild<HelpWindow*>();
        ASSERT_NE(help, nullptr);
        const QString text = control<QTextBrowser>(*help, HelpWindow::helpText)->toPlainText();
        EXPECT_EQ(text.section(QLatin1Char('\n'), 0, 0), l.helpHeading);
        // The menus the help names are the ones the window shows.
        for (const QString& menu : l.menus) EXPECT_TRUE(text.contains(menu)) << menu.toStdString();
    }
}

TEST(Translation, CoreTextsKeepTheirValuesAndDetailsInEveryLanguage) {
    const Translations german(QLocale(QLocale::German));
    ASSERT_TRUE(german.loaded());
    EXPECT_EQ(translatedText(rangeWarning(0, 100)),
              QStringLiteral("Bitte geben Sie eine ganze Zahl zwischen 0 und 100 ein."));
    // The build's contact address goes into text 132 in German too.
    EXPECT_TRUE(
        translatedText(errorHandlingText).endsWith(QStringLiteral("(" GLOSSIK_CONTACT ")")));
    Text summary = tableText(importSummaryText);
    summary.lines.push_back(Text(tableText(cardsReadText).key, {}, "12"));
    EXPECT_EQ(translatedText(summary),
              QStringLiteral("Die Datei wurde in eine neue Liste eingelesen. Speichern Sie sie, um "
                             "sie als Glossik-Liste zu behalten.\nGelesene Karten: 12"));
    EXPECT_EQ(translatedText(123).left(17), QStringLiteral("Sie verwenden ein"));
}

// Without a translation the texts that the system has in German stay as they are.
TEST(Translation, EnglishKeepsTheSystemsOwnGermanTexts) {
    EXPECT_EQ(translatedText(123).left(17), QStringLiteral("Du benutzt ein al"));
}

}  // namespace
}  // namespace glossik::testing
