#!/usr/bin/env python3
"""Summarises soak samples: lines of "epoch-seconds rss-kB cpu-ticks".

Prints the resident memory at the start and the end, the least-squares slope
of the memory over the first and the second half (kB per minute) and the
processor use over the whole run.
"""
import sys


def slope(points):
    """Least-squares slope of (t, y) points, in y per unit of t."""
    n = len(points)
    if n < 2:
        return 0.0
    mt = sum(t for t, _ in points) / n
    my = sum(y for _, y in points) / n
    den = sum((t - mt) ** 2 for t, _ in points)
    return sum((t - mt) * (y - my) for t, y in points) / den if den else 0.0


def main():
    path, hz = sys.argv[1], float(sys.argv[2])
    rows = []
    with open(path) as f:
        for line in f:
            t, rss, cpu = line.split()
            rows.append((float(t), int(rss), int(cpu)))
    if len(rows) < 4:
        sys.exit("soak: too few samples")
    t0 = rows[0][0]
    minutes = [((t - t0) / 60.0, rss) for t, rss, _ in rows]
    half = len(minutes) // 2
    span = rows[-1][0] - t0
    cpu = (rows[-1][2] - rows[0][2]) / hz
    print(f"soak: {len(rows)} samples over {span:.0f} s")
    print(f"resident memory: {rows[0][1]} kB at the start, {rows[-1][1]} kB at the end, "
          f"peak {max(r[1] for r in rows)} kB")
    print(f"memory slope: first half {slope(minutes[:half + 1]):+.2f} kB/min, "
          f"second half {slope(minutes[half:]):+.2f} kB/min, whole run {slope(minutes):+.2f} kB/min")
    print(f"processor use: {cpu:.2f} s of processor time, {100.0 * cpu / span:.3f}% of one core")


if __name__ == "__main__":
    main()
