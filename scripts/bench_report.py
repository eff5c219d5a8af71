#!/usr/bin/env python3
"""Prints benchmark results as one row per operation: its time at each document
size and the ratio to the previous size, so that growth worse than linear (a
ratio well above the tenfold step of the sizes) stands out."""
import json
import sys
from collections import OrderedDict


def main(path):
    with open(path) as f:
        runs = json.load(f)["benchmarks"]
    table = OrderedDict()
    for run in runs:
        if run.get("run_type") == "aggregate":
            continue
        name, _, size = run["name"].partition("/")
        table.setdefault(name, OrderedDict())[int(size)] = (run["real_time"], run["time_unit"])
    sizes = sorted({size for row in table.values() for size in row})
    header = f"{'operation':32}" + "".join(f"{size:>14,}" for size in sizes) + "   growth per step"
    print(header)
    print("-" * len(header))
    for name, row in table.items():
        cells, ratios, previous = [], [], None
        for size in sizes:
            if size not in row:
                cells.append(f"{'-':>14}")
                continue
            value, unit = row[size]
            cells.append(f"{value:>11.3f} {unit:2}")
            if previous:
                ratios.append(f"x{value / previous:.1f}")
            previous = value
        verdict = ""
        if ratios and any(float(r[1:]) > 30 for r in ratios):
            verdict = "  <- faster than linear growth"
        print(f"{name:32}" + "".join(cells) + "   " + " ".join(ratios) + verdict)
    print("\nSizes are page items per document; each step is tenfold, so a ratio near x10 is linear.")
    if any(size not in row for row in table.values() for size in sizes):
        print("'-': size left out, the operation takes too long there for a run of a few minutes.")


if __name__ == "__main__":
    main(sys.argv[1])
