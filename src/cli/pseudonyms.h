// Pseudonyms for the names in a log: a keyed hash that stays the same for the same key and
// name across runs and logs, and tells nothing of the name without the key.
#pragma once

#include <QByteArray>
#include <QString>

namespace tarvelon::cli {

class Pseudonyms {
public:
    Pseudonyms() = default;
    explicit Pseudonyms(const QByteArray& key) : key_(key), active_(true) {}

    bool Active() const { return active_; }
    // kind + "-" + the first 12 hex digits of HMAC-SHA-256(key, kind + ":" + the name with its
    // blanks simplified and its case folded); the name itself when inactive, empty for empty.
    QString Of(const QString& kind, const QString& name) const;

private:
    QByteArray key_;
    bool active_ = false;
};

}  // namespace tarvelon::cli
