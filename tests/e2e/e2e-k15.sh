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
# The same options as a queue's defaults: `lpoptions -p QUEUE -o "$opts"`
# makes them the defaults of a second queue, and a plain `lp` job, without
# any option, must equal the direct run too and carry the separator pages,
# the tab shift and the staple. lpoptions writes the defaults into
# $HOME/.cups/lpoptions, root's too (CUPS 2.4), and reads
# $CUPS_SERVERROOT/lpoptions: both point into the work folder, so the
# machine's own CUPS files and root's home are not touched.
#
#   e2e-k15.sh <build-dir> <source-dir>
set -euo pipefail
build=$1 src=$2
fixtures=$src/tests/fixtures/e2e

. "$src/tests/e2e/cupsd-harness.sh"
e2e_prepare

job=$src/samples/sample.ps
ppd=$src/samples/sample-k15.ppd

panel() {
    "$build/bin/pdehost" --ppd "$ppd" --bundle "$build/plugins/features-k15.plugin" \
        --print --options --with-marks "$@"
}
options=$(panel --script "$src/samples/sample-panel.script")
untouched=$(panel)

e2e_start "$build/bin/prefilter-k15" "$build/lib"
e2e_add_queue e2e "$ppd" 2>/dev/null
e2e_add_queue defaults "$ppd" 2>/dev/null
id=$(e2e_print e2e "$job" "$options")
printed=$E2E_DIR/out/e2e.prn
# Equal to prefilter-k15 run directly with the argv cupsd gave it (cupsd
# adds its own options, such as job-uuid, to argv[5]).
e2e_check e2e "$id" "$fixtures/k15-expected.txt" "$build/bin/prefilter-k15" "$job" || exit 1

# The same job with the panel left alone: the finishing lines must be absent.
PPD=$ppd "$build/bin/prefilter-k15" 1 user title 1 "$untouched" "$job" > "$work/untouched.prn" 2>/dev/null
if grep -qF '@TABS=' "$work/untouched.prn" || grep -qF 'SeparatorPages[' "$work/untouched.prn"; then
    echo "FAIL: finishing lines without the panel's choices" >&2
    exit 1
fi

echo "e2e: job $id printed $(wc -c < "$printed") bytes, equal to the direct run"

# The panel's options as the second queue's defaults, and a plain job.
mkdir -p "$work/home" "$work/client"
export HOME=$work/home CUPS_SERVERROOT=$work/client
lpoptions -h "$E2E_HOST" -p defaults -o "$options" > /dev/null
saved=$HOME/.cups/lpoptions
[ -f "$saved" ] || saved=$CUPS_SERVERROOT/lpoptions
grep -q '^Dest defaults .*ZRStaple=1Staple' "$saved" ||
    { echo "FAIL: lpoptions kept no defaults for the queue in the work folder" >&2; exit 1; }
plain=$(e2e_print defaults "$job" "")
cat > "$work/defaults-expected.txt" <<'LINES'
@PJL SET JOBATTR="@TABS=50"
1 dict dup/SeparatorPages[2 5 9]put/Custom/ProcSet findresource/setcoverseparator get exec
%%BeginFeature: *ZRStaple 1Staple
<</Staple 1>>setpagedevice
LINES
e2e_check defaults "$plain" "$work/defaults-expected.txt" "$build/bin/prefilter-k15" "$job" || exit 1
echo "e2e: plain lp job $plain printed the queue's defaults ($(wc -c < "$E2E_DIR/out/defaults.prn") bytes)"
