#!/usr/bin/env python3
"""Dialog-host benchmark of `pdehost --describe`: the features-k15 panel on
the k15 sample printer (samples/sample-k15.ppd) with the choices of options
the panel shows as pop-ups made long: one option (MediaType) of 625, 1,250,
2,500 and 5,000 choices, and four options (MediaType, OutputBin, ZRStaple,
ZRMediaColor) of 5,000 choices each. Eight constraint lines name some of the
added choices, whatever their number, so that the panel's conflict work
runs while libcups's own (it checks every constraint of the PPD at each
mark) stays the same. --describe drives every choice and, between two,
takes the dialog back to how it opened (the marks, the settings, each panel
restored and shown), so each choice costs one restore of the panel.

Prints per PPD its choices, the CPU time (user + system) and wall time of
pdehost --describe (best of a few runs), the CPU time per choice, and the
CPU time of a plain run (--options) of the same PPD. A run that takes longer
than the time limit is stopped and shown as such.

Usage: bench_describe.py [build-dir] [--runs N] [--limit SECONDS] [--only NAME ...]
       (default: build, 3 runs, 600 s; NAME: 625 1250 2500 5000 4x5000)
Goal: the time per choice stays the same as the choices grow (a cost that
grows with the choices, not with their square).
"""
import argparse
import os
import re
import subprocess
import tempfile
import time

TOP = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
SAMPLE = os.path.join(TOP, "samples", "sample-k15.ppd")
CASES = [("625", ["MediaType"], 625), ("1250", ["MediaType"], 1250), ("2500", ["MediaType"], 2500),
         ("5000", ["MediaType"], 5000),
         ("4x5000", ["MediaType", "OutputBin", "ZRStaple", "ZRMediaColor"], 5000)]


def generate(path, options, count):
    """The sample printer with count more choices in each of options, and
    eight constraint lines on some of them."""
    with open(SAMPLE, encoding="latin-1") as f:
        lines = f.read().split("\n")
    out = []
    for line in lines:
        m = re.match(r"\*CloseUI: \*(\S+)", line)
        if m and m.group(1) in options:
            kw = m.group(1)
            out += ['*{0} Bench{1:05d}/Bench choice {1}: ""'.format(kw, i) for i in range(count)]
        out.append(line)
    first = options[0]
    for i in (1, count // 3, count // 2, count - 1):
        out.append("*UIConstraints: *{} Bench{:05d} *ZRPunch True".format(first, i))
        out.append("*UIConstraints: *ZRPunch True *{} Bench{:05d}".format(first, i))
    with open(path, "w", encoding="latin-1") as f:
        f.write("\n".join(out) + "\n")


def cpu_run(cmd, limit):
    """CPU seconds (user + system) and wall seconds of one run, or None when
    it did not end within limit seconds."""
    start = time.perf_counter()
    proc = subprocess.Popen(cmd, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    while True:
        pid, status, usage = os.wait4(proc.pid, os.WNOHANG)
        if pid:
            break
        if time.perf_counter() - start > limit:
            proc.kill()
            os.wait4(proc.pid, 0)
            return None
        time.sleep(0.01)
    wall = time.perf_counter() - start
    if os.waitstatus_to_exitcode(status) != 0:
        raise SystemExit("failed: " + " ".join(cmd))
    return usage.ru_utime + usage.ru_stime, wall


def best(cmd, runs, limit):
    results = []
    for _ in range(runs):
        r = cpu_run(cmd, limit)
        if r is None:
            return None
        results.append(r)
    return min(r[0] for r in results), min(r[1] for r in results)


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("build", nargs="?", default=os.path.join(TOP, "build"))
    parser.add_argument("--runs", type=int, default=3)
    parser.add_argument("--limit", type=float, default=600.0)
    parser.add_argument("--only", nargs="+", choices=[c[0] for c in CASES])
    args = parser.parse_args()
    build = os.path.abspath(args.build)
    host = os.path.join(build, "bin", "pdehost")
    bundle = os.path.join(build, "plugins", "features-k15.plugin")
    for p in (host, bundle):
        if not os.path.exists(p):
            raise SystemExit("missing {} (build first)".format(p))
    print("{:>8} {:>8} {:>12} {:>12} {:>14} {:>12}".format(
        "case", "choices", "describe CPU", "wall", "CPU per choice", "plain CPU"))
    with tempfile.TemporaryDirectory() as tmp:
        for name, options, count in CASES:
            if args.only and name not in args.only:
                continue
            ppd = os.path.join(tmp, "describe-{}.ppd".format(name))
            generate(ppd, options, count)
            choices = count * len(options)
            # The panels' remembered values go to a scratch home.
            os.environ["HOME"] = tmp
            plain = best([host, "--ppd", ppd, "--bundle", bundle, "--options"], args.runs, args.limit)
            described = best([host, "--describe", "--ppd", ppd, "--bundle", bundle], args.runs, args.limit)
            plain_text = "{:.2f} s".format(plain[0]) if plain else "> limit"
            if described is None:
                print("{:>8} {:>8} {:>12} {:>12} {:>14} {:>12}".format(
                    name, choices, "> {:.0f} s".format(args.limit), "", "", plain_text))
                continue
            cpu, wall = described
            print("{:>8} {:>8} {:>10.2f} s {:>10.2f} s {:>11.0f} us {:>12}".format(
                name, choices, cpu, wall, cpu / choices * 1e6, plain_text))


if __name__ == "__main__":
    main()
