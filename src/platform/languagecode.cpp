/*
 * Keeps what precedes the first underscore or hyphen, in lower case.
 */
#include "platform/languagecode.h"

namespace tarvelon {

QString LanguageOf(const QString& code)
{
    return code.section(QLatin1Char('_'), 0, 0).section(QLatin1Char('-'), 0, 0).toLower();
}

}  // namespace tarvelon
