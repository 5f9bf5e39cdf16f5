#!/usr/bin/env python3
"""Runs the core benchmark once more in JSON and prints the formatter ratios:
FormatFixed against std::to_chars (target <= 0.8) and snprintf (<= 0.15)."""
import json
import subprocess
import sys

out = subprocess.run(
    [sys.argv[1], "--benchmark_repetitions=9", "--benchmark_enable_random_interleaving=true",
     "--benchmark_format=json",
     "--benchmark_filter=FormatFixed|ToChars|Snprintf"],
    check=True, capture_output=True, text=True).stdout
medians = {b["run_name"]: b["cpu_time"] for b in json.loads(out)["benchmarks"]
           if b.get("aggregate_name") == "median"}
ff, tc, sp = medians["BM_FormatFixed"], medians["BM_ToCharsFixed"], medians["BM_Snprintf"]
print(f"FormatFixed {ff:.1f} ns, to_chars {tc:.1f} ns, snprintf {sp:.1f} ns")
print(f"FormatFixed / to_chars = {ff / tc:.2f} (target <= 0.80)")
print(f"FormatFixed / snprintf = {ff / sp:.3f} (target <= 0.15)")
