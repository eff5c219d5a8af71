"""Reads Google Benchmark JSON output: the time of each operation at each
document size. Several runs of one build (files, or repetitions within a
file) give the lowest time of each: on a shared machine a run is only ever
slowed down by what else runs, so the lowest is the steadiest figure."""
import json
from collections import OrderedDict


def load(paths):
    """Returns {operation: {size: (milliseconds, unit)}}, operations in the
    order of the first file, each cell the lowest time over all runs."""
    table = OrderedDict()
    for path in paths:
        with open(path) as f:
            runs = json.load(f)["benchmarks"]
        for run in runs:
            if run.get("run_type") == "aggregate" or run.get("error_occurred"):
                continue
            # "BM_Name/SIZE", "BM_Name/SIZE/iterations:N" for a fixed count, or
            # "Name/SIZE/ARG" for a further argument, which stays in the name.
            parts = run["name"].split("/")
            size = parts[1]
            name = "/".join([parts[0]] + [part for part in parts[2:] if ":" not in part])
            row = table.setdefault(name, OrderedDict())
            value = (run["real_time"], run["time_unit"])
            if int(size) not in row or value[0] < row[int(size)][0]:
                row[int(size)] = value
    return table
