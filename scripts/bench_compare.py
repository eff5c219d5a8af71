#!/usr/bin/env python3
"""Prints two builds' benchmark runs side by side (before and after a change):
each operation's time at each document size in both, and the growth of each
from 10,000 to 100,000 page items, as a Markdown table.

    bench_compare.py BEFORE.json AFTER.json
    bench_compare.py --before B1.json B2.json --after A1.json A2.json

With several runs of a build, each cell is its lowest time."""
import argparse
import sys

from bench_results import load


def cell(row, size):
    value = row.get(size)
    if value is None:
        return "-"
    return f"{value[0]:.3f}" if value[0] < 10 else f"{value[0]:,.0f}"


def growth(row):
    low, high = row.get(10000), row.get(100000)
    return f"x{high[0] / low[0]:.1f}" if low and high and low[0] > 0 else "-"


def arguments(argv):
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("runs", nargs="*", help="BEFORE.json AFTER.json")
    parser.add_argument("--before", nargs="+", default=[])
    parser.add_argument("--after", nargs="+", default=[])
    args = parser.parse_args(argv)
    if args.runs:
        if len(args.runs) != 2 or args.before or args.after:
            parser.error("give BEFORE.json AFTER.json, or --before and --after")
        args.before, args.after = [args.runs[0]], [args.runs[1]]
    if not args.before or not args.after:
        parser.error("give BEFORE.json AFTER.json, or --before and --after")
    return args


def main(argv):
    args = arguments(argv)
    before, after = load(args.before), load(args.after)
    sizes = sorted({size for t in (before, after) for row in t.values() for size in row})
    print("| operation (ms) | " + " | ".join(f"{s:,}" for s in sizes) + " | x 10k->100k |")
    print("|---|" + "---|" * len(sizes) + "---|")
    for name in list(after) + [n for n in before if n not in after]:
        b, a = before.get(name, {}), after.get(name, {})
        cells = [f"{cell(b, s)} / {cell(a, s)}" for s in sizes]
        label = name[3:] if name.startswith("BM_") else name
        print(f"| {label} | " + " | ".join(cells) + f" | {growth(b)} / {growth(a)} |")
    print("\nEach cell: before / after, milliseconds per operation (the lowest of the runs given); '-': not run.")


if __name__ == "__main__":
    main(sys.argv[1:])
