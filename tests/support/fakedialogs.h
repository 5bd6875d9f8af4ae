// A scripted stand-in for the dialogs: records what was shown, answers from queues.
#pragma once

#include "platform/dialogs.h"

#include <QStringList>
#include <deque>
#include <functional>
#include <optional>

namespace tarvelon::testing {

class FakeDialogs final : public Dialogs {
public:
    struct Shown {
        QString kind;   // "message", "inform", "retrycancel", "input", "openfile", "getdir"
        QString title;
        QString text;   // message text, prompt, or start directory
    };

    void Message(const QString& title, const QString& text) override;
    void Inform(const QString& title, const QString& text) override;
    bool RetryCancel(const QString& title, const QString& text) override;
    std::optional<QString> Input(const QString& prompt, const QString& title,
                                 const QString& defaultAnswer) override;
    QString OpenFile(const QString& title, const QString& startDirectory, const QString& filter,
                     const QString& defaultExtension, bool mustExist) override;
    QString GetDir(const QString& startDirectory) override;
    void Beep() override { ++beeps; }

    // Answers, taken in order. An empty queue answers Cancel / nullopt / "".
    std::deque<bool> retryAnswers;                  // true = Retry
    std::deque<std::optional<QString>> inputAnswers;
    std::deque<QString> openFileAnswers;
    std::deque<QString> getDirAnswers;
    // Runs while the Retry/Cancel box is "open", before it is answered (a signal arriving).
    std::function<void()> whileRetryCancelOpen;
    // Runs while a message box is "open", before OK is pressed: a modal box runs the event
    // loop, and a test can do the same here.
    std::function<void()> whileMessageOpen;

    std::vector<Shown> shown;
    int beeps = 0;
    QString lastFilter;
    QString lastDefaultExtension;
    bool lastMustExist = false;

    int Count(const QString& kind) const;
};

}  // namespace tarvelon::testing
