#!/usr/bin/env bash
# A panel's choices as a queue's defaults: the features-k15 panel, driven in
# pdehost on the sample printer (samples/sample-panel.script: separator
# pages 2 5 9, one staple, a 5 mm tab margin), gives its options line
# (--print --options --with-marks); `lpoptions -p QUEUE -o "$opts"` makes it
# the queue's defaults, and a plain `lp` job, without any option, goes
# through a private CUPS server to a file device. The printer file must
# equal what prefilter-k15 writes when run directly with the arguments cupsd
# gave it and carry the separator pages, the tab shift and the staple.
#
# lpoptions writes the defaults into $HOME/.cups/lpoptions, root's too (CUPS
# 2.4), and reads $CUPS_SERVERROOT/lpoptions: both point into the work
# folder, so the machine's own CUPS files and root's home are not touched.
#
#   e2e-lpoptions.sh <build-dir> <source-dir>
set -euo pipefail
build=$1 src=$2

. "$src/tests/e2e/cupsd-harness.sh"
e2e_prepare

job=$src/samples/sample.ps
ppd=$src/samples/sample-k15.ppd

opts=$("$build/bin/pdehost" --ppd "$ppd" --bundle "$build/plugins/features-k15.plugin" \
    --script "$src/samples/sample-panel.script" --print --options --with-marks)

e2e_start "$build/bin/prefilter-k15"
e2e_add_queue e2e "$ppd" 2>/dev/null

mkdir -p "$work/home" "$work/client"
export HOME=$work/home CUPS_SERVERROOT=$work/client
lpoptions -h "$E2E_HOST" -p e2e -o "$opts" > /dev/null
saved=$HOME/.cups/lpoptions
[ -f "$saved" ] || saved=$CUPS_SERVERROOT/lpoptions
grep -q '^Dest e2e .*ZRStaple=1Staple' "$saved" ||
    { echo "FAIL: lpoptions kept no defaults for the queue in the work folder" >&2; exit 1; }

# A plain job: no option of its own.
id=$(e2e_print e2e "$job" "")
printed=$E2E_DIR/out/e2e.prn
cat > "$work/expected.txt" <<'LINES'
@PJL SET JOBATTR="@TABS=50"
1 dict dup/SeparatorPages[2 5 9]put/Custom/ProcSet findresource/setcoverseparator get exec
%%BeginFeature: *ZRStaple 1Staple
<</Staple 1>>setpagedevice
LINES
e2e_check e2e "$id" "$work/expected.txt" "$build/bin/prefilter-k15" "$job" || exit 1

echo "e2e: plain lp job $id printed the queue's defaults ($(wc -c < "$printed") bytes)"
