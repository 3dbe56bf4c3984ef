#!/bin/sh
# The main job on the bundled sample: what `make run` shows.
set -eu
build=${1:-build}
top=$(cd "$(dirname "$0")/.." && pwd)
cd "$top"

if [ -x "$build/bin/prefilter-k15" ] && [ -f samples/sample-k15.ppd ] && [ -f samples/sample.ps ]; then
    out=$(mktemp "${TMPDIR:-/tmp}/zor-sample.XXXXXX")
    log=$(mktemp "${TMPDIR:-/tmp}/zor-sample-log.XXXXXX")
    status=0
    PPD=samples/sample-k15.ppd "$build/bin/prefilter-k15" 1 "$(id -un)" sample 1 \
        "ZRColorMode=Color collate com.apple.print.PrintSettings.PMCopies..n.=1" samples/sample.ps > "$out" 2> "$log" || status=$?
    echo "printer stream: $out ($(wc -c < "$out") bytes, exit status $status)"
    echo "PJL header:"
    sed -n '1,/ENTER LANGUAGE/p' "$out" | cat -v
    echo "end of stream:"
    tail -c 40 "$out" | cat -v
    echo
    echo "page log:"
    cat "$log"
    rm -f "$log"
else
    echo "prefilter-k15 is not built yet; platform smoke run:"
    ls -1 "$build/lib"
fi
