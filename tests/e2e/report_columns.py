"""Reads the report's files of one study with pandas, as a researcher would, and checks that
the numeric columns come out numeric and that the row counts agree with each other and with
the files' lines.

usage: report_columns.py FOLDER, which holds sections.csv, sections.jsonl, steps.csv,
steps.jsonl, summary.jsonl and datashop.txt of one study.
"""
import os
import sys

import pandas as pd
from pandas.api.types import is_integer_dtype

folder = sys.argv[1]
failures = []


def path(name):
    return os.path.join(folder, name)


def lines(name):
    with open(path(name), encoding="utf-8") as f:
        return sum(1 for line in f if line.strip())


def integers(frame, name, columns):
    for column in columns:
        if column not in frame.columns:
            failures.append(f"{name}: no column {column!r}")
        elif not is_integer_dtype(frame[column]):
            failures.append(f"{name}: column {column!r} is {frame[column].dtype}, not integers")


def same(what, left, right):
    if left != right:
        failures.append(f"{what}: {left} against {right}")


sections_csv = pd.read_csv(path("sections.csv"))
sections_json = pd.read_json(path("sections.jsonl"), lines=True)
steps_csv = pd.read_csv(path("steps.csv"))
steps_json = pd.read_json(path("steps.jsonl"), lines=True)
summary = pd.read_json(path("summary.jsonl"), lines=True)
datashop = pd.read_csv(path("datashop.txt"), sep="\t")

section_numbers = ["section", "level", "tries", "seconds", "score", "level_after", "idle"]
step_numbers = ["section", "step", "seconds", "level", "score", "level_after", "duration"]
for name, frame in [("sections.csv", sections_csv), ("sections.jsonl", sections_json)]:
    integers(frame, name, section_numbers)
for name, frame in [("steps.csv", steps_csv), ("steps.jsonl", steps_json)]:
    integers(frame, name, step_numbers)
integers(summary, "summary.jsonl", ["entries", "sections", "skipped_lines"])
integers(datashop, "datashop.txt", ["Attempt At Step"])

# Every line a row: no line merged into another by quoting, none read as a header.
same("sections.csv rows and lines", len(sections_csv), lines("sections.csv") - 1)
same("sections.jsonl rows and lines", len(sections_json), lines("sections.jsonl"))
same("steps.csv rows and lines", len(steps_csv), lines("steps.csv") - 1)
same("steps.jsonl rows and lines", len(steps_json), lines("steps.jsonl"))
same("datashop.txt rows and lines", len(datashop), lines("datashop.txt") - 1)
# The forms agree: as many rows in CSV as in JSON Lines, as many sections as the summary counts.
same("section rows in CSV and JSON Lines", len(sections_csv), len(sections_json))
same("step rows in CSV and JSON Lines", len(steps_csv), len(steps_json))
same("section rows and the summary's sections", len(sections_csv), int(summary["sections"].sum()))
same("summary lines and sessions", len(summary), len(summary.groupby(["log", "session"])))
same("summary sessions and those of the sections", len(summary),
     len(sections_csv.groupby(["log", "session"])))
integers(summary, "summary.jsonl", ["session"])
if len(datashop) == 0:
    failures.append("datashop.txt: no rows")
# The seconds to solve: numbers where solved (NaN elsewhere), within the section's seconds.
for name, frame in [("sections.csv", sections_csv), ("sections.jsonl", sections_json)]:
    if "seconds_to_solve" not in frame.columns:
        failures.append(f"{name}: no column 'seconds_to_solve'")
        continue
    solved = frame["outcome"] == "solved"
    if frame.loc[solved, "seconds_to_solve"].isna().any() or frame.loc[~solved, "seconds_to_solve"].notna().any():
        failures.append(f"{name}: seconds_to_solve is not there exactly for solved sections")
    if (frame.loc[solved, "seconds_to_solve"] > frame.loc[solved, "seconds"]).any():
        failures.append(f"{name}: seconds_to_solve beyond the section's seconds")
integers(datashop, "datashop.txt", ["Duration (sec)"])
if "Problem Start Time" in datashop and pd.to_datetime(datashop["Problem Start Time"]).isna().any():
    failures.append("datashop.txt: Problem Start Time not a time on every row")

# One learner id everywhere: a text column of every form, the same learners in sections, steps
# and DataShop, each learner within one class.
for name, frame in [("sections.csv", sections_csv), ("sections.jsonl", sections_json),
                    ("steps.csv", steps_csv), ("steps.jsonl", steps_json)]:
    if "learner" not in frame.columns:
        failures.append(f"{name}: no column 'learner'")
    elif frame["learner"].dtype != object or frame["learner"].isna().any():
        failures.append(f"{name}: column 'learner' is {frame['learner'].dtype} or has gaps")
if "learner" in sections_csv and "learner" in steps_csv:
    same("learners in sections and steps", sorted(sections_csv["learner"].unique()),
         sorted(steps_csv["learner"].unique()))
    same("learners in sections and DataShop", sorted(sections_csv["learner"].unique()),
         sorted(datashop["Anon Student Id"].unique()))
    classes = sections_csv.groupby("learner")["class"].nunique()
    if (classes > 1).any():
        failures.append(f"learners in several classes: {list(classes[classes > 1].index)}")
    # Grouping by class and students gives no more learners than the learner id does.
    same("learners by id and by class and students", sections_csv["learner"].nunique(),
         sections_csv.groupby(["class", "students"]).ngroups)
for column in section_numbers:
    if column in sections_csv and column in sections_json and \
            not sections_csv[column].equals(sections_json[column]):
        failures.append(f"column {column!r} differs between CSV and JSON Lines")

for failure in failures:
    print(failure, file=sys.stderr)
print(f"{len(sections_csv)} sections, {len(steps_csv)} steps, {len(datashop)} DataShop rows "
      f"of {len(summary)} logs: {'ok' if not failures else 'FAILED'}")
sys.exit(1 if failures else 0)
