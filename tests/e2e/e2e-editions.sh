#!/usr/bin/env bash
# The w15 and m15 prefilters through one private CUPS server, one queue per
# edition. m15: the features-m15 panel, driven in pdehost on the sample
# printer with the sample script (separator pages 2 5 9, one staple, a 5 mm
# tab margin), gives the job's options; the m15 queue's printer is a UTF-8
# printer. b14: the features-b14 panel in pdehost (separator pages 2 5 9) on
# the sample printer as a UTF-8 b14 printer; its stream ends in 0x04. w15: a
# job with print date, time and user settings on a UTF-8 printer. quill: a
# job with colour-accounting, job-type and watermark options on the
# QuillMark sample printer; quillpanels: the QuillMark job-type
# and colour-accounting panels, driven together in pdehost on that printer
# with storage, give a secured job charged to an entered user (clock, names
# and address fixed). Each printer file must equal the edition's prefilter run directly
# with the arguments cupsd gave it and carry the edition's lines.
#
#   e2e-editions.sh <build-dir> <source-dir>
set -euo pipefail
build=$1 src=$2
fixtures=$src/tests/fixtures/e2e

. "$src/tests/e2e/cupsd-harness.sh"
e2e_prepare

job=$src/samples/sample.ps

# The sample printer as each edition's printer: its filter and its encoding.
edition_ppd() {
    local edition=$1 encoding=$2
    sed -e "s/prefilter-k15/prefilter-$edition/" \
        -e "s/^\*YWPrinterLanguageEncoding: .*/*YWPrinterLanguageEncoding: \"$encoding\"/" \
        -e "s/^\*ZRPrinterLanguageEncoding: .*/*ZRPrinterLanguageEncoding: \"$encoding\"/" \
        "$src/samples/sample-k15.ppd" > "$work/$edition.ppd"
    echo "$work/$edition.ppd"
}
m15ppd=$(edition_ppd m15 UTF-8)
w15ppd=$(edition_ppd w15 UTF-8)
b14ppd=$(edition_ppd b14 UTF-8)

m15options=$("$build/bin/pdehost" --ppd "$m15ppd" --bundle "$build/plugins/features-m15.plugin" \
    --print --options --with-marks --script "$src/samples/sample-panel.script")
# b14: the features-b14 panel in pdehost, separator pages 2 5 9 through its
# separator window (its own preferences folder: no remembered print type).
b14options=$(ZOR_PREFS_ROOT=$work/b14-prefs "$build/bin/pdehost" --ppd "$b14ppd" \
    --bundle "$build/plugins/features-b14.plugin" --print --options --with-marks \
    -e "modal" -e "  clear 402" -e "  type 402 \"2, 5 ,9\"" -e "  click 404" -e "end" \
    -e "choose 100 Covers/Separators" -e "select 105 1")
case $b14options in
    *"com.zor.qoh.printsettings.SeparatorPageTicket=\"2 5 9\""*) ;;
    *) echo "FAIL: features-b14 wrote no separator pages 2 5 9: $b14options" >&2; exit 1 ;;
esac
w=com.zor.qoh.printsettings.
w15options="${w}JBATssnPrintDateTicketKey=05/01/2011 ${w}JBATssnPrintTimeTicketKey=10:30:00 ${w}JBAManageTypeListTicketKey=2 ${w}JBAUserSettingRadioBtnTicket=1 ${w}JBAUserIDListCtrlTicket=1"

