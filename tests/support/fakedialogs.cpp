// Scripted dialogs for tests.
#include "fakedialogs.h"

namespace tarvelon::testing {

void FakeDialogs::Message(const QString& title, const QString& text)
{
    // Recorded before the hook runs, so code in the hook already finds this box as the last entry
    // of shown.
    shown.push_back({QStringLiteral("message"), title, text});
    if (whileMessageOpen) {
        whileMessageOpen();
    }
}

void FakeDialogs::Inform(const QString& title, const QString& text)
{
    shown.push_back({QStringLiteral("inform"), title, text});
}

bool FakeDialogs::RetryCancel(const QString& title, const QString& text)
{
    shown.push_back({QStringLiteral("retrycancel"), title, text});
    if (whileRetryCancelOpen) {
        whileRetryCancelOpen();
    }
    // Looked at only after the hook has run, so the hook can still queue the answer to this very
    // box.
    if (retryAnswers.empty()) {
        return false;
    }
    const bool retry = retryAnswers.front();
    retryAnswers.pop_front();
    return retry;
}

std::optional<QString> FakeDialogs::Input(const QString& prompt, const QString& title,
                                          const QString&)
{
    // The prompt arrives first but is stored as the text, after the title; the default answer is
    // not recorded.
    shown.push_back({QStringLiteral("input"), title, prompt});
    if (inputAnswers.empty()) {
        return std::nullopt;
    }
    // Taken out as a QString, not a copied optional: GCC 12 falsely warns of the latter that
    // its empty string may be used uninitialised (-Wmaybe-uninitialized).
    const bool cancelled = !inputAnswers.front().has_value();
    // A queued nullopt is a Cancel and must not be dereferenced; a queued empty string is an
    // answer and comes back as one.
    QString answer = cancelled ? QString() : *std::move(inputAnswers.front());
    inputAnswers.pop_front();
    if (cancelled) {
        return std::nullopt;
    }
    return answer;
}

QString FakeDialogs::OpenFile(const QString& title, const QString& startDirectory,
                              const QString& filter, const QString& defaultExtension, bool mustExist)
{
    shown.push_back({QStringLiteral("openfile"), title, startDirectory});
    // These three keep just the latest call's values, while shown keeps an entry for every call.
    lastFilter = filter;
    lastDefaultExtension = defaultExtension;
    lastMustExist = mustExist;
    if (openFileAnswers.empty()) {
        return {};
    }
    QString answer = openFileAnswers.front();
    openFileAnswers.pop_front();
    return answer;
}

QString FakeDialogs::GetDir(const QString& startDirectory)
{
    shown.push_back({QStringLiteral("getdir"), QStringLiteral("Select directory"), startDirectory});
    if (getDirAnswers.empty()) {
        // With nothing queued the start directory comes back unchanged, not an empty string as
        // from OpenFile.
        return startDirectory;
    }
    QString answer = getDirAnswers.front();
    getDirAnswers.pop_front();
    return answer;
}

// Kinds match exactly: after message, inform, message, Count of "message" gives 2.
int FakeDialogs::Count(const QString& kind) const
{
    int n = 0;
    for (const auto& s : shown) {
        n += s.kind == kind ? 1 : 0;
    }
    return n;
}

}  // namespace tarvelon::testing
