#!/usr/bin/env bash
# How each prefilter reads a job's structure, judged on what reaches the
# printer (Ghostscript's pixels and the page log), through CUPS's own chain
# (tests/postscript/checks.sh) and sent straight in as CUPS's PostScript:
# - "first page only" marks the document's first page by its place, never by
#   its label: a manual whose two parts are each numbered from 1, in order,
#   in reverse order, with the copies pstops makes (a printer without
#   *Collate) and those pdftopdf makes of a PDF;
# - a figure embedded under a path of 306 bytes is no page of the job;
# - a prolog comment of 8,127 bytes that names the dialog system's page end
#   defines nothing: the job stays in CUPS's form, its pages logged and
#   watermarked;
# - a job without a setup section, and one without DSC comments, get the
#   watermark on every page;
# - reversed pages that cannot be held back (no temporary folder): a warning,
#   and the first page sent is marked rather than none;
# - binary data that holds a page comment and a page end is data: no page,
#   and nothing of ours goes into it.
#
#   structure-check.sh <build-dir> <source-dir>
set -euo pipefail
build=$1 src=$2
work=$(mktemp -d "${TMPDIR:-/tmp}/zor-structure.XXXXXX")
trap 'rm -rf "$work"' EXIT
. "$src/tests/postscript/checks.sh"

# ---- The jobs ---------------------------------------------------------------
# page_body <n> <label>: one page of CUPS's form.
page_body() { printf '%%%%Page: %s %d\nF 72 760 moveto (page %d) show\nshowpage\n' "$2" "$1" "$1"; }
head_ps() {
    printf '%%!PS-Adobe-3.0\n%%%%Pages: %d\n%%%%EndComments\n%%%%BeginProlog\n' "$1"
    printf '/F{/Helvetica findfont 24 scalefont setfont}bind def\n'
}
# A manual in two parts, each numbered from 1.
{
    head_ps 4
    printf '%%%%EndProlog\n%%%%BeginSetup\n%%%%EndSetup\n'
    page_body 1 1; page_body 2 2; page_body 3 1; page_body 4 2
    printf '%%%%Trailer\n%%%%EOF\n'
} > "$work/parts.ps"
gs -q -dNOPAUSE -dBATCH -dSAFER -sDEVICE=pdfwrite -sOutputFile="$work/parts.pdf" "$work/parts.ps"
# A figure on the first page, embedded under a path of 306 bytes, with a
# page of its own.
path=/$(printf 'd%.0s' $(seq 1 288))
{
    head_ps 3
    printf '%%%%EndProlog\n%%%%BeginSetup\n%%%%EndSetup\n'
    printf '%%%%Page: 1 1\nF 72 760 moveto (page 1) show\n/figure save def /showpage {} def\n'
    printf '%%%%BeginDocument: %s\n' "$path"
    printf '%%!PS-Adobe-3.0 EPSF-3.0\n%%%%BoundingBox: 0 0 100 100\n%%%%EndComments\n%%%%BeginProlog\n%%%%EndProlog\n'
    printf '%%%%BeginSetup\n%%%%EndSetup\n%%%%Page: 1 1\n0 0 moveto 100 100 lineto stroke showpage\n%%%%Trailer\n%%%%EOF\n'
    printf '%%%%EndDocument\nfigure restore\nshowpage\n'
    page_body 2 2; page_body 3 3
    printf '%%%%Trailer\n%%%%EOF\n'
} > "$work/figure.ps"
[ "$(grep -a '^%%BeginDocument' "$work/figure.ps" | head -c -1 | wc -c)" = 306 ]
# A prolog comment of 8,127 bytes ending in the dialog system's names, as a
# man page's PostScript may carry.
{
    head_ps 4
    printf '%% %s/ep and /pgsave\n' "$(printf 'c%.0s' $(seq 1 8110))"
    printf '%%%%EndProlog\n%%%%BeginSetup\n%%%%EndSetup\n'
    for p in 1 2 3 4; do page_body "$p" "$p"; done
    printf '%%%%Trailer\n%%%%EOF\n'
} > "$work/comment.ps"
[ "$(grep -a '^% c' "$work/comment.ps" | head -c -1 | wc -c)" = 8127 ]
# CUPS's PostScript without a setup section, and a job without DSC comments.
{ head_ps 2; printf '%%%%EndProlog\n'; page_body 1 1; page_body 2 2; printf '%%%%EOF\n'; } > "$work/nosetup.ps"
printf '%%!PS\n/Helvetica findfont 24 scalefont setfont 72 760 moveto (no DSC) show showpage\n' > "$work/nodsc.ps"
# A page that reads 40 bytes of binary data, which hold a page comment and a
# page end: the section's 73 bytes are its reading code and the data.
{
    head_ps 2
    printf '%%%%EndProlog\n%%%%BeginSetup\n%%%%EndSetup\n'
    printf '%%%%Page: 1 1\nF 72 760 moveto (page 1) show\n%%%%BeginBinary: 73\ncurrentfile 40 string readstring\n'
    printf '\n%%%%Page: 9 9\nshowpage\nxxxxxxxxxxxxxxxxxx pop pop\n%%%%EndBinary\nshowpage\n'
    page_body 2 2
    printf '%%%%Trailer\n%%%%EOF\n'
} > "$work/binary.ps"

