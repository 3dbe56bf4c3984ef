#!/usr/bin/env bash
# The watermark of CUPS's form turns as CUPS's chain turned the page. Test
# pages mark their top edge with a black bar; the watermark's text starts
# heavy ("WWW.W"), so the rendered pages show which way each runs
# (watermark-pixels.py --turn). Through the chain cupsd runs
# (tests/postscript/checks.sh), on the m15 sample printer with each
# *LandscapeOrientation value (Plus90, Minus90, Any, none), with every
# request of a turn (landscape, landscape=false, orientation-requested 3 to
# 6 and the two together):
# - PostScript through pstops: a page laid out for the turn asked (a
#   landscape page where a quarter turn is asked) and the watermark run the
#   same way, centred on the sheet; without a request, a page the
#   application turned itself, as the stored orientation (2 or 4) says;
# - a PDF through pdftopdf: a portrait page, and a page wider than tall
#   printed with the dialog's landscape orientation, the same;
# - a text through texttopdf, the same;
# - a page wider than tall without the dialog's landscape: the watermark
#   runs across the page (docs/printing.md says so and how to print it).
# The QuillMark prefilter (its sample printer says nothing, so Minus90) on
# a few of the same. The checks run side by side.
#
#   turn-check.sh <build-dir> <source-dir>
set -euo pipefail
build=$1 src=$2
work=$(mktemp -d "${TMPDIR:-/tmp}/zor-turncheck.XXXXXX")
trap 'rm -rf "$work"' EXIT
. "$src/tests/postscript/checks.sh"

# ---- The pages --------------------------------------------------------------
# page <bar x y w h>: a one-page DSC job, a black bar where its top edge is.
page() {
    printf '%%!PS-Adobe-3.0\n%%%%Pages: 1\n%%%%EndComments\n%%%%BeginProlog\n%%%%EndProlog\n'
    printf '%%%%BeginSetup\n%%%%EndSetup\n%%%%Page: 1 1\n0 setgray %s rectfill\nshowpage\n%%%%EOF\n' "$1"
}
page '0 812 595 30' > "$work/tall.ps"
# Laid out for a landscape page (842 wide, 595 high), as a job printed with
# a quarter turn is.
page '0 565 842 30' > "$work/wide.ps"
# A portrait sheet on which the application turned the page itself, a
# quarter anticlockwise (the dialog's landscape, stored 2) or clockwise
# (its reverse landscape, 4).
page '0 0 30 842' > "$work/left.ps"
page '565 0 30 842' > "$work/right.ps"
pdf() { gs -q -dNOPAUSE -dBATCH -dSAFER -sDEVICE=pdfwrite -sOutputFile="$1" -; }
pdf "$work/tall.pdf" < "$work/tall.ps"
printf '%%!PS\n<</PageSize[842 595]>>setpagedevice\n0 setgray 0 565 842 30 rectfill\nshowpage\n' | pdf "$work/wide.pdf"
# One line of text along the page's top.
printf '%s\n' "$(printf 'W%.0s' $(seq 1 70))" > "$work/line.txt"

# The m15 sample printer with each way of turning a landscape page.
for way in Plus90 Minus90 Any; do
    sed "s/^\*LandscapeOrientation:.*/*LandscapeOrientation: $way/" "$src/samples/sample-m15.ppd" > "$work/$way.ppd"
done
sed '/^\*LandscapeOrientation:/d' "$src/samples/sample-m15.ppd" > "$work/none.ppd"

# turned <edition> <job> <ppd> <stored orientation> <request> <same|across>:
# the edition's watermark stored with that orientation, printed with that
# request; on the rendered page the watermark's ink is centred on the sheet
# (within 6 points) and runs the way the page was turned (same), or a
# quarter away from it (across). The pixel reader prints the centre in
# points with one decimal: the shell compares it in tenths.
declare -A watermark
turned() {
    local ppd=${3##*/}
    local what="$1: ${2##*/} on ${ppd%.ppd}, orientation $4, request [$5]"
    local n p w cx cy count=0
    chain "$1" "$(with "${watermark[$1]}" Orientation="$4") $5" "$2" 1 "$3"
    rendered "$scratch/out.prn" "$src" "$scratch" || { failed "$what: Ghostscript failed"; return; }
    while read -r n p w cx cy; do
        count=$((count + 1))
        if [ "$p" = none ] || [ "$w" = none ]; then
            failed "$what: page $n: the page turned $p, the watermark $w"
        elif [ "$6" = same ] && [ "$p" != "$w" ]; then
            failed "$what: page $n: the page turned $p degrees, the watermark $w"
        elif [ "$6" = across ] && [ $(((p - w + 360) % 180)) -ne 90 ]; then
            failed "$what: page $n: the page turned $p degrees, the watermark $w (not across)"
        elif ! (( 10#${cx/./} > 2915 && 10#${cx/./} < 3035 &&
                  10#${cy/./} > 4150 && 10#${cy/./} < 4270 )); then
            failed "$what: page $n: the watermark is centred at $cx $cy, not on the sheet's centre"
        fi
    done < <("$zor_python" -S "$src/tests/postscript/watermark-pixels.py" --turn 18 "$scratch"/pages/*.ppm)
    [ "$count" -gt 0 ] || failed "$what: no page"
}

prepare_editions
for ed in m15 quill; do watermark[$ed]=$(with "${options[$ed]}" Text='(WWW.W)'); done
# Requests that leave a portrait page portrait, and those that ask a quarter turn.
upright=("" "landscape=false" "orientation-requested=3" "orientation-requested=6"
         "landscape=false orientation-requested=4")
quarter=("landscape" "orientation-requested=4" "orientation-requested=5" "landscape orientation-requested=5")
for way in Plus90 Minus90 Any none; do
    ppd=$work/$way.ppd
    for r in "${upright[@]}"; do run turned m15 "$work/tall.ps" "$ppd" 1 "$r" same; done
    for r in "${quarter[@]}"; do run turned m15 "$work/wide.ps" "$ppd" 1 "$r" same; done
    for r in "${upright[@]}" "${quarter[@]}"; do
        run turned m15 "$work/tall.pdf" "$ppd" 1 "$r" same
        run turned m15 "$work/wide.pdf" "$ppd" 2 "$r" same
    done
done
for way in Plus90 Minus90; do
    ppd=$work/$way.ppd
    # The application's own turn, as the stored orientation says; CUPS's
    # request before it.
    run turned m15 "$work/left.ps" "$ppd" 2 "" same
    run turned m15 "$work/right.ps" "$ppd" 4 "" same
    run turned m15 "$work/right.ps" "$ppd" 4 "landscape=false" same
    run turned m15 "$work/wide.ps" "$ppd" 2 "orientation-requested=5" same
    run turned m15 "$work/wide.pdf" "$ppd" 4 "" same
    for r in "" "landscape" "orientation-requested=5" "orientation-requested=6"; do
        run turned m15 "$work/line.txt" "$ppd" 1 "$r" same
    done
    # A page wider than tall, printed without the dialog's landscape.
    for r in "" "landscape" "orientation-requested=4"; do
        run turned m15 "$work/wide.pdf" "$ppd" 1 "$r" across
    done
done
ppd=$src/samples/sample-quill.ppd
run turned quill "$work/tall.ps" "$ppd" 1 "" same
run turned quill "$work/wide.ps" "$ppd" 1 "landscape" same
run turned quill "$work/tall.pdf" "$ppd" 1 "orientation-requested=4" same
run turned quill "$work/wide.pdf" "$ppd" 2 "landscape" same
wait
echo "turn-check: $checks pages through CUPS's chain"
[ ! -e "$work/failed" ]
