// The dialogs seam: message boxes, input boxes, file and directory choosers, the beep.
// The widgets implement it with real dialogs; tests use a scripted fake.
#pragma once

#include <QString>
#include <optional>

namespace tarvelon {

class Dialogs {
public:
    virtual ~Dialogs() = default;

    // A message box with an exclamation icon and an OK button.
    virtual void Message(const QString& title, const QString& text) = 0;
    // A message box with an information icon and an OK button: good news, not a problem.
    // Dialogs that show no icon take it as a message.
    virtual void Inform(const QString& title, const QString& text) { Message(title, text); }
    // A message box with Retry and Cancel; true when the user chose Retry.
    virtual bool RetryCancel(const QString& title, const QString& text) = 0;
    // An input box; nullopt when cancelled.
    virtual std::optional<QString> Input(const QString& prompt, const QString& title,
                                         const QString& defaultAnswer) = 0;
    // The open-file dialog; an empty text when cancelled.
    // filter is in the "(Textfiles)|*.txt" form of description|patterns.
    virtual QString OpenFile(const QString& title, const QString& startDirectory,
                             const QString& filter, const QString& defaultExtension,
                             bool mustExist) = 0;
    // The "Select directory" dialog (GetDir); gives the chosen directory's path, or an empty
    // text when cancelled.
    virtual QString GetDir(const QString& startDirectory) = 0;
    // The system beep.
    virtual void Beep() = 0;
};

}  // namespace tarvelon
