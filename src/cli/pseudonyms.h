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

    // A class as the report compares classes: its blanks simplified, its case folded and the
    // dots it ends in dropped ("7B." is 7b).
    static QString ClassKey(const QString& className);
    // The names of a "Students: " entry, each tidied as a class is, sorted and joined by " & ":
    // "ana & tom" for "Tom and Ana", "Ana, Tom", "Ana u. Tom." or "tom & ana".
    static QString SortedNames(const QString& students);
    // The learners' pseudonym ("learners-" and 12 hex digits) of their sorted names, so that
    // the order and joining of the names make no other pseudonym; the names as written when
    // inactive.
    QString Students(const QString& students) const
    {
        return active_ ? Of(QStringLiteral("learners"), SortedNames(students)) : students;
    }
    // One learner or group, whatever order and joining words its names were typed with: the
    // class (ClassKey) and the names (SortedNames): "7b: ana & tom" for class 7B. and "Tom and
    // Ana", "Ana, Tom" or "tom & ana".
    // Under a key, the pseudonym of that ("learner-" and 12 hex digits). Empty when the log
    // names neither class nor learners.
    QString Learner(const QString& className, const QString& students) const;

private:
    QByteArray key_;
    bool active_ = false;
};

}  // namespace tarvelon::cli
