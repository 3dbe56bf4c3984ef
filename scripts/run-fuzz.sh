#!/bin/sh
# Runs the fuzz targets built with libFuzzer (`make fuzz`), each for
# FUZZ_SECONDS seconds (default 60), starting from its corpus in
# tests/fuzz/corpus/<target>/ (read only). Findings (crash-*, timeout-*,
# oom-*, leak-* inputs; each run replaces the last one's) and the inputs the
# run added go to FUZZ_OUT/<target>/ (default <build>/fuzz-findings), never
# into the tree.
# Usage: run-fuzz.sh BUILD_DIR [TARGET...]   (no target: every target)
set -u

build=${1:?usage: run-fuzz.sh BUILD_DIR [TARGET...]}
shift
src=$(cd "$(dirname "$0")/.." && pwd)
seconds=${FUZZ_SECONDS:-60}
out=${FUZZ_OUT:-$build/fuzz-findings}

# libcups's own leaks on malformed PPDs are not findings of ours.
LSAN_OPTIONS="suppressions=$src/tests/fuzz/lsan.supp${LSAN_OPTIONS:+:$LSAN_OPTIONS}"
export LSAN_OPTIONS

targets="$*"
if [ -z "$targets" ]; then
    for d in "$src"/tests/fuzz/corpus/*/; do
        targets="$targets $(basename "$d")"
    done
fi

found=""
for t in $targets; do
    exe="$build/fuzz/fuzz_$t"
    if [ ! -x "$exe" ]; then
        echo "no fuzz target $t in $build" >&2
        found="$found $t"
        continue
    fi
    # The previous run's findings make way for this run's.
    rm -rf "$out/$t/findings"
    mkdir -p "$out/$t/corpus" "$out/$t/findings"
    echo "fuzzing $t for ${seconds}s (log: $out/$t/log)"
    # Inputs are at most the corpus's largest (4 KB at least), except for
    # the nib reader: a nib nesting views thousands deep takes a few hundred
    # kilobytes, and the loader must refuse it in bounded time and memory.
    case $t in
        nib_reader) maxlen=-max_len=262144 ;;
        *) maxlen= ;;
    esac
    # A single input that runs 10 s is a hang; a pass that grows past 2 GB
    # is a runaway allocation: both are findings.
    "$exe" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 $maxlen \
        -artifact_prefix="$out/$t/findings/" \
        "$out/$t/corpus" "$src/tests/fuzz/corpus/$t" >"$out/$t/log" 2>&1
    status=$?
    if [ $status -ne 0 ] || [ -n "$(ls -A "$out/$t/findings")" ]; then
        echo "  FINDING in $t (status $status):"
        ls "$out/$t/findings" | sed 's/^/    /'
        grep -m 3 -E "ERROR: |broken promise|SUMMARY" "$out/$t/log" | sed 's/^/    /'
        found="$found $t"
    else
        grep -E "^Done|DONE" "$out/$t/log" | tail -1 | sed 's/^/  /'
    fi
done

if [ -n "$found" ]; then
    echo "findings in:$found (inputs under $out/<target>/findings/)"
    exit 1
fi
echo "no findings"
