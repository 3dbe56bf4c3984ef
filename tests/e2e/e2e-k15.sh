#!/usr/bin/env bash
# One job through a private CUPS server to a file device: the printer file
# must equal what prefilter-k15 writes when run directly with the arguments
# cupsd gave it, and must carry the PJL lines of the chosen finishing.
#
#   e2e-k15.sh <build-dir> <source-dir>
# Options: the panel's options string from $E2E_OPTIONS_FILE (default: the
# fixture k15-options.txt, the keys the features panel writes for separator
# pages 2 5 9, a staple choice and a 5 mm tab margin).
set -euo pipefail
build=$1 src=$2
fixtures=$src/tests/fixtures/e2e

if [ "$(id -u)" -ne 0 ]; then
    echo "SKIP: the private cupsd needs root"
    exit 77
fi
command -v cupsd >/dev/null || { echo "cupsd is not installed" >&2; exit 1; }

. "$src/tests/e2e/cupsd-harness.sh"
trap e2e_stop EXIT

options=$(tr '\n' ' ' < "${E2E_OPTIONS_FILE:-$fixtures/k15-options.txt}" | sed 's/ *$//')
job=$fixtures/e2e-job.ps

e2e_start "$build/bin/prefilter-k15" "$build/lib"
e2e_add_queue e2e "$fixtures/e2e-k15.ppd" 2>/dev/null
id=$(e2e_print e2e "$job" "$options")
printed=$E2E_DIR/out/e2e.prn
[ -s "$printed" ] || { echo "printer file is empty" >&2; exit 1; }

# cupsd adds its own options (job-uuid, times, ...) to argv[5]; its debug log
# records the exact argv (with backslashes and quotes escaped), so the direct
# run gets the very same arguments.
log=$E2E_DIR/log/error_log
n=${id##*-}
arg() {
    sed -n "s/^D \[[^]]*\] \[Job $n\] argv\[$1\]=\"\(.*\)\"$/\1/p" "$log" | head -n 1 |
        perl -pe 's/\\(.)/$1/g'
}
direct=$E2E_DIR/direct.prn
PPD=$E2E_DIR/etc/ppd/e2e.ppd "$build/bin/prefilter-k15" \
    "$(arg 1)" "$(arg 2)" "$(arg 3)" "$(arg 4)" "$(arg 5)" "$job" > "$direct" 2>/dev/null

if ! cmp -s "$printed" "$direct"; then
    echo "FAIL: printer file differs from the direct prefilter run" >&2
    diff <(cat -v "$printed") <(cat -v "$direct") | head -n 40 >&2
    exit 1
fi

missing=0
while IFS= read -r line; do
    [ -n "$line" ] || continue
    if ! grep -qF -- "$line" "$printed"; then
        echo "FAIL: expected line not in the printer stream: $line" >&2
        missing=1
    fi
done < "$fixtures/k15-expected.txt"
[ "$missing" -eq 0 ] || { cat -v "$printed" | head -n 40 >&2; exit 1; }

echo "e2e: job $id printed $(wc -c < "$printed") bytes, equal to the direct run"
