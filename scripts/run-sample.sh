#!/bin/sh
# The main job on the bundled sample, what `make run` shows: the features-k15
# panel in the dialog host makes a few finishing choices on the sample
# printer (samples/sample-panel.script), its options go to prefilter-k15
# with the sample job, and the printer stream is written to a file.
set -eu
build=${1:-build}
top=$(cd "$(dirname "$0")/.." && pwd)
cd "$top"

ppd=samples/sample-k15.ppd
options=$("$build/bin/pdehost" --ppd "$ppd" --bundle "$build/plugins/features-k15.plugin" \
          --script samples/sample-panel.script --print --options --with-marks)
echo "panel options (features-k15 in pdehost):"
printf '%s\n' "$options" | xargs -n 1 | grep 'printsettings\.\(Separator\|TabMargin.*Switch\|TabMarginMMShift\)\|^ZRStaple' | sed 's/^/  /'

out=$(mktemp "${TMPDIR:-/tmp}/zor-sample.XXXXXX")
log=$(mktemp "${TMPDIR:-/tmp}/zor-sample-log.XXXXXX")
status=0
PPD=$ppd "$build/bin/prefilter-k15" 1 "$(id -un)" sample 1 "$options" samples/sample.ps \
    > "$out" 2> "$log" || status=$?
echo "printer stream: $out ($(wc -c < "$out") bytes, exit status $status)"
echo "PJL header:"
sed -n '1,/ENTER LANGUAGE/p' "$out" | cat -v
echo "separator pages block:"
grep -a -A1 'SeparatorPages' "$out" | cat -v || true
echo "page log:"
cat "$log"
rm -f "$log"
# The PostScript part as the printer runs it (scripts/gs-print.sh).
echo "Ghostscript:"
if "$top/scripts/gs-print.sh" "$out" | sed 's/^/  /'; then
    echo "  no PostScript error"
else
    echo "  PostScript error"
    status=1
fi
exit "$status"
