// The replay clock and tape counter: their readings and how they are shown.
#pragma once

#include <QString>

namespace tarvelon {

// The clock as hours, minutes and seconds of a 12-hour dial ("1:05:09"); a negative
// reading keeps its sign ("-0:00:05").
QString ClockText(double seconds);

// The tape counter of a cassette recorder for a clock reading in seconds.
double TapeCurve(double clockSeconds);

// The tape reading: tapeStart + tapeFactor x clock, or the curve when tapeFactor is -1.
double TapeReading(double tapeStart, double tapeFactor, double clockSeconds);

// The tape counter rounded, at least three digits ("000", "042", "1234").
QString TapeText(double count);

}  // namespace tarvelon
