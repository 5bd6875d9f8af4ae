// The sound of the beeps.
#include "platform/beeps.h"

#include <QtEndian>
#include <algorithm>
#include <cmath>
#include <numbers>

namespace tarvelon {

namespace {

constexpr double ToneHz = 880;
constexpr double Volume = 0.35;
constexpr qint64 EdgeMs = 5;

// Up to three beeps last 120 ms; a fourth makes it 160 ms.
qint64 ToneLength(int beeps) { return std::max(ShortestToneMs, beeps * BeepMs); }

}  // namespace

// Calls at 0, 5 and 300 ms give two tones: the first two calls join into one of 120 ms, and the
// third starts at 120 + 295 = 415 ms.
std::vector<ToneRun> BeepRuns(const std::vector<qint64>& callTimesMs)
{
    std::vector<ToneRun> runs;
    for (std::size_t i = 0; i < callTimesMs.size(); ++i) {
        const qint64 gap = i == 0 ? 0 : callTimesMs[i] - callTimesMs[i - 1];
        // The gap is measured from the previous call, not the run's first, so a steady series
        // joins however long it gets.
        if (i > 0 && gap < InARowMs) {
            ToneRun& run = runs.back();
            ++run.beeps;
            run.lengthMs = ToneLength(run.beeps);
            continue;
        }
        const qint64 start = runs.empty() ? 0 : runs.back().startMs + runs.back().lengthMs + gap;
        runs.push_back({start, ToneLength(1), 1});
    }
    return runs;
}

QByteArray BeepSamples(const std::vector<ToneRun>& runs, int sampleRate)
{
    if (runs.empty()) {
        return {};
    }
    const qint64 totalMs = runs.back().startMs + runs.back().lengthMs;
    const qint64 count = totalMs * sampleRate / 1000;
    // Two bytes a sample; the zero fill is the silence, so the loop writes only the tones.
    QByteArray bytes(static_cast<qsizetype>(count * 2), '\0');
    auto* samples = reinterpret_cast<qint16*>(bytes.data());
    const qint64 edge = EdgeMs * sampleRate / 1000;
    for (const ToneRun& run : runs) {
        const qint64 first = run.startMs * sampleRate / 1000;
        const qint64 length = run.lengthMs * sampleRate / 1000;
        for (qint64 k = 0; k < length && first + k < count; ++k) {
            // Rises from 0 over the first 5 ms and falls over the last 5, since an abrupt edge
            // would be heard as a click.
            const double envelope = std::min({1.0, double(k) / edge, double(length - k) / edge});
            const double value = Volume * envelope
                                 * std::sin(2 * std::numbers::pi * ToneHz * double(k) / sampleRate);
            samples[first + k] = qToLittleEndian(static_cast<qint16>(std::lround(value * 32767)));
        }
    }
    return bytes;
}

}  // namespace tarvelon