q=com.zor.m.quillmark.printsettings.
wm=com.zor.qet.printsettings.
quilloptions="${q}JBAVersion=201 ${q}JBAManageTypeListTicketKey=2 ${q}JBAUserIDListCtrlTicket=2"
quilloptions+=" ${q}JBAAdminUserIDListCtrlTicket=1 ${q}JBAUserIDTextEditTicket=carol"
quilloptions+=" ${q}JBAUserPasswordTextEditTicket=U2VjcmV0 ${q}JBADateStringTicket=12/17/2026"
quilloptions+=" ${q}SecureVersion=201 ${q}PrintType=2 ${q}PrintTypeUserName=bob"
quilloptions+=" ${q}PrintTypePassword=MTIzNA== ${q}DocumentNameType=2 ${q}DocumentName=quarterly"
quilloptions+=" ${wm}WMARKNameTicket=4452414654 ${wm}WMARKTextTicket=DRAFT ${wm}WMARKTypeTicket=0"
quilloptions+=" ${wm}WMARKFontTicket=Helvetica ${wm}WMARKFontSizeTicket=48 ${wm}WMARKFontTypeTicket=0"
quilloptions+=" ${wm}WMARKDensityTicket=50 ${wm}WMARKAngleTicket=45 ${wm}WMARKOrientationTicket=1"
quilloptions+=" ${wm}WMARKPaperWidthTicket=595 ${wm}WMARKPaperHeightTicket=842"
# The QuillMark sample printer has its storage, so the job type can be chosen.
quillpanelsppd=$src/samples/sample-quill.ppd
quillpaneloptions=$(ZOR_PREFS_ROOT=$work/prefs ZOR_PREFS_SYSTEM_ROOT=$work/system-prefs \
    "$build/bin/pdehost" --ppd "$quillpanelsppd" --options \
    --bundle "$build/plugins/jobtype-quill.plugin" --bundle "$build/plugins/jobaccount-quill.plugin" \
    --now "2026-12-17 09:30:05" --machine-name "Front Desk" --host-name ws7.example --resolve 192.168.1.10 \
    -e "select 101 4" -e "type 102 ann" -e "type 103 1234" \
    -e "modal userWindow" -e "  type 3001 Sales" -e "  select 3002 1" -e "  clear 3003" \
    -e "  type 3003 carol" -e "  type 3004 pw5678" -e "  click 3005" -e "end" -e "click 1002")
# Its debug logs stay off in the direct run as under cupsd.
export ZOR_QUILL_LOG=/nonexistent/QFLOG ZOR_QUILL_ERRLOG=/nonexistent/QFERR

e2e_start "$build/bin/prefilter-m15" "$build/bin/prefilter-w15" "$build/bin/prefilter-quill" \
    "$build/bin/prefilter-b14" "$build/lib"
e2e_add_queue m15 "$m15ppd" 2>/dev/null
e2e_add_queue w15 "$w15ppd" 2>/dev/null
e2e_add_queue b14 "$b14ppd" 2>/dev/null
e2e_add_queue quill "$src/samples/sample-quill.ppd" 2>/dev/null
e2e_add_queue quillpanels "$quillpanelsppd" 2>/dev/null

# check <queue> <job-id> <expected-lines-file> [edition]: the edition's
# prefilter (default: the queue's name) run directly must print the same.
check() {
    local edition=$1 id=$2 expected=$3 program=${4:-$1}
    e2e_check "$edition" "$id" "$expected" "$build/bin/prefilter-$program" "$job" || return 1
    echo "e2e: $edition job $id printed $(wc -c < "$E2E_DIR/out/$edition.prn") bytes, equal to the direct run"
}

m15id=$(e2e_print m15 "$job" "$m15options")
w15id=$(e2e_print w15 "$job" "$w15options")
b14id=$(e2e_print b14 "$job" "$b14options")
quillid=$(e2e_print quill "$job" "$quilloptions")
quillpanelsid=$(e2e_print quillpanels "$job" "$quillpaneloptions")
check m15 "$m15id" "$fixtures/m15-expected.txt"
check w15 "$w15id" "$fixtures/w15-expected.txt"
check b14 "$b14id" "$fixtures/b14-expected.txt"
# b14 ends its stream with 0x04 and no end-of-job PJL.
[ "$(tail -c 1 "$E2E_DIR/out/b14.prn" | od -An -tx1 | tr -d ' ')" = 04 ] ||
    { echo "FAIL: the b14 stream does not end in 0x04" >&2; exit 1; }
check quill "$quillid" "$fixtures/quill-expected.txt"
check quillpanels "$quillpanelsid" "$fixtures/quillpanels-expected.txt" quill
