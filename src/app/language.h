// The language of the windows: which translation the program loads, and loading it.
// Only what a learner, teacher or researcher reads on screen is translated; the research log,
// the command-line forms and the reports stay English.
#pragma once

#include "platform/languagecode.h"

#include <QString>
#include <QStringList>
#include <QTranslator>

namespace tarvelon {

// "en" and the languages whose translation is built into the program, sorted.
QStringList AvailableLanguages();

// The language to show: the requested one (from --lang) when given, else the first of the
// user's preferred languages (QLocale::uiLanguages()) the program has, else English.
// Empty when the requested language is not available.
QString ChooseLanguage(const QString& requested, const QStringList& preferred,
                       const QStringList& available);

// The translations of the program and of Qt's own texts (dialog buttons) for one language,
// installed for as long as the object lives. English installs only the forms of its texts
// that carry a count.
class Translations {
public:
    Translations() = default;
    Translations(const Translations&) = delete;
    Translations& operator=(const Translations&) = delete;
    ~Translations();

    // False when the program's translation of the language cannot be loaded. A missing Qt
    // translation is no error: its few texts then stay English.
    bool Install(const QString& language);

private:
    void Remove();

    QTranslator program_;
    QTranslator qt_;
    bool installed_ = false;
};

}  // namespace tarvelon