# page_lines <edition> <case> <count>: the page log of $scratch/out.prn has
# one line per page, with the copies the stream leaves to the printer.
page_lines() {
    local want
    want=$(for ((k = 1; k <= $3; ++k)); do echo "PAGE:$k 1"; done)
    [ "$(grep '^PAGE:' "$scratch/out.prn.err")" = "$want" ] ||
        failed "$1: $2: page lines: $(grep '^PAGE:' "$scratch/out.prn.err" | paste -sd ' ')"
}

# logged <edition> <case> <input> <options> <pages> [watermark per page]
logged() {
    chain "$1" "$4" "$3"
    page_lines "$1" "$2" "$5"
    [ -z "${6:-}" ] && return
    local got
    got=$(watermark_pages "$scratch/out.prn" "$4" "$src" "$scratch")
    [ "$got" = "$6" ] || failed "$1: $2: watermark per page: $got (expected: $6)"
}

# direct <edition> <case> <input> <options> <expected per page>: the job sent
# as CUPS's PostScript, straight into the prefilter.
direct() {
    local got
    PPD=$src/samples/sample-$1.ppd ZOR_QUILL_LOG=/nonexistent/QFLOG ZOR_QUILL_ERRLOG=/nonexistent/QFERR \
        "$build/bin/prefilter-$1" 1 alice job 1 "$4" "$3" > "$scratch/out.prn" 2>/dev/null ||
        failed "$1: $2: prefilter status $?"
    got=$(watermark_pages "$scratch/out.prn" "$4" "$src" "$scratch")
    [ "$got" = "$5" ] || failed "$1: $2: watermark per page: $got (expected: $5)"
}

# no_hold <edition> <options>: pstops reverses the pages; the prefilter
# finds no temporary folder to hold them in.
no_hold() {
    local got ppd=$src/samples/sample-$1.ppd
    PPD=$ppd "$cups_filters/pstops" 1 alice job 1 "$2 outputorder=reverse" "$work/parts.ps" > "$scratch/in.ps" 2>/dev/null
    PPD=$ppd TMPDIR=/nonexistent/tmp ZOR_QUILL_LOG=/nonexistent/QFLOG ZOR_QUILL_ERRLOG=/nonexistent/QFERR \
        "$build/bin/prefilter-$1" 1 alice job 1 "$2 outputorder=reverse" "$scratch/in.ps" \
        > "$scratch/out.prn" 2> "$scratch/err.txt" || failed "$1: no temporary folder: prefilter status $?"
    grep -q '^WARNING: .*first page' "$scratch/err.txt" || failed "$1: no temporary folder: no warning"
    got=$(watermark_pages "$scratch/out.prn" "$2" "$src" "$scratch")
    [ "$got" = "inside none none none" ] || failed "$1: no temporary folder: watermark per page: $got"
}

prepare_editions
for ed in k15 m15 w15 b14 quill; do
    o=${options[$ed]}
    run logged "$ed" "a figure under a path of 306 bytes" "$work/figure.ps" "$o" 3
    run logged "$ed" "a prolog comment of 8,127 bytes" "$work/comment.ps" "$o" 4
    run logged "$ed" "binary data with a page comment" "$work/binary.ps" "$o" 2
    case $ed in m15|w15|quill) ;; *) continue ;; esac
    first=$(with "$o" OnlyFirst=1)
    nocollate=$work/$ed/nocollate.ppd
    run logged "$ed" "the figure, first page only" "$work/figure.ps" "$first" 3 "inside none none"
    run logged "$ed" "the long comment" "$work/comment.ps" "$o" 4 "inside inside inside inside"
    run logged "$ed" "binary data, first page only" "$work/binary.ps" "$first" 2 "inside none"
    run pages "$ed" "labels that repeat" "$work/parts.ps" "$first" "inside none none none"
    run pages "$ed" "labels that repeat, reverse order" "$work/parts.ps" "$first outputorder=reverse" \
        "none none none inside"
    run pages "$ed" "labels that repeat, pstops's copies" "$work/parts.ps" "$first collate=true" \
        "inside none none none inside none none none" 2 "$nocollate"
    run pages "$ed" "labels that repeat, pstops's copies in reverse order" "$work/parts.ps" \
        "$first collate=true outputorder=reverse" "none none none inside none none none inside" 2 "$nocollate"
    run pages "$ed" "a PDF, pdftopdf's copies" "$work/parts.pdf" "$first collate=true" \
        "inside none none none inside none none none" 2 "$nocollate"
    run pages "$ed" "a PDF, pdftopdf's copies in reverse order" "$work/parts.pdf" \
        "$first collate=true outputorder=reverse" "none none none inside none none none inside" 2 "$nocollate"
    run direct "$ed" "no setup section" "$work/nosetup.ps" "$o" "inside inside"
    run direct "$ed" "no DSC comments" "$work/nodsc.ps" "$o" "inside"
    run no_hold "$ed" "$first"
done
wait
echo "structure-check: $checks streams, every edition"
[ ! -e "$work/failed" ]
