#!/usr/bin/env python3
"""Prints two benchmark runs side by side (before and after a change): each
operation's time at each document size in both, and the growth of the later
run from 10,000 to 100,000 page items, as a Markdown table."""
import json
import sys
from collections import OrderedDict


def load(path):
    with open(path) as f:
        runs = json.load(f)["benchmarks"]
    table = OrderedDict()
    for run in runs:
        if run.get("run_type") == "aggregate" or run.get("error_occurred"):
            continue
        # "BM_Name/SIZE", or "BM_Name/SIZE/iterations:N" for a fixed count.
        name, size = run["name"].split("/")[:2]
        table.setdefault(name, {})[int(size)] = run["real_time"]
    return table


def cell(row, size):
    value = row.get(size)
    if value is None:
        return "-"
    return f"{value:.3f}" if value < 10 else f"{value:,.0f}"


def main(before_path, after_path):
    before, after = load(before_path), load(after_path)
    sizes = sorted({size for t in (before, after) for row in t.values() for size in row})
    print("| operation (ms) | " + " | ".join(f"{s:,}" for s in sizes) + " | x 10k->100k |")
    print("|---|" + "---|" * len(sizes) + "---|")
    for name in list(after) + [n for n in before if n not in after]:
        b, a = before.get(name, {}), after.get(name, {})
        cells = [f"{cell(b, s)} / {cell(a, s)}" for s in sizes]
        growth = f"x{a[100000] / a[10000]:.1f}" if 10000 in a and 100000 in a and a[10000] > 0 else "-"
        print(f"| {name[3:]} | " + " | ".join(cells) + f" | {growth} |")
    print("\nEach cell: before / after, milliseconds per operation; '-': not run.")


if __name__ == "__main__":
    main(sys.argv[1], sys.argv[2])
