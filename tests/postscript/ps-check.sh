#!/usr/bin/env bash
# Every prefilter's stream, as CUPS's own chain hands it the job, must be
# PostScript a printer runs: for each edition the sample printer's panels
# give the full option set (tests/e2e/edition-panels.sh); a PDF goes through
# pdftops and pstops into the prefilter, and so does a text job (texttopdf
# first); the sample job goes straight in as `make run` sends it. Ghostscript
# interprets each stream (scripts/gs-print.sh) without a PostScript error,
# and where the edition draws a watermark, the rendered pages show it inside
# its box on every page, and on the first page only when so chosen. Bad
# input (a PDF sent as PostScript, a job without DSC comments, a job that
# never calls showpage) passes whole, ends with the end-of-job bytes and
# gets no PostScript error from our code.
#
#   ps-check.sh <build-dir> <source-dir>
set -euo pipefail
build=$1 src=$2
work=$(mktemp -d "${TMPDIR:-/tmp}/zor-pscheck.XXXXXX")
trap 'rm -rf "$work"' EXIT
. "$src/tests/e2e/edition-panels.sh"
filters=$(cups-config --serverbin 2>/dev/null || echo /usr/lib/cups)/filter
fail=0
failed() { echo "FAIL: $*" >&2; fail=1; }

gs -q -dNOPAUSE -dBATCH -dSAFER -sDEVICE=pdfwrite -sOutputFile="$work/job.pdf" "$src/samples/sample.ps"
printf 'A text job\nof two lines\n' > "$work/job.txt"

# chain <edition> <options> <input> <output> [copies]: CUPS's filters, then ours.
chain() {
    local ed=$1 options=$2 input=$3 output=$4 copies=${5:-1} ppd=$src/samples/sample-$1.ppd
    local pdf=$input
    if [ "${input##*.}" = txt ]; then
        pdf=$work/text.pdf
        PPD=$ppd "$filters/texttopdf" 1 alice job "$copies" "$options" "$input" > "$pdf" 2>/dev/null
    fi
    PPD=$ppd "$filters/pdftops" 1 alice job "$copies" "$options" "$pdf" 2>/dev/null |
        PPD=$ppd "$filters/pstops" 1 alice job "$copies" "$options" 2>/dev/null |
        PPD=$ppd ZOR_QUILL_LOG=/nonexistent/QFLOG ZOR_QUILL_ERRLOG=/nonexistent/QFERR \
            "$build/bin/prefilter-$ed" 1 alice job "$copies" "$options" > "$output" 2>/dev/null
}

# watermark <stream> <options> <expected per page, e.g. "inside inside">
watermark() {
    local got
    got=$(watermark_pages "$1" "$2" "$src" "$work")
    echo "ps-check: $(basename "$1"): watermark per page: $got"
    [ "$got" = "$3" ] || failed "$1: watermark per page: $got (expected: $3)"
}

for ed in k15 m15 w15 b14 quill; do
    options=$(panel_options "$ed" "$build" "$src" "$work")
    for input in "$work/job.pdf" "$work/job.txt"; do
        out=$work/$ed-$(basename "$input").prn
        chain "$ed" "$options" "$input" "$out"
        "$src/scripts/gs-print.sh" "$out" > "$work/gs.txt" || failed "$ed $(basename "$input"): $(head -c 300 "$work/gs.txt")"
    done
    PPD=$src/samples/sample-$ed.ppd ZOR_QUILL_LOG=/nonexistent/QFLOG ZOR_QUILL_ERRLOG=/nonexistent/QFERR \
        "$build/bin/prefilter-$ed" 1 alice job 1 "$options" "$src/samples/sample.ps" > "$work/$ed-sample.prn" 2>/dev/null
    "$src/scripts/gs-print.sh" "$work/$ed-sample.prn" > "$work/gs.txt" || failed "$ed sample.ps: $(head -c 300 "$work/gs.txt")"
    case $ed in
        m15|w15|quill)
            watermark "$work/$ed-job.pdf.prn" "$options" "inside inside inside"
            watermark "$work/$ed-sample.prn" "$options" "inside inside inside"
            first=${options//WMARKOnlyFirstTicket=\"0\"/WMARKOnlyFirstTicket=\"1\"}
            first=${first//WMARKOnlyFirstTicket=0/WMARKOnlyFirstTicket=1}
            chain "$ed" "$first" "$work/job.pdf" "$work/$ed-first.prn"
            watermark "$work/$ed-first.prn" "$first" "inside none none" ;;
    esac
    echo "ps-check: $ed: PDF, text and sample job interpreted without error"
done

# Bad input, through the m15 prefilter with its watermark.
options=$(panel_options m15 "$build" "$src" "$work")
printf '/Helvetica findfont 20 scalefont setfont 72 72 moveto (no DSC) show showpage\n' > "$work/nodsc.ps"
printf '%%!PS-Adobe-3.0\n%%%%BeginProlog\n%%%%EndProlog\n%%%%BeginSetup\n%%%%EndSetup\n%%%%Page: 1 1\n72 72 moveto 100 100 lineto stroke\n%%%%EOF\n' > "$work/noshowpage.ps"
for job in "$work/job.pdf" "$work/nodsc.ps" "$work/noshowpage.ps"; do
    out=$work/bad-$(basename "$job").prn
    PPD=$src/samples/sample-m15.ppd "$build/bin/prefilter-m15" 1 alice job 1 "$options" "$job" > "$out" 2>/dev/null ||
        failed "$(basename "$job"): prefilter status $?"
    # The job's own lines all pass, in order.
    perl -0777 -e 'my ($j, $o) = map { local $/; open my $f, "<", $_ or die; <$f> } @ARGV;
                   my $at = 0; for my $l (split /(?<=\n)/, $j) { my $k = index($o, $l, $at); exit 1 if $k < 0; $at = $k + length $l }' \
        "$job" "$out" || failed "$(basename "$job"): the job did not pass whole"
    cmp -s <(tail -c 18 "$out") <(printf '\033%%-12345X@PJL EOJ\n') ||
        failed "$(basename "$job"): no end-of-job bytes at the end"
    raw=0; ours=0
    "$src/scripts/gs-print.sh" "$job" > /dev/null 2>&1 || raw=1
    "$src/scripts/gs-print.sh" "$out" > "$work/gs.txt" 2>&1 || ours=1
    [ "$ours" -le "$raw" ] || failed "$(basename "$job"): a PostScript error only with our lines: $(head -c 300 "$work/gs.txt")"
done
exit "$fail"
