"""Prints the results of Google Benchmark programs (their --benchmark_out JSON
files, given as arguments) as one Markdown table: each benchmark's name, real
time and every counter it reports, a column per counter name."""

import json
import sys

# The fields of a benchmark entry that are not counters.
FIELDS = {
    "name", "family_index", "per_family_instance_index", "run_name", "run_type",
    "repetitions", "repetition_index", "threads", "iterations", "real_time",
    "cpu_time", "time_unit", "aggregate_name", "aggregate_unit", "label",
    "error_occurred", "error_message",
}


def short(value):
    """A number in three significant digits, with k, M or G for large values."""
    suffix = ""
    for limit, name in ((1e9, "G"), (1e6, "M"), (1e3, "k")):
        if abs(value) >= limit:
            value, suffix = value / limit, name
            break
    text = f"{value:.3g}"
    if "e" in text:  # 999.5 and above round to "1e+03"
        text = f"{value:.0f}"
    return text + suffix


def plain(value):
    """A time in its own unit: whole numbers from 100 on, else three significant digits."""
    return f"{value:.0f}" if abs(value) >= 100 else f"{value:.3g}"


def main(paths):
    rows = []
    counters = []
    for path in paths:
        with open(path, encoding="utf-8") as file:
            text = file.read()
        if not text.strip():
            continue  # none of the program's benchmarks matched the filter
        for entry in json.loads(text).get("benchmarks", []):
            rows.append(entry)
            for key in entry:
                if key not in FIELDS and key not in counters:
                    counters.append(key)
    if not rows:
        print("no benchmark matched")
        return 1
    header = ["benchmark", "real time"] + counters
    table = [header]
    for entry in rows:
        if entry.get("error_occurred"):
            time = "error: " + entry.get("error_message", "")
        else:
            time = f"{plain(entry['real_time'])} {entry['time_unit']}"
        values = [short(entry[c]) if isinstance(entry.get(c), (int, float)) else "" for c in counters]
        table.append([entry["name"], time] + values)
    widths = [max(len(row[i]) for row in table) for i in range(len(header))]
    table.insert(1, ["-" * width for width in widths])
    for row in table:
        print("| " + " | ".join(cell.ljust(width) for cell, width in zip(row, widths)) + " |")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
