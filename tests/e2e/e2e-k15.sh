#!/usr/bin/env bash
# A finishing choice from the dialog to the printer: the features-k15 panel,
# driven in pdehost on the sample printer (samples/sample-panel.script:
# separator pages 2 5 9, one staple, a 5 mm tab margin),
# gives the job's options; one job goes with them through a private CUPS
# server to a file device. The printer file must equal what prefilter-k15
# writes when run directly with the arguments cupsd gave it, must carry the
# PJL lines of the chosen finishing, and must differ from the stream of a
# job whose panel was left alone.
#
#   e2e-k15.sh <build-dir> <source-dir>
set -euo pipefail
build=$1 src=$2
fixtures=$src/tests/fixtures/e2e

if [ "$(id -u)" -ne 0 ]; then
    echo "SKIP: the private cupsd needs root"
    exit 77
fi
command -v cupsd >/dev/null || { echo "cupsd is not installed" >&2; exit 1; }

. "$src/tests/e2e/cupsd-harness.sh"

job=$src/samples/sample.ps
ppd=$src/samples/sample-k15.ppd
work=$(mktemp -d "${TMPDIR:-/tmp}/zor-e2e-work.XXXXXX")
trap 'e2e_stop; rm -rf "$work"' EXIT

panel() {
    "$build/bin/pdehost" --ppd "$ppd" --bundle "$build/plugins/features-k15.plugin" \
        --print --options --with-marks "$@"
}
options=$(panel --script "$src/samples/sample-panel.script")
untouched=$(panel)

e2e_start "$build/bin/prefilter-k15" "$build/lib"
e2e_add_queue e2e "$ppd" 2>/dev/null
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

# The same job with the panel left alone: the finishing lines must be absent.
PPD=$ppd "$build/bin/prefilter-k15" 1 user title 1 "$untouched" "$job" > "$work/untouched.prn" 2>/dev/null
if grep -qF '@TABS=' "$work/untouched.prn" || grep -qF 'SeparatorPages[' "$work/untouched.prn"; then
    echo "FAIL: finishing lines without the panel's choices" >&2
    exit 1
fi

echo "e2e: job $id printed $(wc -c < "$printed") bytes, equal to the direct run"
