#!/usr/bin/env python3
"""Prefilter throughput and memory benchmark.

Generates a 100 MB, 5,000-page DSC job in a temporary folder and copies it
with `cat`, with a prefilter program (prefilter-k15 unless --program names
another edition's) and with CUPS's pstops, each writing to
/dev/null, in the same run (best of several runs each). Each program is also
timed on an empty job: its start-up (loading libcups and its dependencies
dominates for both filters), which the "copy" figures leave out, so they
show the speed at which each program moves the job itself. Then measures the
prefilter's peak resident memory (by /usr/bin/time) on a 1 MB and a 1 GB
job, against pstops's on the same job. Last, the options argument: a
one-page job whose options hold one 120 KB value of 60,000 escaped quotes
(libcups's option parser takes time quadratic in such escapes), against
pstops, which parses its options once. Every generated file is deleted at
the end.

Usage: bench_prefilter.py [build-dir] [--program NAME|PATH] [--ppd FILE]
  build-dir  default: build
  --program  a program in <build-dir>/bin (prefilter-m15) or a path;
             default prefilter-k15
  --ppd      the printer's PPD; default samples/sample-k15.ppd
Targets: prefilter >= 1/2 of cat's throughput, >= 3x pstops's, memory flat,
options read once (no slower than pstops on them).
"""
import argparse
import os
import shutil
import subprocess
import tempfile
import time

MB = 1024 * 1024
TOP = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
PSTOPS = "/usr/lib/cups/filter/pstops"
RUNS = 10
# One option value of 60,000 escaped quotes (\"), 120 KB.
ESCAPED_OPTIONS = "com.zor.qam.printsettings.DocumentNameTicketKey=" + '\\"' * 60000


