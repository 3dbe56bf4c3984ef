#!/usr/bin/env python3
"""Dialog-host benchmark of long scripts: pdehost with the features-k15
panel on the sample printer, its tab-margin window opened, and a script of
LINES lines "step 214 up 100000" read from standard input (the stepper at
its end after the first clicks: every later click beeps). Prints, per
script, its size, the wall time (best of a few runs) and the peak resident
memory of pdehost (by /usr/bin/time, as bench_prefilter.py measures it: a
child forked straight from Python starts with Python's own pages, so its
rusage peak is Python's whenever the program's is smaller).

Usage: bench_events.py [build-dir] [--lines N ...]   (default: build; 10 100)
Goal: memory flat in the number of events (what a run keeps grows with the
script's lines, not with the clicks); time linear in the clicks.
"""
import argparse
import os
import subprocess
import tempfile
import time

TOP = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
RUNS = 3


def script(lines):
    """The tab-margin window's stepper clicked lines x 100,000 times."""
    steps = "".join("  step 214 up 100000\n" for _ in range(lines))
    return ("modal\n" + steps + "  click 221\nend\n"
            'choose 100 "Advanced Finishing"\ncheck @ZRTabMarginShiftEx on\nclick 101\n')


def run(cmd, text, tmp):
    """Wall time and peak resident memory (KB) of one run."""
    out = os.path.join(tmp, "time.out")
    start = time.perf_counter()
    proc = subprocess.run(["/usr/bin/time", "-f", "%M", "-o", out] + cmd, input=text.encode(),
                          stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    elapsed = time.perf_counter() - start
    if proc.returncode != 0:
        raise SystemExit("pdehost failed on the {}-line script".format(text.count("step")))
    with open(out) as f:
        return elapsed, int(f.read().split()[-1])


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("build", nargs="?", default=os.path.join(TOP, "build"))
    parser.add_argument("--lines", type=int, nargs="+", default=[10, 100])
    args = parser.parse_args()
    build = os.path.abspath(args.build)
    host = os.path.join(build, "bin", "pdehost")
    bundle = os.path.join(build, "plugins", "features-k15.plugin")
    ppd = os.path.join(TOP, "samples", "sample-k15.ppd")
    for p in (host, bundle):
        if not os.path.exists(p):
            raise SystemExit("missing {} (build first)".format(p))
    cmd = [host, "--ppd", ppd, "--bundle", bundle, "--script", "-"]
    print("{:>6} {:>10} {:>12} {:>8} {:>10}".format("lines", "script", "clicks", "wall s", "peak MB"))
    with tempfile.TemporaryDirectory() as tmp:
        for lines in args.lines:
            text = script(lines)
            results = [run(cmd, text, tmp) for _ in range(RUNS)]
            best = min(r[0] for r in results)
            peak = max(r[1] for r in results)
            print("{:>6} {:>8} B {:>12,} {:>8.2f} {:>10.1f}".format(
                lines, len(text), lines * 100000, best, peak / 1024))


if __name__ == "__main__":
    main()
