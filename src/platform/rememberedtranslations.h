// Translations remembered: a replay of a long log asks the models for the same few texts
// millions of times, and each QCoreApplication::translate takes the translators' lock, looks
// the text up and copies it. While a RememberedTranslations lives on a thread, Translate there
// looks each text up once and hands out the same string after that; elsewhere it is
// QCoreApplication::translate itself. Whoever makes one keeps the translators as they are for
// its life.
//
// The text is written in a QT_TRANSLATE_NOOP (or QT_TR_NOOP in a class's own functions, with
// that class's staticMetaObject as the context), so that the translations' tools find it as
// they find tr() and translate().
#pragma once

#include <QHash>
#include <QMetaObject>
#include <QString>

namespace tarvelon {

class RememberedTranslations {
public:
    RememberedTranslations();
    ~RememberedTranslations();
    RememberedTranslations(const RememberedTranslations&) = delete;
    RememberedTranslations& operator=(const RememberedTranslations&) = delete;

    struct Key {
        const char* context;
        const char* source;
        const char* disambiguation;
        int n;
        friend bool operator==(const Key&, const Key&) = default;
    };

private:
    friend QString Translate(const char*, const char*, const char*, int);
    RememberedTranslations* outer_;
    QHash<Key, QString> texts_;
};

size_t qHash(const RememberedTranslations::Key& key, size_t seed = 0) noexcept;

// QCoreApplication::translate(context, source, disambiguation, n), remembered by the
// addresses of its texts while a RememberedTranslations lives on this thread.
QString Translate(const char* context, const char* source, const char* disambiguation = nullptr, int n = -1);

// The same for a class's own texts (the context tr() gives them).
inline QString Translate(const QMetaObject& context, const char* source, const char* disambiguation = nullptr,
                         int n = -1)
{
    return Translate(context.className(), source, disambiguation, n);
}

}  // namespace tarvelon