def generate(path, size, pages):
    """A DSC job of about `size` bytes with `pages` pages."""
    head = ("%!PS-Adobe-3.0\n%%Creator: zor bench\n%%Title: bench\n"
            "%%Pages: {}\n%%EndComments\n%%BeginProlog\n"
            "/bp {{ gsave }} bind def\n/ep {{ grestore showpage }} bind def\n"
            "%%EndProlog\n%%BeginSetup\n%%EndSetup\n").format(pages)
    tail = "%%Trailer\n%%EOF\n"
    per_page = max(200, (size - len(head) - len(tail)) // pages)
    body = []
    used = 0
    y = 0
    while used < per_page - 120:
        line = "72 {} moveto (The quick brown fox jumps over the lazy dog) show\n".format(760 - (y % 700))
        body.append(line)
        used += len(line)
        y += 1
    body = "".join(body)
    with open(path, "w", buffering=4 * MB) as f:
        f.write(head)
        for n in range(1, pages + 1):
            f.write("%%Page: {0} {0}\n%%BeginPageSetup\nbp\n%%EndPageSetup\n".format(n))
            f.write(body)
            f.write("ep\n%%PageTrailer\n")
        f.write(tail)
    return os.path.getsize(path)


def run(cmd, env):
    """Wall time, CPU time (user + system) and peak RSS (KiB) of one run,
    output to /dev/null."""
    with open(os.devnull, "wb") as null:
        start = time.perf_counter()
        p = subprocess.Popen(cmd, stdout=null, stderr=null, env=env)
        _, status, usage = os.wait4(p.pid, 0)
        elapsed = time.perf_counter() - start
    if os.waitstatus_to_exitcode(status) != 0:
        raise SystemExit("failed: {} (status {})".format(" ".join(cmd), status))
    return elapsed, usage.ru_utime + usage.ru_stime, usage.ru_maxrss


def peak_kib(cmd, env, tmp):
    """Peak resident memory (KiB) of one run, measured by /usr/bin/time: a
    child forked straight from Python starts with Python's own pages, so its
    rusage peak is Python's, not the program's."""
    out = os.path.join(tmp, "time.out")
    with open(os.devnull, "wb") as null:
        subprocess.run(["/usr/bin/time", "-f", "%M", "-o", out] + cmd, stdout=null, stderr=null,
                       env=env, check=True)
    with open(out) as f:
        return int(f.read().split()[-1])


def best(cmd, env, runs=RUNS):
    """Best wall time and best CPU time of several runs."""
    results = [run(cmd, env) for _ in range(runs)]
    return min(r[0] for r in results), min(r[1] for r in results)


def main():
    parser = argparse.ArgumentParser(description="Prefilter throughput and memory benchmark.")
    parser.add_argument("build", nargs="?", default=os.path.join(TOP, "build"))
    parser.add_argument("--program", default="prefilter-k15",
                        help="program name in <build>/bin, or a path (default prefilter-k15)")
    parser.add_argument("--ppd", default=os.path.join(TOP, "samples", "sample-k15.ppd"))
    args = parser.parse_args()
    prefilter = args.program if os.sep in args.program else os.path.join(args.build, "bin", args.program)
    program = os.path.basename(prefilter)
    if not os.access(prefilter, os.X_OK):
        raise SystemExit("not built: " + prefilter)
    env = dict(os.environ)
    env["PPD"] = args.ppd
    env["ZOR_JOBCOPY_SWITCH"] = "/nonexistent/zor-bench-no-jobcopy"
    env["ZOR_QUILL_LOG"] = "/nonexistent/zor-bench-no-log"  # logs off (prefilter-quill)
    env["ZOR_QUILL_ERRLOG"] = "/nonexistent/zor-bench-no-log"
    filter_args = ["1", "bench", "bench", "1", ""]

    tmp = tempfile.mkdtemp(prefix="zor-bench-")
    try:
        job = os.path.join(tmp, "job-100mb.ps")
        size = generate(job, 100 * MB, 5000)
        print("job: {:.1f} MB, 5000 pages".format(size / MB))
        run(["cat", job], env)  # warm the page cache
        # Start-up reference: a one-page job (pstops refuses an empty one).
        empty = os.path.join(tmp, "tiny.ps")
        with open(empty, "w") as f:
            f.write("%!PS-Adobe-3.0\n%%Pages: 1\n%%EndComments\n%%Page: 1 1\nbp\nep\n%%EOF\n")
        rows = [("cat", ["cat"]), (program, [prefilter] + filter_args)]
        if os.access(PSTOPS, os.X_OK):
            rows.append(("pstops", [PSTOPS] + filter_args))
        speed = {}
        print("wall clock (best of {} runs; CPU = user + system time of the same runs):".format(RUNS))
        print("{:<14} {:>9} {:>9} {:>11} {:>11} {:>11} {:>11}".format(
            "", "total", "start-up", "MB/s total", "MB/s copy", "CPU copy", "MB/CPU-s"))
        for name, cmd in rows:
            runs = RUNS if name != "pstops" else max(3, RUNS // 2)
            t, c = best(cmd + [job], env, runs)
            t0, c0 = best(cmd + [empty], env, RUNS)
            net = max(t - t0, 1e-6)
            cnet = max(c - c0, 1e-6)
            speed[name] = (size / MB / t, size / MB / net, size / MB / cnet)
            print("{:<14} {:7.3f} s {:7.3f} s {:11.1f} {:11.1f} {:9.3f} s {:11.1f}".format(
                name, t, t0, speed[name][0], speed[name][1], cnet, speed[name][2]))
        for i, kind in ((1, "copy"), (2, "copy, CPU time"), (0, "total")):
            line = "prefilter / cat ({}): {:.2f} (target >= 0.5)".format(kind, speed[program][i] / speed["cat"][i])
            if "pstops" in speed:
                line += "   prefilter / pstops ({}): {:.1f} (target >= 3)".format(
                    kind, speed[program][i] / speed["pstops"][i])
            print(line)
        os.remove(job)

        for label, bytes_, pages in (("1 MB", MB, 50), ("1 GB", 1024 * MB, 50000)):
            path = os.path.join(tmp, "job.ps")
            size = generate(path, bytes_, pages)
            rss = peak_kib([prefilter] + filter_args + [path], env, tmp)
            line = "peak memory, {} job: {:.1f} MB".format(label, rss / 1024)
            if os.access(PSTOPS, os.X_OK):
                ref = peak_kib([PSTOPS] + filter_args + [path], env, tmp)
                line += "; pstops {:.1f} MB; prefilter / pstops {:.2f} (target <= 1.2)".format(
                    ref / 1024, rss / ref)
            print(line)
            if bytes_ > MB:
                # End to end on the big job, where start-up hardly counts.
                run(["cat", path], env)
                tc = min(run(["cat", path], env)[0] for _ in range(2))
                tp = min(run([prefilter] + filter_args + [path], env)[0] for _ in range(2))
                print("{} job end to end: cat {:.0f} MB/s, prefilter {:.0f} MB/s, prefilter / cat {:.2f}".format(
                    label, size / MB / tc, size / MB / tp, tc / tp))
            os.remove(path)

        # The options argument, read once however many modules read it.
        options_args = ["1", "bench", "bench", "1", ESCAPED_OPTIONS]
        line = "options of 120 KB (60,000 escaped quotes), CPU time: prefilter {:.2f} s".format(
            best([prefilter] + options_args + [empty], env, 2)[1])
        if os.access(PSTOPS, os.X_OK):
            line += ", pstops {:.2f} s".format(best([PSTOPS] + options_args + [empty], env, 2)[1])
        print(line)
    finally:
        shutil.rmtree(tmp, ignore_errors=True)


if __name__ == "__main__":
    main()
