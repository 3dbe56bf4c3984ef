#!/usr/bin/env bash
# Shapes of real jobs through CUPS's chain, judged by Ghostscript's pixels,
# for the m15, w15 and QuillMark prefilters:
# - a job that psnup (psutils) put two or four pages to a sheet: psnup
#   redefines initgraphics, initmatrix and defaultmatrix in userdict to give
#   the small page's frame; the watermark lies on each sheet as on the same
#   job without psnup (same turn, centre and size), with first page only on
#   the first sheet alone;
# - the same printed with a turn asked (-o landscape, orientation-requested
#   4, 5, 6): pstops writes its turn into each page's setup, but each of
#   psnup's sheets begins by setting the matrix psnup kept from before the
#   pages, which undoes that turn; the sheet prints as without the request
#   (its bars lie as then) and so does its watermark. Pages that psutils'
#   pstops only reordered leave the kept matrix unset: there the turn holds,
#   and the watermark turns with the page; so it does on pages of a job that
#   keeps its matrix too but sets back only one it took on the page itself,
#   sheet by sheet beside pages that set the kept one;
# - CUPS's banner page as cupsd prints it (cupsfilter on the banner file:
#   bannertopdf, pdftopdf, pdftops, then the PPD's prefilter, every filter
#   told the banner's own type) with -o landscape: pdftopdf turns it as it
#   turns a PDF, and the watermark lies as on a PDF of ours printed so,
#   which runs the way its page was turned.
# The checks run side by side, four at a time.
#
#   shapes-check.sh <build-dir> <source-dir>
set -euo pipefail
build=$1 src=$2
for tool in psnup cupsfilter; do
    command -v "$tool" > /dev/null || { echo "FAIL: $tool is missing (scripts/install-deps.sh)" >&2; exit 1; }
done
banner=$(cups-config --datadir 2>/dev/null || echo /usr/share/cups)/banners/standard
[ -r "$banner" ] || { echo "FAIL: $banner is missing (scripts/install-deps.sh)" >&2; exit 1; }
work=$(mktemp -d "${TMPDIR:-/tmp}/zor-shapescheck.XXXXXX")
trap 'rm -rf "$work"' EXIT
. "$src/tests/postscript/checks.sh"
editions=(m15 w15 quill)

# ---- The documents ----------------------------------------------------------
# job <pages>: a DSC job, each page with a black bar along its top edge.
job() {
    printf '%%!PS-Adobe-3.0\n%%%%Pages: %d\n%%%%EndComments\n%%%%BeginProlog\n%%%%EndProlog\n' "$1"
    printf '%%%%BeginSetup\n%%%%EndSetup\n'
    for p in $(seq 1 "$1"); do printf '%%%%Page: %d %d\n0 setgray 0 812 595 30 rectfill\nshowpage\n' $p $p; done
    printf '%%%%EOF\n'
}
job 4 > "$work/plain.ps"
# Its first page alone: where the watermark lies without psnup.
job 1 > "$work/one.ps"
psnup -q -2 -pa4 "$work/plain.ps" > "$work/nup2.ps"
psnup -q -4 -pa4 "$work/plain.ps" > "$work/nup4.ps"
# psutils' pstops reordering the pages: its prolog keeps the matrix too,
# its pages never set it.
pstops -q '2:1,0' "$work/plain.ps" > "$work/reordered.ps"
grep -q '^PStoPSmatrix setmatrix' "$work/nup2.ps" && ! grep -q '^PStoPSmatrix setmatrix' "$work/reordered.ps" ||
    { echo "FAIL: psutils' pages no longer set (or leave) their kept matrix: the check shows nothing" >&2; exit 1; }
grep -q '^/initgraphics' "$work/nup2.ps" ||
    { echo "FAIL: psnup no longer redefines initgraphics: the check shows nothing" >&2; exit 1; }
# A job whose prolog keeps its matrix, each page doing with it what its
# word says: "sets" it back (as psnup's sheets do), "restores" one it took
# itself after the page's setup.
kept_job() {
    local p=0 what
    printf '%%!PS-Adobe-3.0\n%%%%Pages: %d\n%%%%EndComments\n%%%%BeginProlog\n' $#
    printf '/Kept matrix currentmatrix def\n%%%%EndProlog\n%%%%BeginSetup\n%%%%EndSetup\n'
    for what; do
        p=$((p + 1))
        printf '%%%%Page: %d %d\n' $p $p
        case $what in
            sets) printf 'Kept setmatrix\n' ;;
            restores) printf '/Mine matrix currentmatrix def\n0.5 0.5 scale\nMine setmatrix\n' ;;
        esac
        printf '0 setgray 0 812 595 30 rectfill\nshowpage\n'
    done
    printf '%%%%EOF\n'
}
kept_job sets restores restores sets > "$work/kept.ps"
# A portrait PDF page, its top edge marked the same way.
{
    printf '%%!PS-Adobe-3.0\n%%%%Pages: 1\n%%%%EndComments\n%%%%Page: 1 1\n'
    printf '0 setgray 0 812 595 30 rectfill\nshowpage\n%%%%EOF\n'
} | gs -q -dNOPAUSE -dBATCH -dSAFER -sDEVICE=pdfwrite -sOutputFile="$work/tall.pdf" -

