// Choosing and loading the windows' language.
#include "app/language.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>

namespace tarvelon {

namespace {

// Finds the translations built into the program, picks one language code and installs its texts in
// the application. The names of the resource files decide which languages exist, so adding a file
// there is enough to offer its language. English has no file to load: it is the text in the source
// and the last resort of the choice.
const QString kTranslations = QStringLiteral(":/i18n");

}  // namespace

QStringList AvailableLanguages()
{
    QStringList languages{QStringLiteral("en")};
    const QStringList files =
        QDir(kTranslations).entryList({QStringLiteral("tarvelon_*.qm")}, QDir::Files, QDir::Name);
    for (const QString& file : files) {
        languages << file.mid(9, file.size() - 9 - 3);
    }
    languages.removeDuplicates();  // English has a file too: its forms of the texts with a count
    languages.sort();
    return languages;
}

QString ChooseLanguage(const QString& requested, const QStringList& preferred,
                       const QStringList& available)
{
    if (!requested.isEmpty()) {
        const QString language = LanguageOf(requested);
        // An explicit request does not fall back to English; the empty result lets the caller
        // report it.
        return available.contains(language) ? language : QString();
    }
    // The user's order decides: with "de_AT", "fr" preferred and "en", "fr" available, the result
    // is "fr".
    for (const QString& code : preferred) {
        const QString language = LanguageOf(code);
        if (available.contains(language)) {
            return language;
        }
    }
    return QStringLiteral("en");
}

Translations::~Translations() { Remove(); }

void Translations::Remove()
{
    if (installed_) {
        QCoreApplication::removeTranslator(&program_);
        QCoreApplication::removeTranslator(&qt_);
        installed_ = false;
    }
}

bool Translations::Install(const QString& language)
{
    Remove();
    // English is the texts' own language; its file gives only the forms of the texts that
    // carry a count ("1 barrel", "3 barrels").
    const bool english = language == QLatin1String("en");
    if (!program_.load(QStringLiteral("tarvelon_") + language, kTranslations)) {
        return english;
    }
    QCoreApplication::installTranslator(&program_);
    if (english) {
        installed_ = true;
        return true;
    }
    if (qt_.load(QStringLiteral("qtbase_") + language,
                 QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        QCoreApplication::installTranslator(&qt_);
    }
    installed_ = true;
    return true;
}

}  // namespace tarvelon
