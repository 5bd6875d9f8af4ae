// The dialogs seam on real windows: message boxes, input box, open-file dialog, the
// "Select directory" dialog and the beep on the sound card.
#pragma once

#include "platform/dialogs.h"

#include <QPointer>
#include <QStringList>
#include <QWidget>
#include <memory>

namespace tarvelon {

class Beeper;

// Qt name filters for a filter in the "description|patterns|description|patterns" form:
// "(Textfiles)|*.txt" gives "(Textfiles) (*.txt)"; patterns separated by ";" are kept apart.
QStringList QtNameFilters(const QString& filter);

class QtDialogs final : public Dialogs {
public:
    // Dialogs are centred on host while it is visible, and stand alone before that.
    explicit QtDialogs(QWidget* host = nullptr);
    ~QtDialogs() override;
    void SetHost(QWidget* host) { host_ = host; }
    // The "Select directory" dialog opens here when it is given no directory.
    void SetProgramDirectory(const QString& directory) { programDirectory_ = directory; }
    // No sound from Beep.
    void SetMuted(bool muted);
    // The program is ending (a shutdown signal): every dialog open now is closed as its Cancel
    // or close box closes it, and from now on none is shown: a message is passed over, a
    // Retry/Cancel box answers Cancel, the other boxes answer as cancelled.
    void CloseAll();
    bool Closing() const { return closing_; }

    void Message(const QString& title, const QString& text) override;
    void Inform(const QString& title, const QString& text) override;
    bool RetryCancel(const QString& title, const QString& text) override;
    std::optional<QString> Input(const QString& prompt, const QString& title,
                                 const QString& defaultAnswer) override;
    QString OpenFile(const QString& title, const QString& startDirectory, const QString& filter,
                     const QString& defaultExtension, bool mustExist) override;
    QString GetDir(const QString& startDirectory) override;
    void Beep() override;

private:
    QWidget* Parent() const;

    QPointer<QWidget> host_;
    QString programDirectory_;
    bool closing_ = false;
    std::unique_ptr<Beeper> beeper_;
};

}  // namespace tarvelon
