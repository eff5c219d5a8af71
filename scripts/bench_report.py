#!/usr/bin/env python3
"""Prints benchmark results as one row per operation: its time at each document
size and the ratio to the previous size, so that growth worse than linear (a
ratio well above the tenfold step of the sizes) stands out. Given several
runs (files, or repetitions), each cell is the lowest time."""
import sys

from bench_results import load

# The growth from 10,000 to 100,000 page items that the targets allow: x12,
# and x15 for opening and saving, which read and write every byte.
TARGET_STEP = (10000, 100000)


def growth_allowed(name):
    return 15 if name.startswith(("BM_OpenDocument", "BM_SaveDocument")) else 12


def main(paths):
    table = load(paths)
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
        low, high = TARGET_STEP
        if low in row and high in row and row[high][0] / row[low][0] > growth_allowed(name):
            verdict = f"  <- grows more than x{growth_allowed(name)} from {low:,} to {high:,}"
        print(f"{name:32}" + "".join(cells) + "   " + " ".join(ratios) + verdict)
    print("\nSizes are page items per document; each step is tenfold, so a ratio near x10 is linear.")
    if any(size not in row for row in table.values() for size in sizes):
        print("'-': size left out, the operation takes too long there for a run of a few minutes.")


if __name__ == "__main__":
    main(sys.argv[1:])
