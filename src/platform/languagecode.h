// The language part of a locale or language code, the one reading of such codes: the windows'
// translation and the word problems' tables are both chosen by it.
#pragma once

#include <QString>

namespace tarvelon {

// "de_AT", "de-CH" and "DE" give "de"; "" gives "".
QString LanguageOf(const QString& code);

}  // namespace tarvelon
