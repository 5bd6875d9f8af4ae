#!/usr/bin/env python3
"""What a recording of the sink heard while windows_tunes.exe played: every sound's tones,
their lengths, the pauses between them and their pitch, against what the program sends.

Usage: heard.py RECORDING.raw RATE   (mono 16-bit little-endian samples)
Exits 1, saying what differs, when the recording does not hold the sounds as sent."""
import sys

import numpy as np

# The program's sounds, in the order windows_tunes plays them: the tones (ms) and the
# silences between them (ms). A beep lasts 40 ms, a tone at least 120 ms; in a tune a "2" is
# four beeps and a pause, a "3" two beeps and half a pause, a "1" sixteen beeps and a pause,
# a "0" a pause, of 60 ms.
SOUNDS = [
    ("the beep of a right answer", [120], []),
    ("a tune of two notes", [120, 640], [30]),
    ("the completion tune", [160, 160, 160, 160, 640], [120, 120, 120, 120]),
]
PITCH_HZ = 880
LOUD = 1500          # a sample louder than this is part of a tone
JOINED_MS = 25       # a silence shorter than this is counted into the tone around it
APART_MS = 700       # a silence longer than this ends a sound
# A tone played whole is heard within 3 ms of its length: its soft edges keep about 2 ms of
# it below LOUD. A device that loses the start of a stream or cuts off its end loses more.
WHOLE_MS = 3


def tones_of(samples, rate):
    """(first sample, last sample) of each run of loud samples."""
    loud = np.flatnonzero(np.abs(samples.astype(np.int32)) > LOUD)
    if loud.size == 0:
        return []
    breaks = np.flatnonzero(np.diff(loud) > rate * JOINED_MS // 1000)
    firsts = np.concatenate(([loud[0]], loud[breaks + 1]))
    lasts = np.concatenate((loud[breaks], [loud[-1]]))
    return list(zip(firsts, lasts))


def pitch(samples, rate):
    """The strongest frequency of the samples and the share of their energy within 40 Hz of
    the beeps' pitch."""
    windowed = samples.astype(np.float64) * np.hanning(samples.size)
    power = np.abs(np.fft.rfft(windowed)) ** 2
    freqs = np.fft.rfftfreq(samples.size, 1.0 / rate)
    near = np.abs(freqs - PITCH_HZ) <= 40
    return freqs[np.argmax(power)], power[near].sum() / power.sum()


def main():
    samples = np.fromfile(sys.argv[1], dtype="<i2")
    rate = int(sys.argv[2])
    ms = lambda n: n * 1000.0 / rate
    tones = tones_of(samples, rate)
    sounds = []
    for tone in tones:
        if sounds and ms(tone[0] - sounds[-1][-1][1]) < APART_MS:
            sounds[-1].append(tone)
        else:
            sounds.append([tone])
    faults = []
    said = []
    if len(sounds) != len(SOUNDS):
        faults.append(f"heard {len(sounds)} sounds, not {len(SOUNDS)}: tones of "
                      + ", ".join(f"{ms(b - a + 1):.0f} ms at {ms(a):.0f} ms" for a, b in tones))
    for (name, sent, pauses), heard in zip(SOUNDS, sounds):
        lengths = [ms(b - a + 1) for a, b in heard]
        gaps = [ms(heard[i + 1][0] - heard[i][1] - 1) for i in range(len(heard) - 1)]
        pitches = [pitch(samples[a:b + 1], rate) for a, b in heard]
        said.append(f"{name}: " + ", ".join(f"{n:.0f} ms" for n in lengths)
                    + (" with pauses of " + ", ".join(f"{g:.0f} ms" for g in gaps) if gaps else "")
                    + ", at " + ", ".join(f"{p:.0f} Hz" for p, _ in pitches))
        if len(heard) != len(sent):
            faults.append(f"{name}: {len(heard)} tones heard, {len(sent)} sent")
            continue
        for i, (length, want) in enumerate(zip(lengths, sent)):
            if not want - WHOLE_MS <= length <= want + 20:
                faults.append(f"{name}: tone {i + 1} lasts {length:.0f} ms, sent {want} ms")
        for i, (gap, want) in enumerate(zip(gaps, pauses)):
            # A pause is the time the tune waited between its beeps: a busy machine may make
            # it a little longer, never shorter.
            if not want - 10 <= gap <= want + 40:
                faults.append(f"{name}: the pause after tone {i + 1} lasts {gap:.0f} ms, sent {want} ms")
        for i, (peak, share) in enumerate(pitches):
            if abs(peak - PITCH_HZ) > 15 or share < 0.9:
                faults.append(f"{name}: tone {i + 1} is at {peak:.0f} Hz with {share:.0%} of its "
                              f"energy near {PITCH_HZ} Hz")
    for line in said:
        print("heard " + line)
    for fault in faults:
        print("not as sent: " + fault, file=sys.stderr)
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
