#!/usr/bin/env python3
"""Runs the core benchmark's formatters interleaved in random order and
records, through bench/row, one ratio per repetition pair (the i-th
repetition of FormatFixed over the i-th of the other formatter, same input):
FormatFixed / std::to_chars on the real totals and on the pool (target
<= 0.60 each), and FormatFixed / snprintf on the pool (<= 0.15).
  bench/ratios.py BENCH_CORE [REPETITIONS]"""
import json
import os
import statistics
import subprocess
import sys

bench = sys.argv[1]
repetitions = int(sys.argv[2]) if len(sys.argv) > 2 else 15
row = os.path.join(os.path.dirname(os.path.abspath(__file__)), "row")

out = subprocess.run(
    [bench, f"--benchmark_repetitions={repetitions}", "--benchmark_enable_random_interleaving=true",
     "--benchmark_min_time=0.1", "--benchmark_format=json",
     "--benchmark_filter=FormatFixed|ToChars|Snprintf"],
    check=True, capture_output=True, text=True).stdout
times = {}  # run name -> per-repetition ns, in repetition order
for b in json.loads(out)["benchmarks"]:
    if b.get("run_type") == "iteration":
        times.setdefault(b["run_name"], {})[b["repetition_index"]] = b["cpu_time"]


def series(name):
    runs = times.get(name)
    if not runs:
        sys.exit(f"bench/ratios.py: no runs of {name}")
    return [runs[i] for i in sorted(runs)]


for name in sorted(times):
    print(f"{name}: median {statistics.median(series(name)):.1f} ns of {len(times[name])}")

rows = [
    ("FormatFixed / to_chars fixed 5, real totals", "<= 0.60", "BM_FormatFixed/1", "BM_ToCharsFixed/1"),
    ("FormatFixed / to_chars fixed 5, pool", "<= 0.60", "BM_FormatFixed/0", "BM_ToCharsFixed/0"),
    ("FormatFixed / snprintf %.5f, pool", "<= 0.15", "BM_FormatFixed/0", "BM_Snprintf/0"),
]
for label, target, ours, theirs in rows:
    a, b = series(ours), series(theirs)
    if len(a) != len(b):
        sys.exit(f"bench/ratios.py: {ours} and {theirs} ran {len(a)} and {len(b)} times")
    subprocess.run([row, label, target] + [f"{x / y:.4f}" for x, y in zip(a, b)], check=True)