# ---- CUPS's own chain -------------------------------------------------------
# cupsfilter runs the filters CUPS's conversion rules name for a document's
# type, as cupsd does, from a filter folder of its own: CUPS's filters
# (without ours, which an installed suite keeps beside them) and, for each
# edition, the build's prefilter (under its installed name, with the
# QuillMark logs sent nowhere), each a new file of that folder.
serverbin=$work/serverbin
mkdir "$serverbin"
cups_filter_folder "$serverbin/filter"
for ed in "${editions[@]}"; do
    printf '#!/bin/sh\nZOR_QUILL_LOG=/nonexistent/QFLOG ZOR_QUILL_ERRLOG=/nonexistent/QFERR exec %q "$@"\n' \
        "$build/bin/prefilter-$ed" | new_file "$serverbin/filter/prefilter-$ed"
    chmod 755 "$serverbin/filter/prefilter-$ed"
done
printf 'ServerBin %s\n' "$serverbin" > "$work/cups-files.conf"

# cupsfiltered <edition> <options> <input>: the document through cupsfilter
# and the edition's sample printer into $scratch/out.prn.
cupsfiltered() {
    cupsfilter -c "$work/cups-files.conf" -p "$src/samples/sample-$1.ppd" -m printer/cupsfilter -e \
        -o "$2" "$3" > "$scratch/out.prn" 2> "$scratch/cupsfilter.err" ||
        failed "$1: $(basename "$3"): cupsfilter status $?: $(grep -m3 'ERROR' "$scratch/cupsfilter.err")"
}

