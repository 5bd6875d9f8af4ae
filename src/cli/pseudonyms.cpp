// Keyed pseudonyms for class, learners and logs.
#include "cli/pseudonyms.h"

#include <QMessageAuthenticationCode>

namespace tarvelon::cli {

QString Pseudonyms::Of(const QString& kind, const QString& name) const
{
    if (!active_ || name.trimmed().isEmpty()) {
        return active_ ? QString() : name;
    }
    const QByteArray message = (kind + QLatin1Char(':') + name.simplified().toCaseFolded()).toUtf8();
    const QByteArray mac =
        QMessageAuthenticationCode::hash(message, key_, QCryptographicHash::Sha256).toHex();
    return kind + QLatin1Char('-') + QString::fromLatin1(mac.left(12));
}

}  // namespace tarvelon::cli
