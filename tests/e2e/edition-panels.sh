#!/usr/bin/env bash
# The options a user's choices in every panel of an edition's sample printer
# give (pdehost --print --options --with-marks), shared by the end-to-end
# prints and the PostScript checks. Source this file, then:
#
#   panel_options <edition> <build-dir> <source-dir> <scratch-dir>
#
# k15, m15, b14: finishing (separator pages 2 5 9 and one staple where the
# panel has them); every edition: accounting charged to an entered user
# "alice" with a password, a sample-print job (secure for QuillMark); m15,
# w15, QuillMark: a new text watermark "DRAFT" (Courier 72, red, full
# density, angle 0, every page; a monospaced font, so the box the panel
# measures with the test fonts fits what the printer draws); k15, m15, w15: image type "Text". Clock,
# names, address and the fonts the panels measure with (the test fonts) are
# fixed; preferences and secrets stay in the scratch folder.

panel_options() {
    local edition=$1 build=$2 src=$3 scratch=$4
    local ppd=$src/samples/sample-$edition.ppd
    local bundles=() script=()
    local account=(
        'panel "Job Authentication"'
        'modal "User Settings"' '  choose 3006 "Entered Name"' '  type 3007 alice' '  type 3009 secret'
        '  click 3001' 'end' 'click 1002')
    local watermark=(
        'panel Watermark'
        'modal "Edit Watermark"' '  clear 2000' '  type 2000 Draft' '  clear 1002' '  type 1002 DRAFT'
        '  choose 1202 Courier' '  clear 1204' '  type 1204 72' '  clear 1010' '  type 1010 0'
        '  clear 1014' '  type 1014 100' '  color 1003 1 0 0' '  click 1030' 'end' 'click 1006')
    local image=('panel "Image Options"' 'choose 106 Text')
    local finishing=(
        'panel "Finishing Features"'
        'modal' '  clear 402' '  type 402 "2, 5 ,9"' '  click 404' 'end'
        'choose 100 Covers/Separators' 'select 105 1' 'choose 100 "General 1"' 'select 1004 1')
    # The setup window opens when the type is chosen.
    local sample=('panel "Print Type"' 'modal PrintTypeSamplePrintWindow' '  type 1012 alice' '  click 5101' 'end'
                  'choose 101 "Sample Print"')
    case $edition in
        k15)
            bundles=(features-k15 account-k15 imageoptions-k15)
            script=("${finishing[@]}" "${account[@]}" 'panel "Print Type"' 'choose 102 "Sample Print"'
                    'type 103 alice' "${image[@]}") ;;
        m15)
            bundles=(features-m15 account-m15 watermark-m15 imageoptions-m15)
            script=("${finishing[@]}" "${account[@]}" "${sample[@]}" "${watermark[@]}" "${image[@]}") ;;
        w15)
            bundles=(account-w15 watermark-w15 imageoptions-w15)
            script=("${account[@]}" "${sample[@]}" "${watermark[@]}" "${image[@]}") ;;
        b14)
            bundles=(features-b14 account-b14)
            script=('panel "Finishing Features"'
                    'modal' '  clear 402' '  type 402 "2, 5 ,9"' '  click 404' 'end'
                    'choose 100 Covers/Separators' 'select 105 1' "${account[@]}" "${sample[@]}") ;;
        quill)
            bundles=(jobtype-quill jobaccount-quill watermark-m15)
            script=('select 101 4' 'type 102 ann' 'type 103 1234'
                    'modal userWindow' '  type 3001 Sales' '  select 3002 1' '  clear 3003' '  type 3003 alice'
                    '  type 3004 pw5678' '  click 3005' 'end' 'click 1002' "${watermark[@]}") ;;
        *) echo "panel_options: no edition $edition" >&2; return 1 ;;
    esac
    local args=() b line
    for b in "${bundles[@]}"; do args+=(--bundle "$build/plugins/$b.plugin"); done
    for line in "${script[@]}"; do args+=(-e "$line"); done
    mkdir -p "$scratch/prefs-$edition"
    ZOR_PREFS_ROOT=$scratch/prefs-$edition ZOR_PREFS_SYSTEM_ROOT=$scratch/system-prefs-$edition \
    ZOR_CACHE_ROOT=$scratch/cache-$edition HOME=$scratch ZOR_SECRETS_BACKEND=memory \
    ZOR_HELP_LIST=$scratch/help.plist FONTCONFIG_FILE=$src/tests/fixtures/fonts/fonts.conf \
        "$build/bin/pdehost" --ppd "$ppd" "${args[@]}" --print --options --with-marks \
        --now "2026-12-17 09:30:05" --login alice --machine-name "Front Desk" --host-name ws7.example \
        --resolve 192.168.1.10 2>"$scratch/pdehost-$edition.err"
}

# sample_without_collate <edition> <source-dir>: the edition's sample
# printer without its *Collate option (CUPS's chain then repeats collated
# pages itself), on standard output.
sample_without_collate() {
    sed '/^\*OpenUI \*Collate/,/^\*CloseUI: \*Collate/d' "$2/samples/sample-$1.ppd"
}

# The Python that runs the pixel reader: the interpreter itself, looked up
# once (a version manager's shim in front of python3 costs a dozen
# processes on every call). A script that sources this file may set it.
: "${zor_python:=$(python3 -c 'import sys; print(sys.executable)' 2>/dev/null || echo python3)}"

# rendered <stream> <source-dir> <scratch-dir>: the stream's pages in
# <scratch-dir>/pages/ at 18 dots per inch (enough for where the red ink
# lies), Ghostscript's words in <scratch-dir>/gs.txt; false where it
# reported an error.
rendered() {
    [ ! -e "$3/pages" ] || rm -rf "$3/pages"
    mkdir -p "$3/pages"
    "$2/scripts/gs-print.sh" "$1" ppmraw "$3/pages/%04d.ppm" 18 > "$3/gs.txt"
}

# watermark_pages <stream> <options> <source-dir> <scratch-dir>: per rendered
# page "inside" (the red watermark within the box the options give, centred
# on an A4 sheet), "none" or "outside", on one line; "gs-error" where
# Ghostscript reported an error (its words in <scratch-dir>/gs.txt).
watermark_pages() {
    local stream=$1 options=$2 src=$3 scratch=$4 w= h= n verdict got=()
    local key='(^| )com\.zor\.[a-z.]*\.WMARK'
    [[ $options =~ ${key}WidthTicket=\"*([0-9.]*)\"*( |$) ]] && w=${BASH_REMATCH[2]}
    [[ $options =~ ${key}HeightTicket=\"*([0-9.]*)\"*( |$) ]] && h=${BASH_REMATCH[2]}
    rendered "$stream" "$src" "$scratch" || { echo "gs-error"; return; }
    while read -r n verdict; do got+=("$verdict"); done < <(
        "$zor_python" -S "$src/tests/postscript/watermark-pixels.py" 18 297.5 421 "$w" "$h" "$scratch"/pages/*.ppm)
    echo "${got[*]}"
}

# watermark_ink <stream> <source-dir> <scratch-dir>: per rendered page, a
# line with the box of the red ink in points (centre x and y, width, height)
# or "none".
watermark_ink() {
    local stream=$1 src=$2 scratch=$3 n box
    rendered "$stream" "$src" "$scratch" || { echo "gs-error"; return; }
    while read -r n box; do echo "$box"; done < <(
        "$zor_python" -S "$src/tests/postscript/watermark-pixels.py" --ink 18 "$scratch"/pages/*.ppm)
}
