// Translations remembered on a thread.
#include "platform/rememberedtranslations.h"

#include <QCoreApplication>

namespace tarvelon {

namespace {

thread_local RememberedTranslations* gRemembered = nullptr;

// Texts with counts are remembered for each count; a run of many different counts starts the
// memory afresh past this many texts.
constexpr qsizetype kMostRemembered = 4096;

}  // namespace

RememberedTranslations::RememberedTranslations() : outer_(gRemembered)
{
    gRemembered = this;
}

RememberedTranslations::~RememberedTranslations()
{
    gRemembered = outer_;
}

size_t qHash(const RememberedTranslations::Key& key, size_t seed) noexcept
{
    return qHashMulti(seed, key.context, key.source, key.disambiguation, key.n);
}

QString Translate(const char* context, const char* source, const char* disambiguation, int n)
{
    RememberedTranslations* const remembered = gRemembered;
    if (remembered == nullptr) {
        return QCoreApplication::translate(context, source, disambiguation, n);
    }
    const RememberedTranslations::Key key{context, source, disambiguation, n};
    if (const auto known = remembered->texts_.constFind(key); known != remembered->texts_.constEnd()) {
        return *known;
    }
    if (remembered->texts_.size() >= kMostRemembered) {
        remembered->texts_.clear();
    }
    QString text = QCoreApplication::translate(context, source, disambiguation, n);
    remembered->texts_.insert(key, text);
    return text;
}

}  // namespace tarvelon
