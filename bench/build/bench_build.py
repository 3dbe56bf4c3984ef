#!/usr/bin/env python3
"""Build benchmark: a fresh configure and build of the plain tree
(RelWithDebInfo) and of the sanitizer tree (Debug, ZOR_SANITIZE), each in a
new folder, with the generator `make` uses (Ninja when installed) and
without ccache (a fresh build compiles everything). Prints, per tree, the
configure and build wall times, the CPU time of the build, the number of
objects and the sources compiled more than once (none should be), and
the load
average before and after (the machine may be shared). With --test it also
runs the tests as `make test` does (ctest in both trees, the sanitizer tree
without the no-asan label) and prints the time of each and the total.

Usage: bench_build.py [--jobs N] [--test] [--keep] [--ccache] [--only plain|asan]
Goal, on 8 cores at low load: plain build under 2 minutes; configure, build
and tests of both trees (what `make test` does on a fresh clone, less the
package check) under 8 minutes.
"""
import argparse
import collections
import os
import resource
import shutil
import subprocess
import sys
import tempfile
import time

TOP = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
TREES = {
    "plain": ["-DCMAKE_BUILD_TYPE=RelWithDebInfo"],
    "asan": ["-DCMAKE_BUILD_TYPE=Debug", "-DZOR_SANITIZE=ON"],
}


def load():
    return "%.2f %.2f %.2f" % os.getloadavg()


def timed(cmd, env, cwd=None):
    """Runs cmd quietly; answers (wall seconds, CPU seconds of the children)."""
    before = resource.getrusage(resource.RUSAGE_CHILDREN)
    start = time.monotonic()
    done = subprocess.run(cmd, cwd=cwd, env=env, stdout=subprocess.PIPE, stderr=subprocess.STDOUT)
    wall = time.monotonic() - start
    after = resource.getrusage(resource.RUSAGE_CHILDREN)
    if done.returncode != 0:
        sys.stdout.write(done.stdout.decode(errors="replace")[-4000:])
        sys.exit("failed: " + " ".join(cmd))
    cpu = (after.ru_utime - before.ru_utime) + (after.ru_stime - before.ru_stime)
    return wall, cpu


def objects(tree):
    """The object files of the tree, and the sources compiled more than once
    (with their counts). An object <dir>/CMakeFiles/<target>.dir/<file>.o
    is compiled from the source <dir>/<file>."""
    per_source = collections.Counter()
    for root, _, files in os.walk(tree):
        for f in files:
            if not f.endswith(".o"):
                continue
            path = os.path.relpath(os.path.join(root, f), tree)[:-2]
            folder, _, rest = path.partition("CMakeFiles/")
            per_source[folder + rest.partition("/")[2]] += 1
    return sum(per_source.values()), sorted("%s x%d" % (s, c) for s, c in per_source.items() if c > 1)


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--jobs", type=int, default=os.cpu_count())
    ap.add_argument("--test", action="store_true", help="also run the tests as `make test` does")
    ap.add_argument("--keep", action="store_true", help="keep the build folders")
    ap.add_argument("--ccache", action="store_true", help="let ccache serve (not a fresh build)")
    ap.add_argument("--only", choices=sorted(TREES))
    args = ap.parse_args()
    sys.stdout.reconfigure(line_buffering=True)  # each figure as soon as it is known

    env = dict(os.environ)
    if not args.ccache:
        env["CCACHE_DISABLE"] = "1"
    generator = ["-G", "Ninja"] if shutil.which("ninja") else []
    launcher = (["-DCMAKE_C_COMPILER_LAUNCHER=ccache", "-DCMAKE_CXX_COMPILER_LAUNCHER=ccache"]
                if args.ccache and shutil.which("ccache") else [])
    work = tempfile.mkdtemp(prefix="zor-bench-build.")
    print("generator: %s, jobs: %d, cores: %d, load before: %s"
          % ("Ninja" if generator else "make", args.jobs, os.cpu_count(), load()))
    total = 0.0
    try:
        for name, flags in TREES.items():
            if args.only and name != args.only:
                continue
            tree = os.path.join(work, name)
            conf, _ = timed(["cmake", "-S", TOP, "-B", tree] + generator + launcher + flags, env)
            build, cpu = timed(["cmake", "--build", tree, "-j", str(args.jobs)], env)
            count, repeated = objects(tree)
            total += conf + build
            print("%-5s configure %6.1f s  build %6.1f s (CPU %7.1f s)  objects %4d  load after %s"
                  % (name, conf, build, cpu, count, load()))
            if repeated:
                print("      compiled more than once: " + ", ".join(repeated))
            if args.test:
                test_env = dict(env)
                ctest = ["ctest", "-j", str(args.jobs)]
                if name == "asan":
                    test_env.update(ASAN_OPTIONS="detect_leaks=1", UBSAN_OPTIONS="print_stacktrace=1")
                    ctest += ["-LE", "no-asan"]
                tests, _ = timed(ctest, test_env, cwd=tree)
                total += tests
                print("      tests %6.1f s" % tests)
        print("total %.1f s (%.1f min)" % (total, total / 60))
    finally:
        if args.keep:
            print("kept " + work)
        else:
            shutil.rmtree(work, ignore_errors=True)


if __name__ == "__main__":
    main()
