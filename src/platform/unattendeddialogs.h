// Dialogs with no one there to answer them, for replaying a log unattended: messages are kept
// for the caller to pass on, a disk error is given up at once, every question is cancelled.
#pragma once

#include "platform/dialogs.h"

#include <QStringList>

namespace tarvelon {

class UnattendedDialogs final : public Dialogs {
public:
    void Message(const QString&, const QString& text) override { messages << text; }
    bool RetryCancel(const QString&, const QString& text) override
    {
        lastError = text;
        return false;
    }
    std::optional<QString> Input(const QString&, const QString&, const QString&) override
    {
        return std::nullopt;
    }
    QString OpenFile(const QString&, const QString&, const QString&, const QString&, bool) override
    {
        return {};
    }
    QString GetDir(const QString&) override { return {}; }
    void Beep() override {}

    QString lastError;
    QStringList messages;
};

}  // namespace tarvelon
