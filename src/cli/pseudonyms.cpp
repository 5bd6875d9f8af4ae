// Keyed pseudonyms for class, learners and logs.
#include "cli/pseudonyms.h"

#include <QMessageAuthenticationCode>
#include <QRegularExpression>
#include <QStringList>
#include <algorithm>

namespace tarvelon::cli {

QString Pseudonyms::Of(const QString& kind, const QString& name) const
{
    // Under a key a blank name gives an empty string, not a hash, so a missing name still shows as
    // missing.
    if (!active_ || name.trimmed().isEmpty()) {
        return active_ ? QString() : name;
    }
    // The kind is hashed too, so one name gives unrelated digits as a class and as a log.
    const QByteArray message = (kind + QLatin1Char(':') + name.simplified().toCaseFolded()).toUtf8();
    const QByteArray mac =
        QMessageAuthenticationCode::hash(message, key_, QCryptographicHash::Sha256).toHex();
    return kind + QLatin1Char('-') + QString::fromLatin1(mac.left(12));
}

namespace {

// A name or class with its blanks simplified, its case folded and the dots it ends in dropped
// ("Bob." is Bob, "7B." is 7b).
QString Tidied(const QString& text)
{
    QString tidy = text.simplified().toCaseFolded();
    while (tidy.endsWith(QLatin1Char('.'))) {
        tidy.chop(1);
        tidy = tidy.trimmed();
    }
    return tidy;
}

}  // namespace

QString Pseudonyms::ClassKey(const QString& className)
{
    return Tidied(className);
}

QString Pseudonyms::SortedNames(const QString& students)
{
    // Names are joined by "&", "+", ",", ";", "/" or the word "and" in the languages the
    // program speaks, written out or as "u." ("Ann u. Bob").
    static const QRegularExpression joins(
        QStringLiteral("\\s*(?:[&+,;/]|\\b(?:and|und|et|y|en)\\b|\\bu\\.)\\s*"),
        QRegularExpression::CaseInsensitiveOption | QRegularExpression::UseUnicodePropertiesOption);
    QStringList names;
    for (const QString& name : students.split(joins, Qt::SkipEmptyParts)) {
        const QString folded = Tidied(name);
        if (!folded.isEmpty()) {
            names << folded;
        }
    }
    std::sort(names.begin(), names.end());
    return names.join(QStringLiteral(" & "));
}

QString Pseudonyms::Learner(const QString& className, const QString& students) const
{
    const QString group = ClassKey(className);
    const QString names = SortedNames(students);
    if (group.isEmpty() && names.isEmpty()) {
        return {};
    }
    const QString learner = (group.isEmpty() ? QString() : group + QStringLiteral(": ")) + names;
    return active_ ? Of(QStringLiteral("learner"), learner) : learner;
}

}  // namespace tarvelon::cli
