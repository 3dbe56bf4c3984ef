#!/usr/bin/env bash
# The sample printers: each passes cupstestppd (the filter file may be
# missing before an install), takes CUPS's PostScript with the printer making
# and collating the copies, and offers every panel of its edition in
# pdehost, and no other, every title translated (no "no translation" in any
# panel's or window's view tree).
#
#   samples-check.sh <build-dir> <source-dir>
set -euo pipefail
build=$1 src=$2
work=$(mktemp -d "${TMPDIR:-/tmp}/zor-samples.XXXXXX")
trap 'rm -rf "$work"' EXIT
fail=0
failed() { echo "FAIL: $*" >&2; fail=1; }

check() {
    local ed=$1 panels=$2; shift 2
    local ppd=$src/samples/sample-$ed.ppd args=() b
    cupstestppd -I filters "$ppd" > "$work/test.txt" 2>&1 || failed "$ed: cupstestppd: $(cat "$work/test.txt")"
    grep -qx "\*cupsFilter2: \"application/vnd.cups-postscript application/vnd.zor-$ed 0 prefilter-$ed\"" "$ppd" ||
        failed "$ed: the filter line does not take CUPS's PostScript"
    grep -qx '\*cupsManualCopies: False' "$ppd" || failed "$ed: the printer does not make the copies"
    grep -qx '\*OpenUI \*Collate/Collate Copies: Boolean' "$ppd" || failed "$ed: the printer does not collate"
    for b in "$@"; do args+=(--bundle "$build/plugins/$b.plugin"); done
    # Each panel's windows are opened (and closed) too: their view trees are
    # in the report.
    local lines=() line
    case " $* " in *" account-"*) lines+=('panel "Job Authentication"' modal close end 'click 1002') ;; esac
    case $ed in m15|w15|b14) lines+=('panel "Print Type"' modal close end 'choose 101 "Sample Print"') ;; esac
    case " $* " in *" watermark-"*) lines+=(panel\ Watermark modal close end 'click 1006') ;; esac
    case " $* " in *" imageoptions-"*) lines+=('panel "Image Options"' modal close end 'click 105' modal close end
                                               'click 110') ;; esac
    case " $* " in *" jobaccount-quill "*) lines+=('panel "Colour Accounting"' modal close end 'click 1002') ;; esac
    for line in "${lines[@]}"; do args+=(-e "$line"); done
    ZOR_PREFS_ROOT=$work/prefs-$ed ZOR_PREFS_SYSTEM_ROOT=$work/system-$ed HOME=$work ZOR_SECRETS_BACKEND=memory \
    FONTCONFIG_FILE=$src/tests/fixtures/fonts/fonts.conf \
        "$build/bin/pdehost" --ppd "$ppd" "${args[@]}" --dump > "$work/$ed.txt" 2>&1 || failed "$ed: pdehost"
    grep -q '^\[window' "$work/$ed.txt" || failed "$ed: no window opened"
    local got
    got=$(sed -n 's/^\[view "\(.*\)"\]$/\1/p' "$work/$ed.txt" | paste -sd '|')
    [ "$got" = "$panels" ] || failed "$ed: panels \"$got\", expected \"$panels\""
    if grep -q 'no translation' "$work/$ed.txt"; then failed "$ed: untranslated texts"; fi
}

check k15 "Finishing Features|Job Authentication|Print Type|Image Options" features-k15 account-k15 imageoptions-k15
check m15 "Finishing Features|Job Authentication|Print Type|Watermark|Image Options" \
    features-m15 account-m15 watermark-m15 imageoptions-m15
check w15 "Job Authentication|Print Type|Watermark|Image Options" account-w15 watermark-w15 imageoptions-w15
check b14 "Finishing Features|Job Authentication|Print Type" features-b14 account-b14
# prefilter-quill reads the m15 watermark's keys: of the two watermark
# bundles only watermark-m15 offers its panel on the QuillMark printer.
check quill "Job Type|Colour Accounting|Watermark" jobtype-quill jobaccount-quill watermark-m15 watermark-w15
exit "$fail"
