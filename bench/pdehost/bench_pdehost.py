#!/usr/bin/env python3
"""Dialog-host benchmark: pdehost with the features-m15 panel against a
process that only opens the PPD with libcups, marks its defaults and checks
its conflicts (bench_ppd_baseline), on generated PPDs of 2,000 and 8,000
options with 4 constraints per option, half of them naming the panel's
keywords. Prints the wall time of both (best of several runs, taken in turns)
and the ratio; with --instructions also the instructions each executes
(counted by valgrind's callgrind, whole process, dynamic loader included),
which a busy machine does not change.

Usage: bench_pdehost.py [build-dir] [--instructions]    (default: build)
Goal: ratio at most 1.2 at both sizes (the panel's own cost grows no steeper
than libcups's).
"""
import os
import re
import subprocess
import sys
import tempfile
import time

TOP = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
RUNS = 9
SIZES = (2000, 8000)
# Keywords the features panel shows (each with a few choices).
PANEL = ["MediaType", "OutputBin", "ZRStaple", "ZRPunch", "Smoothing", "ZRJog"]


def generate(path, options):
    out = ['*PPD-Adobe: "4.3"', '*FormatVersion: "4.3"', '*FileVersion: "1.0"',
           "*LanguageVersion: English", "*LanguageEncoding: ISOLatin1",
           '*PCFileName: "ZRBENCH.PPD"', '*Manufacturer: "Zor"', '*Product: "(Zor Bench)"',
           '*ModelName: "Zor Bench"', '*ShortNickName: "Zor Bench"', '*NickName: "Zor Bench"',
           '*PSVersion: "(3010.000) 0"', '*ZRXFeaturesSettings: "Default00"',
           '*ZRXLayoutSettings: "Default00-A4"', "",
           "*OpenGroup: General/General",
           "*OpenUI *PageSize/Page Size: PickOne", "*DefaultPageSize: A4",
           '*PageSize A4/A4: "<</PageSize[595 842]>>setpagedevice"',
           '*PageSize Letter/Letter: "<</PageSize[612 792]>>setpagedevice"',
           "*CloseUI: *PageSize", "*CloseGroup: General", "",
           "*OpenGroup: Finishing/Finishing"]
    for kw in PANEL:
        out += ["*OpenUI *{0}/{0}: PickOne".format(kw), "*Default{}: None".format(kw)]
        for c in ("None", "A", "B", "C"):
            out.append('*{0} {1}/{1}: ""'.format(kw, c))
        out.append("*CloseUI: *{}".format(kw))
    out.append("*CloseGroup: Finishing")
    per_group = 100
    for g in range(0, options, per_group):
        out.append("*OpenGroup: G{0}/Group {0}".format(g // per_group))
        for i in range(g, min(options, g + per_group)):
            out += ["*OpenUI *ZRBench{0}/Bench {0}: PickOne".format(i),
                    "*DefaultZRBench{}: Off".format(i)]
            for c in ("Off", "One", "Two"):
                out.append('*ZRBench{0} {1}/{1}: ""'.format(i, c))
            out.append("*CloseUI: *ZRBench{}".format(i))
        out.append("*CloseGroup: G{}".format(g // per_group))
    for i in range(options):
        panel = PANEL[i % len(PANEL)]
        other = "ZRBench{}".format((i * 7 + 1) % options)
        out += ["*UIConstraints: *ZRBench{} One *{} A".format(i, panel),
                "*UIConstraints: *{} B *ZRBench{} Two".format(panel, i),
                "*UIConstraints: *ZRBench{} One *{} Two".format(i, other),
                "*UIConstraints: *{} One *ZRBench{}".format(other, i)]
    out.append("")
    with open(path, "w") as f:
        f.write("\n".join(out))


def timed(cmd):
    start = time.perf_counter()
    subprocess.run(cmd, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, check=True)
    return time.perf_counter() - start


def instructions(cmd):
    """Instructions one run executes, counted by callgrind."""
    proc = subprocess.run(["valgrind", "--tool=callgrind", "--callgrind-out-file=/dev/null"] + cmd,
                          stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, text=True, check=True)
    m = re.search(r"Collected : (\d+)", proc.stderr)
    if not m:
        sys.exit("no instruction count from valgrind for " + " ".join(cmd))
    return int(m.group(1))


def best_pair(first, second):
    """Best wall time of each command, their runs taken in turns, so that a
    stretch of a busier machine slows both alike."""
    a, b = [], []
    for _ in range(RUNS):
        a.append(timed(first))
        b.append(timed(second))
    return min(a), min(b)


def main():
    args = [a for a in sys.argv[1:] if a != "--instructions"]
    count = len(args) < len(sys.argv) - 1
    build = os.path.abspath(args[0] if args else os.path.join(TOP, "build"))
    host = os.path.join(build, "bin", "pdehost")
    bundle = os.path.join(build, "plugins", "features-m15.plugin")
    baseline = os.path.join(build, "bin", "bench_ppd_baseline")
    for p in (host, bundle, baseline):
        if not os.path.exists(p):
            sys.exit("missing {} (build first)".format(p))
    with tempfile.TemporaryDirectory() as tmp:
        print("{:>8} {:>12} {:>12} {:>7}".format("options", "libcups s", "pdehost s", "ratio"))
        for n in SIZES:
            ppd = os.path.join(tmp, "bench-{}.ppd".format(n))
            generate(ppd, n)
            first, second = [baseline, ppd], [host, "--ppd", ppd, "--bundle", bundle, "--options"]
            base, dialog = best_pair(first, second)
            line = "{:>8} {:>12.3f} {:>12.3f} {:>7.2f}".format(n, base, dialog, dialog / base)
            if count:
                a, b = instructions(first), instructions(second)
                line += "   instructions {:,} / {:,} = {:.3f}".format(b, a, b / a)
            print(line)


if __name__ == "__main__":
    main()
