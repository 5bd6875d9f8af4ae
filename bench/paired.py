#!/usr/bin/env python3
"""Times a command against its floor in paired runs, floor and figure one after the other, so
that the machine's load falls on both alike, and prints the figure, the floor, their ratio (the
median of the pairs' ratios, with the smallest and largest as the spread) and the goal.

    paired.py --label TEXT [--runs N] [--goal X] [--speedup] [--memory-goal X]
              [--memory-under MB] --floor 'SHELL COMMAND' --figure 'SHELL COMMAND'

Each command runs under sh with its standard output thrown away. The ratio is figure time over
floor time, goal "at most X"; with --speedup it is floor time over figure time, goal "at least
X" (the floor is then the slower peer, say --jobs 1). Peak resident memory is the largest process's
of each run (GNU time); --memory-goal asks figure memory within X times the floor's, --memory-under
a figure memory under MB; --memory-only prints memory alone. Exits 1 when a command fails; a goal missed is printed, not an error.
"""
import argparse
import os
import statistics
import subprocess
import sys
import tempfile
import time


def run(command):
    """Seconds and peak resident MB of one run of a shell command."""
    # GNU time measures the memory: a child forked from this interpreter would start its peak
    # at the interpreter's size.
    with tempfile.NamedTemporaryFile("r") as report, open(os.devnull, "wb") as null:
        start = time.monotonic()
        done = subprocess.run(["/usr/bin/time", "-f", "%M", "-o", report.name, "sh", "-c", command],
                              stdout=null)
        seconds = time.monotonic() - start
        if done.returncode != 0:
            sys.exit(f"paired.py: exit {done.returncode}: {command}")
        kilobytes = float(report.read().split()[-1])
    return seconds, kilobytes / 1024.0


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--label", required=True)
    parser.add_argument("--runs", type=int, default=int(os.environ.get("RUNS", "11")))
    parser.add_argument("--goal", type=float)
    parser.add_argument("--speedup", action="store_true")
    parser.add_argument("--memory-goal", type=float)
    parser.add_argument("--memory-under", type=float)
    parser.add_argument("--memory-only", action="store_true")
    parser.add_argument("--floor", required=True)
    parser.add_argument("--figure", required=True)
    args = parser.parse_args()
    floors, figures, ratios = [], [], []
    for _ in range(max(1, args.runs)):
        floor = run(args.floor)
        figure = run(args.figure)
        floors.append(floor)
        figures.append(figure)
        ratios.append(floor[0] / figure[0] if args.speedup else figure[0] / floor[0])
    median = statistics.median
    ratio = median(ratios)
    figure_s, floor_s = median(f[0] for f in figures), median(f[0] for f in floors)
    figure_mb, floor_mb = median(f[1] for f in figures), median(f[1] for f in floors)
    line = (f"{args.label}: {figure_s:.3f} s, {figure_mb:.1f} MB; floor {floor_s:.3f} s, "
            f"{floor_mb:.1f} MB; ratio {ratio:.2f}x (min/median/max {min(ratios):.2f}/"
            f"{ratio:.2f}/{max(ratios):.2f}, {len(ratios)} pairs)")
    if args.goal is not None:
        met = ratio >= args.goal if args.speedup else ratio <= args.goal
        line += f"; goal {'>=' if args.speedup else '<='} {args.goal:g}x: {'OK' if met else 'NOT MET'}"
    if args.memory_only:
        line = (f"{args.label}: {figure_mb:.1f} MB; floor {floor_mb:.1f} MB; ratio "
                f"{figure_mb / floor_mb:.2f}x (medians of {len(figures)} runs)")
    if args.memory_goal is not None:
        memory = figure_mb / floor_mb
        met = memory <= args.memory_goal
        line += (f"; memory {memory:.2f}x the floor's (goal <= {args.memory_goal:g}x: "
                 f"{'OK' if met else 'NOT MET'})")
    if args.memory_under is not None:
        met = figure_mb < args.memory_under
        line += f"; memory goal under {args.memory_under:g} MB: {'OK' if met else 'NOT MET'}"
    print(line, flush=True)


if __name__ == "__main__":
    main()
