// Placeholders in the log's file name.
#include "app/logname.h"

#include "platform/account.h"

#include <QRegularExpression>

namespace tarvelon {

namespace {

// Turns a log file name with placeholders into a concrete one, in one left-to-right pass that
// copies the text between matches and puts a value in place of each known word. User and host text
// passes through a character filter first, while date and time come from fixed formats and need
// none. The field values are collected separately beforehand.
QString SafeNamePart(const QString& text)
{
    QString safe;
    for (const QChar c : text) {
        // A dot counts only after another character: ".ann" becomes "_ann" and ".." becomes "_.".
        const bool kept = c.isLetterOrNumber() || c == QLatin1Char('-') || c == QLatin1Char('_') ||
                          (c == QLatin1Char('.') && !safe.isEmpty());
        safe += kept ? c : QLatin1Char('_');
    }
    return safe.isEmpty() ? QStringLiteral("unknown") : safe;
}

}  // namespace

QString ExpandLogFileName(const QString& name, const LogNameFields& fields)
{
    static const QRegularExpression placeholder(QStringLiteral("\\{([A-Za-z]+)\\}"));
    const QDateTime start = FromDateTime(fields.start);
    QString expanded;
    qsizetype done = 0;
    for (auto it = placeholder.globalMatch(name); it.hasNext();) {
        const QRegularExpressionMatch match = it.next();
        const QString word = match.captured(1).toLower();
        QString value;
        if (word == QLatin1String("user")) {
            value = SafeNamePart(fields.user);
        } else if (word == QLatin1String("host")) {
            value = SafeNamePart(fields.host);
        } else if (word == QLatin1String("date")) {
            value = start.toString(QStringLiteral("yyyy-MM-dd"));
        } else if (word == QLatin1String("time")) {
            value = start.toString(QStringLiteral("HHmmss"));
        } else {
            // done stays where it was, so the next copy, here or after the loop, includes the
            // unknown word.
            continue;
        }
        expanded += QStringView(name).mid(done, match.capturedStart() - done);
        expanded += value;
        done = match.capturedEnd();
    }
    expanded += QStringView(name).mid(done);
    return expanded;
}

LogNameFields CurrentLogNameFields(DateTime start)
{
    return {LoginName(), ShortHostName(), start};
}

}  // namespace tarvelon