# ---- Where the watermark lies -----------------------------------------------
# marks <stream> <file>: per rendered sheet, a line: the sheet's number, the
# watermark's turn (0, 90, 180, 270 degrees anticlockwise from how its text
# reads, or none) and its ink's centre x, y, width and height in points; the
# sheet's own turn (its top edge's bar) in <file>.page. One pass of
# watermark-pixels.py's readers over each sheet.
marks() {
    local pages=$scratch/pages-$(basename "$2")
    mkdir -p "$pages"
    "$src/scripts/gs-print.sh" "$1" ppmraw "$pages/%04d.ppm" 18 > /dev/null || { echo gs-error > "$2"; return; }
    "$zor_python" -S - "$src/tests/postscript/watermark-pixels.py" "$2" "$pages"/*.ppm <<'PY'
import importlib.util, sys
spec = importlib.util.spec_from_file_location('pixels', sys.argv[1])
px = importlib.util.module_from_spec(spec)
spec.loader.exec_module(px)
scale = 18 / 72.0
with open(sys.argv[2], 'w') as marks, open(sys.argv[2] + '.page', 'w') as pages:
    for number, path in enumerate(sys.argv[3:], 1):
        page, _ = px.turn_of(list(px.black_pixels(path, scale)), False)
        red = list(px.red_pixels(path, scale))
        mark, _ = px.turn_of(red, True)
        print(number, page, file=pages)
        if not red:
            print(number, 'none', file=marks)
            continue
        xs, ys = [p[0] for p in red], [p[1] for p in red]
        print(number, mark, '%.1f %.1f %.1f %.1f' % ((min(xs) + max(xs)) / 2, (min(ys) + max(ys)) / 2,
                                                      max(xs) - min(xs), max(ys) - min(ys)), file=marks)
PY
}

# alike <what> <expected> <got>: the same sheets, each watermark turned the
# same way, its centre and size within 6 points (a pixel is 4).
alike() {
    awk 'NR == FNR { want[$1] = $0; n++; next }
         { m++; split(want[$1], w, " ")
           if (w[2] != $2) bad = 1
           for (i = 3; i <= 6; i++) if ((w[i] - $i) > 6 || ($i - w[i]) > 6) bad = 1 }
         END { exit bad || n != m }' "$2" "$3" ||
        failed "$1: the watermark per sheet (sheet, turn, centre, size):
$(paste -d'|' "$3" "$2" | sed 's/|/    expected: /')"
}

# ---- The checks -------------------------------------------------------------
# nup <edition> <job> <request> <first-page-only 0|1> [<alone>]: the job's
# sheets bear the watermark as the job's first page does printed alone
# (first page only: the first sheet; the others none), there with the
# request <alone> (by default the same).
nup() {
    local what="$1: $(basename "$2") [$3], first page only $4" o n s
    o=$(with "${watermark[$1]}" OnlyFirst="$4")
    chain "$1" "$o ${5-$3}" "$work/one.ps"
    marks "$scratch/out.prn" "$scratch/plain"
    chain "$1" "$o $3" "$2"
    marks "$scratch/out.prn" "$scratch/nup"
    n=$(wc -l < "$scratch/nup")
    for s in $(seq 1 "$n"); do
        if [ "$s" = 1 ] || [ "$4" = 0 ]; then sed -n "1s/^1 /$s /p" "$scratch/plain"; else echo "$s none"; fi
    done > "$scratch/want"
    alike "$what" "$scratch/want" "$scratch/nup"
}

# unturned <edition> <job> <request> <first-page-only 0|1>: psnup's sheets
# with a turn asked print as without it (their bars lie the same), and bear
# the watermark as the job's first page printed alone without the request.
unturned() {
    local what="$1: $(basename "$2") [$3], first page only $4"
    nup "$@" ""
    cp "$scratch/nup.page" "$scratch/asked.page"
    chain "$1" "$(with "${watermark[$1]}" OnlyFirst="$4")" "$2"
    marks "$scratch/out.prn" "$scratch/nup"
    cmp -s "$scratch/nup.page" "$scratch/asked.page" ||
        failed "$what: the sheets turned (sheet, turn) $(tr '\n' ' ' < "$scratch/asked.page"), without the request" \
            "$(tr '\n' ' ' < "$scratch/nup.page"): psnup's sheets no longer undo pstops's turn"
}

# kept <edition> <request>: the sheets of kept.ps bear the watermark as the
# job's first page printed alone, without the request where the page set
# the kept matrix back (sheets 1 and 4), with it elsewhere.
kept() {
    local what="$1: kept.ps [$2]" o=${watermark[$1]}
    chain "$1" "$o $2" "$work/one.ps"
    marks "$scratch/out.prn" "$scratch/asked"
    chain "$1" "$o" "$work/one.ps"
    marks "$scratch/out.prn" "$scratch/plain"
    chain "$1" "$o $2" "$work/kept.ps"
    marks "$scratch/out.prn" "$scratch/kept"
    { sed -n '1s/^1 /1 /p' "$scratch/plain"; sed -n '1s/^1 /2 /p' "$scratch/asked"
      sed -n '1s/^1 /3 /p' "$scratch/asked"; sed -n '1s/^1 /4 /p' "$scratch/plain"; } > "$scratch/want"
    alike "$what" "$scratch/want" "$scratch/kept"
}

# banner <edition> <request>: CUPS's banner page bears the watermark as our
# PDF printed the same way, which runs the way that page was turned.
banner() {
    local what="$1: banner [$2]" o
    o="${watermark[$1]} $2"
    cupsfiltered "$1" "$o" "$work/tall.pdf"
    marks "$scratch/out.prn" "$scratch/pdf"
    awk '{ print $2 }' "$scratch/pdf.page" | cmp -s - <(awk '{ print $2 }' "$scratch/pdf") ||
        failed "$what: our PDF's page turned $(cat "$scratch/pdf.page"), its watermark: $(cat "$scratch/pdf")"
    cupsfiltered "$1" "$o" "$banner"
    marks "$scratch/out.prn" "$scratch/banner"
    alike "$what" "$scratch/pdf" "$scratch/banner"
}

declare -A watermark
for ed in "${editions[@]}"; do
    mkdir -p "$work/$ed"
    options[$ed]=$(panel_options "$ed" "$build" "$src" "$work/$ed")
    watermark[$ed]=$(with "${options[$ed]}" Text='(WWW.W)' Orientation=1)
done
for ed in "${editions[@]}"; do
    run nup "$ed" "$work/nup2.ps" "" 0
    run banner "$ed" landscape
done
run nup m15 "$work/nup4.ps" "" 0
run nup m15 "$work/nup2.ps" "" 1
run unturned m15 "$work/nup2.ps" landscape 0
run unturned w15 "$work/nup2.ps" landscape 1
run unturned quill "$work/nup4.ps" landscape 0
run unturned m15 "$work/nup4.ps" orientation-requested=4 1
run unturned w15 "$work/nup4.ps" orientation-requested=5 0
run unturned quill "$work/nup2.ps" orientation-requested=6 1
run nup w15 "$work/reordered.ps" landscape 0
run nup quill "$work/reordered.ps" orientation-requested=6 0
run kept m15 landscape
run kept quill orientation-requested=5
run banner quill "orientation-requested=5"
wait
echo "shapes-check: $checks checks through CUPS's chain"
[ ! -e "$work/failed" ]
