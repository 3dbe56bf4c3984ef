#!/usr/bin/env bash
# Real documents through CUPS's chain and every prefilter: what Debian's own
# packages make, generated here: groff's PostScript of a man page (whose
# prolog holds a showpage of its own), CUPS's standard banner page (through
# bannertopdf, as cupsd prints job sheets), a PDF of ours turned into
# PostScript by poppler's pdftops, and a text job (through texttopdf). Each goes through the chain cupsd runs (tests/postscript/
# checks.sh) with number-up 2, with 2 collated copies the chain makes itself
# (a printer without *Collate), and in reverse order. Every stream runs in
# Ghostscript without error; the prefilter reports every sheet once, with
# the copies the stream leaves to the printer; where the edition draws a
# watermark (every page, from its panel), every sheet shows it.
#
#   corpus-check.sh <build-dir> <source-dir>
set -euo pipefail
build=$1 src=$2
work=$(mktemp -d "${TMPDIR:-/tmp}/zor-corpus.XXXXXX")
trap 'rm -rf "$work"' EXIT
. "$src/tests/postscript/checks.sh"

# ---- The documents ---------------------------------------------------------
man=/usr/share/man/man1/lp.1.gz  # cups-client's
banner=$(cups-config --datadir 2>/dev/null || echo /usr/share/cups)/banners/standard
for f in "$man" "$banner"; do [ -r "$f" ] || { echo "FAIL: $f is missing (scripts/install-deps.sh)" >&2; exit 1; }; done
zcat "$man" | groff -man -Tps > "$work/manpage.ps"
cp "$banner" "$work/standard.banner"
ps2pdf "$work/manpage.ps" "$work/ours.pdf"
pdftops "$work/ours.pdf" "$work/poppler.ps"
for n in $(seq 1 100); do echo "Line $n of a text job that runs over two pages"; done > "$work/text.txt"

# sheets <edition> <document> <options> [copies] [ppd]: the stream runs in
# Ghostscript; one page line per "%%Page:" section, each with the copies the
# stream asks of the printer; the watermark on every sheet where the
# edition draws one.
sheets() {
    local what="$1: ${2##*/} $3" line sections=0 copies= k want=() logged=() got
    # Ghostscript renders the stream once: for the watermark where the
    # edition draws one, else only to see that it runs.
    case $1 in
        m15|w15|quill) chain "$1" "${options[$1]} $3" "$2" "${@:4}" ;;
        *) interpreted "$1" "${2##*/} $3" "$2" "${options[$1]} $3" "${@:4}" ;;
    esac
    while IFS= read -r line; do
        case $line in '%%Page:'*) sections=$((sections + 1)) ;; *) copies=${line//[!0-9]/} ;; esac
    done < <(grep -a -e '^%%Page:' -e '^%RBINumCopies:' "$scratch/out.prn")
    for ((k = 1; k <= sections; ++k)); do want+=("PAGE:$k ${copies:-1}"); done
    mapfile -t logged < <(grep '^PAGE:' "$scratch/out.prn.err")
    [ "$sections" -gt 0 ] && [ "${logged[*]}" = "${want[*]}" ] ||
        failed "$what: $sections sheets, page lines: ${logged[*]}"
    case $1 in m15|w15|quill) ;; *) return ;; esac
    want=()
    for ((k = 1; k <= sections; ++k)); do want+=(inside); done
    got=$(watermark_pages "$scratch/out.prn" "${options[$1]}" "$src" "$scratch")
    if [ "$got" = gs-error ]; then
        failed "$what: $(head -c 300 "$scratch/gs.txt")"
    elif [ "$got" != "${want[*]}" ]; then
        failed "$what: watermark per sheet: $got"
    fi
}

prepare_editions
for ed in k15 m15 w15 b14 quill; do
    for doc in manpage.ps standard.banner poppler.ps text.txt; do
        run sheets "$ed" "$work/$doc" "number-up=2"
        run sheets "$ed" "$work/$doc" "collate=true" 2 "$work/$ed/nocollate.ppd"
        run sheets "$ed" "$work/$doc" "outputorder=reverse"
    done
done
wait
echo "corpus-check: $checks documents and variants through CUPS's chain, every edition"
[ ! -e "$work/failed" ]
