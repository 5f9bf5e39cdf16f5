#!/usr/bin/env python3
"""Start-up pairs: each program is spawned with the first-frame library
preloaded, which ends it once its first frame is on the X server; the wall
time from spawn to exit and the peak resident memory (ru_maxrss) come from
wait4. Rounds run the programs one after the other (A B C C B A ...), after
one warm-up run each; every round gives one ratio per floor.
  pairs.py PRELOAD ROUNDS SUBJECT FLOOR...
Prints one line per program and round, then the ratios through bench/row."""
import os
import signal
import statistics
import subprocess
import sys
import time

FRAME_STATUS = 93  # what the preload library exits with at the first frame
TIMEOUT = 30


def run_once(program, preload):
    env = dict(os.environ, LD_PRELOAD=preload, QT_QPA_PLATFORM="xcb")
    devnull = os.open(os.devnull, os.O_RDWR)
    start = time.perf_counter_ns()
    pid = os.posix_spawn(program, [program], env,
                         file_actions=[(os.POSIX_SPAWN_DUP2, devnull, 1), (os.POSIX_SPAWN_DUP2, devnull, 2)])
    os.close(devnull)

    def too_long(*_):
        os.kill(pid, signal.SIGKILL)
    signal.signal(signal.SIGALRM, too_long)
    signal.alarm(TIMEOUT)
    _, status, usage = os.wait4(pid, 0)
    elapsed = time.perf_counter_ns() - start
    signal.alarm(0)
    if not os.WIFEXITED(status) or os.WEXITSTATUS(status) != FRAME_STATUS:
        sys.exit(f"startup: {os.path.basename(program)} ended without a first frame (status {status:#x})")
    return elapsed / 1e6, usage.ru_maxrss


def main():
    if len(sys.argv) < 5:
        sys.exit("usage: pairs.py PRELOAD ROUNDS SUBJECT FLOOR...")
    preload, rounds, programs = sys.argv[1], int(sys.argv[2]), sys.argv[3:]
    for p in programs:
        run_once(p, preload)  # warm the file and font caches
    results = {p: [] for p in programs}
    for n in range(rounds):
        # Every other round backwards, so no program always runs first.
        for p in programs if n % 2 == 0 else reversed(programs):
            results[p].append(run_once(p, preload))
    for p in programs:
        ms = [r[0] for r in results[p]]
        kb = [r[1] for r in results[p]]
        print(f"{os.path.basename(p)}: first frame {min(ms):.1f} / {statistics.median(ms):.1f} / {max(ms):.1f} ms, "
              f"peak memory {statistics.median(kb):.0f} kB (min / median / max; median of {rounds})")
    row = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "row")
    subject = programs[0]
    for floor, (what, target) in zip(programs[1:], FLOORS):
        times = [f"{s[0] / f[0]:.4f}" for s, f in zip(results[subject], results[floor])]
        memory = [f"{s[1] / f[1]:.4f}" for s, f in zip(results[subject], results[floor])]
        subprocess.run([row, f"start-up time, first frame: yearwise / {what}", target] + times, check=True)
        subprocess.run([row, f"start-up peak memory: yearwise / {what}", target] + memory, check=True)


# The floors after the subject, in order: the same controls by hand, the same
# in the "C" locale (what is left is the framework's own cost), the bare dialog.
FLOORS = [("hand-written Qt dialog, same 40 controls", "<= 1.00"),
          ("the same hand-written dialog in the C locale", "info"),
          ("bare Qt dialog", "info")]

if __name__ == "__main__":
    main()
