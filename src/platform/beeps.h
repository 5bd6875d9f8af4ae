// The sound of the beeps: beeps called in a row join into one tone, and the time between calls
// apart stays as silence, so that a tune of beeps and pauses keeps its rhythm.
#pragma once

#include <QByteArray>
#include <QtGlobal>
#include <vector>

namespace tarvelon {

// One tone: where it starts in the sound (ms), how long it lasts, how many beeps it joins.
struct ToneRun {
    qint64 startMs = 0;
    qint64 lengthMs = 0;
    int beeps = 0;
    friend bool operator==(const ToneRun&, const ToneRun&) = default;
};

// A beep's share of a tone, the shortest tone, and the longest time between two calls that
// still counts as "in a row".
constexpr qint64 BeepMs = 40;
constexpr qint64 ShortestToneMs = 120;
constexpr qint64 InARowMs = 10;

// The tones for beeps called at the given times (ms, rising): a run of n beeps lasts
// max(ShortestToneMs, n x BeepMs); a gap between calls follows the tone before it as silence.
std::vector<ToneRun> BeepRuns(const std::vector<qint64>& callTimesMs);

// 16-bit signed mono samples of the runs at sampleRate: a soft-edged sine tone, silence
// between.
QByteArray BeepSamples(const std::vector<ToneRun>& runs, int sampleRate);

}  // namespace tarvelon
