#!/bin/sh
# The main job on the bundled sample: what `make run` shows.
set -eu
build=${1:-build}
top=$(cd "$(dirname "$0")/.." && pwd)
cd "$top"

if [ -x "$build/bin/prefilter-k15" ] && [ -f samples/sample-k15.ppd ] && [ -f samples/sample.ps ]; then
    out=$(mktemp "${TMPDIR:-/tmp}/zor-sample.XXXXXX")
    PPD=samples/sample-k15.ppd "$build/bin/prefilter-k15" 1 "$(id -un)" sample 1 "" samples/sample.ps > "$out"
    echo "printer stream: $out"
    echo "PJL header:"
    sed -n '1,/ENTER LANGUAGE/p' "$out" | cat -v
else
    echo "prefilter-k15 is not built yet; platform smoke run:"
    ls -1 "$build/lib"
fi
