// The beep on the sound card. Beeps are gathered while the program is busy (a tune blocks
// between its beeps) and sound together, with their rhythm, as soon as it is idle again.
// Muted, or without an audio device, it is silent.
#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <vector>

namespace tarvelon {

class Beeper final : public QObject {
public:
    explicit Beeper(QObject* parent = nullptr);

    void SetMuted(bool muted) { muted_ = muted; }
    bool Muted() const { return muted_; }
    void Beep();

private:
    void Play();

    bool muted_ = false;
    bool scheduled_ = false;
    QElapsedTimer clock_;
    std::vector<qint64> calls_;
};

}  // namespace tarvelon
