#!/usr/bin/env bash
# QuillMark-line options through the printing system: one job with
# colour-accounting, job-type and watermark options goes through a private
# CUPS server to a file device. The printer file must equal what
# prefilter-quill writes when run directly with the arguments cupsd gave it,
# and must carry the accounting, hold and watermark lines of those options.
#
#   e2e-quill.sh <build-dir> <source-dir>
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
ppd=$src/samples/sample-quill.ppd
trap 'e2e_stop' EXIT

q=com.zor.m.quillmark.printsettings.
w=com.zor.qet.printsettings.
options="${q}JBAVersion=201 ${q}JBAManageTypeListTicketKey=2 ${q}JBAUserIDListCtrlTicket=2"
options+=" ${q}JBAAdminUserIDListCtrlTicket=1 ${q}JBAUserIDTextEditTicket=carol"
options+=" ${q}JBAUserPasswordTextEditTicket=U2VjcmV0 ${q}JBADateStringTicket=12/17/2026"
options+=" ${q}SecureVersion=201 ${q}PrintType=2 ${q}PrintTypeUserName=bob"
options+=" ${q}PrintTypePassword=MTIzNA== ${q}DocumentNameType=2 ${q}DocumentName=quarterly"
options+=" ${w}WMARKNameTicket=4452414654 ${w}WMARKTextTicket=DRAFT ${w}WMARKTypeTicket=0"
options+=" ${w}WMARKFontTicket=Helvetica ${w}WMARKFontSizeTicket=48 ${w}WMARKFontTypeTicket=0"
options+=" ${w}WMARKDensityTicket=50 ${w}WMARKAngleTicket=45 ${w}WMARKOrientationTicket=1"
options+=" ${w}WMARKPaperWidthTicket=595 ${w}WMARKPaperHeightTicket=842"

e2e_start "$build/bin/prefilter-quill" "$build/lib"
e2e_add_queue quill "$ppd" 2>/dev/null
id=$(e2e_print quill "$job" "$options")
printed=$E2E_DIR/out/quill.prn
[ -s "$printed" ] || { echo "printer file is empty" >&2; exit 1; }

# cupsd's debug log records the exact argv (backslashes and quotes escaped).
log=$E2E_DIR/log/error_log
n=${id##*-}
arg() {
    sed -n "s/^D \[[^]]*\] \[Job $n\] argv\[$1\]=\"\(.*\)\"$/\1/p" "$log" | head -n 1 |
        perl -pe 's/\\(.)/$1/g'
}
direct=$E2E_DIR/direct.prn
PPD=$E2E_DIR/etc/ppd/quill.ppd ZOR_QUILL_LOG=/nonexistent ZOR_QUILL_ERRLOG=/nonexistent \
    "$build/bin/prefilter-quill" "$(arg 1)" "$(arg 2)" "$(arg 3)" "$(arg 4)" "$(arg 5)" "$job" \
    > "$direct" 2>/dev/null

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
done < "$fixtures/quill-expected.txt"
[ "$missing" -eq 0 ] || { cat -v "$printed" | head -n 40 >&2; exit 1; }

echo "e2e: quill job $id printed $(wc -c < "$printed") bytes, equal to the direct run"
