#!/usr/bin/env bash
# Every prefilter's stream, as CUPS's own chain hands it the job, must be
# PostScript a printer runs: for each edition the sample printer's panels
# give the full option set (tests/e2e/edition-panels.sh); a PDF goes through
# the chain cupsd runs (tests/postscript/checks.sh), and so does a text
# job; the sample job goes straight in as `make run` sends it. Ghostscript
# interprets each stream (scripts/gs-print.sh) without a PostScript error,
# and where the edition draws a watermark, the rendered pages show it:
# - inside its box on every page, or on the first page only when so chosen;
# - on a landscape page (stored orientation 2 or 4, or lp -o landscape on
#   PostScript) centred on the sheet and running along its long edge,
#   across it for a portrait one (which way it runs: turn-check.sh);
# - on every sheet of number-up 2, in a job that embeds an EPS figure, in a
#   job that names the dialog system's page ends only in a comment and a
#   string, and with a font size of 0 (in either form);
# - with first page only, on the document's first page wherever CUPS's chain
#   put it: once for each copy pstops made, last where it reversed the
#   order; not on a later page whose figure (named by a long path) has a
#   page of its own.
# Bad input (a PDF sent as PostScript, a job without DSC comments, a job
# that never calls showpage) passes whole, ends with the end-of-job bytes
# and gets no PostScript error from our code. The checks run side by side.
#
#   ps-check.sh <build-dir> <source-dir>
set -euo pipefail
build=$1 src=$2
work=$(mktemp -d "${TMPDIR:-/tmp}/zor-pscheck.XXXXXX")
trap 'rm -rf "$work"' EXIT
. "$src/tests/postscript/checks.sh"

# ---- The jobs ---------------------------------------------------------------
gs -q -dNOPAUSE -dBATCH -dSAFER -sDEVICE=pdfwrite -sOutputFile="$work/job.pdf" "$src/samples/sample.ps"
printf 'A text job\nof two lines\n' > "$work/job.txt"
# Four pages of CUPS's form, as PostScript and as PDF.
{
    printf '%%!PS-Adobe-3.0\n%%%%Pages: 4\n%%%%EndComments\n%%%%BeginProlog\n'
    printf '/F{/Helvetica findfont 24 scalefont setfont}bind def\n%%%%EndProlog\n%%%%BeginSetup\n%%%%EndSetup\n'
    for p in 1 2 3 4; do printf '%%%%Page: %d %d\nF 72 760 moveto (page %d) show\nshowpage\n' $p $p $p; done
    printf '%%%%Trailer\n%%%%EOF\n'
} > "$work/four.ps"
gs -q -dNOPAUSE -dBATCH -dSAFER -sDEVICE=pdfwrite -sOutputFile="$work/four.pdf" "$work/four.ps"
# A landscape page.
printf '%%!PS\n<</PageSize[842 595]>>setpagedevice\n/Helvetica findfont 40 scalefont setfont\n40 520 moveto (A landscape page) show\nshowpage\n' |
    gs -q -dNOPAUSE -dBATCH -dSAFER -sDEVICE=pdfwrite -sOutputFile="$work/landscape.pdf" -
# figure_job <page> <name>: two pages, one embedding an EPS figure with a
# prolog, a setup and a page of its own inside a save and restore, under
# the name given.
figure_job() {
    printf '%%!PS-Adobe-3.0\n%%%%Pages: 2\n%%%%EndComments\n%%%%BeginProlog\n'
    printf '/F{/Helvetica findfont 24 scalefont setfont}bind def\n%%%%EndProlog\n%%%%BeginSetup\n%%%%EndSetup\n'
    for p in 1 2; do
        printf '%%%%Page: %d %d\nF 72 760 moveto (page %d) show\n' $p $p $p
        [ "$p" = "$1" ] && cat <<PS
/figure save def /showpage {} def
%%BeginDocument: $2
%!PS-Adobe-3.0 EPSF-3.0
%%BoundingBox: 0 0 100 100
%%EndComments
%%BeginProlog
/box {0 0 moveto 100 0 rlineto 0 100 rlineto -100 0 rlineto closepath stroke} def
%%EndProlog
%%BeginSetup
%%EndSetup
%%Page: 1 1
box showpage
%%Trailer
%%EOF
%%EndDocument
figure restore
PS
        printf 'showpage\n'
    done
    printf '%%%%Trailer\n%%%%EOF\n'
}
figure_job 1 figure.eps > "$work/figure.ps"
# The figure on the second page, named by its path as dvips and groff name
# it (a comment longer than the short markers): its page is labelled as the
# job's first.
figure_job 2 /home/user/figures/plot-for-chapter-3.eps > "$work/figure-late.ps"
# Two pages of the dialog system's form (its prolog defines ep and pgsave).
{
    printf '%%!PS-Adobe-3.0\n%%%%Pages: 2\n%%%%EndComments\n%%%%BeginProlog\n'
    printf '/pgsave 0 def /bp{/pgsave save store}def /ep{pgsave restore showpage}def\n'
    printf '/F{/Helvetica findfont 24 scalefont setfont}bind def\n%%%%EndProlog\n%%%%BeginSetup\n%%%%EndSetup\n'
    for p in 1 2; do
        printf '%%%%Page: %d %d\n%%%%BeginPageSetup\nbp\n%%%%EndPageSetup\n' $p $p
        printf 'F 72 760 moveto (page %d) show\nep\n' $p
    done
    printf '%%%%Trailer\n%%%%EOF\n'
} > "$work/dialog.ps"
# CUPS's form that names the dialog system's page ends only in its title and
# in a string of its prolog.
sed -e 's|^%%Pages: 4|%%Title: (notes on /ep and /pgsave)\n&|' \
    -e 's|^/F{|/S (/endp /pm) def\n&|' "$work/four.ps" > "$work/named.ps"

# sample_job <edition> <options> <expected per page, or ->: the sample job
# straight into the prefilter, as `make run` sends it.
sample_job() {
    local got
    PPD=$src/samples/sample-$1.ppd ZOR_QUILL_LOG=/nonexistent/QFLOG ZOR_QUILL_ERRLOG=/nonexistent/QFERR \
        "$build/bin/prefilter-$1" 1 alice job 1 "$2" "$src/samples/sample.ps" > "$scratch/out.prn" 2>/dev/null
    # Ghostscript renders the stream once: for the watermark where one is
    # expected, else only to see that it runs.
    if [ "$3" = - ]; then
        "$src/scripts/gs-print.sh" "$scratch/out.prn" > "$scratch/gs.txt" ||
            failed "$1: sample.ps: $(head -c 300 "$scratch/gs.txt")"
        return
    fi
    got=$(watermark_pages "$scratch/out.prn" "$2" "$src" "$scratch")
    if [ "$got" = gs-error ]; then
        failed "$1: sample.ps: $(head -c 300 "$scratch/gs.txt")"
    elif [ "$got" != "$3" ]; then
        failed "$1: sample job: watermark per page: $got (expected: $3)"
    fi
}

prepare_editions
for ed in k15 m15 w15 b14 quill; do
    o=${options[$ed]}
    run interpreted "$ed" "PDF" "$work/job.pdf" "$o"
    run interpreted "$ed" "text" "$work/job.txt" "$o"
    case $ed in m15|w15|quill) ;; *) run sample_job "$ed" "$o" -; continue ;; esac
    run sample_job "$ed" "$o" "inside inside inside"
    first=$(with "$o" OnlyFirst=1)
    nocollate=$work/$ed/nocollate.ppd
    run pages "$ed" "PDF" "$work/job.pdf" "$o" "inside inside inside"
    run pages "$ed" "first page only" "$work/job.pdf" "$first" "inside none none"
    # Landscape: the stored orientation, or what CUPS's options ask.
    run ink "$ed" "landscape page, orientation 1" "$work/landscape.pdf" "$(with "$o" Orientation=1)" across
    run ink "$ed" "landscape page, orientation 2" "$work/landscape.pdf" "$(with "$o" Orientation=2)" along
    run ink "$ed" "landscape page, orientation 4" "$work/landscape.pdf" "$(with "$o" Orientation=4)" along
    run ink "$ed" "lp -o landscape" "$work/four.ps" "$o landscape" along
    # Jobs that lost the watermark, or the whole job.
    run pages "$ed" "number-up 2, PostScript" "$work/four.ps" "$o number-up=2" "inside inside"
    run pages "$ed" "number-up 2, PDF" "$work/four.pdf" "$o number-up=2" "inside inside"
    run pages "$ed" "an embedded EPS figure" "$work/figure.ps" "$o" "inside inside"
    run pages "$ed" "page ends named in a comment and a string" "$work/named.ps" "$o" "inside inside inside inside"
    run pages "$ed" "font size 0" "$work/four.ps" "$(with "$o" FontSize=0)" "inside inside inside inside"
    run pages "$ed" "font size 0, the dialog system's form" "$work/dialog.ps" "$(with "$o" FontSize=0)" "inside inside"
    # First page only, wherever CUPS's chain puts it.
    run pages "$ed" "first page only, pstops's copies" "$work/four.ps" "$first collate=true" \
        "inside none none none inside none none none" 2 "$nocollate"
    run pages "$ed" "first page only, pstops's copies in reverse order" "$work/four.ps" \
        "$first collate=true outputorder=reverse" "none none none inside none none none inside" 2 "$nocollate"
    run pages "$ed" "first page only, a PDF in reverse order" "$work/four.pdf" "$first outputorder=reverse" \
        "none none none inside"
    run pages "$ed" "first page only, a figure named by a long path on page 2" "$work/figure-late.ps" "$first" \
        "inside none"
    run pages "$ed" "first page only, number-up 2 in reverse order" "$work/four.ps" \
        "$first number-up=2 outputorder=reverse" "none inside"
done
wait
echo "ps-check: $checks streams from CUPS's chain and the sample job, every edition"

# ---- Bad input, through the m15 prefilter with its watermark ----------------------
o=${options[m15]}
printf '/Helvetica findfont 20 scalefont setfont 72 72 moveto (no DSC) show showpage\n' > "$work/nodsc.ps"
printf '%%!PS-Adobe-3.0\n%%%%BeginProlog\n%%%%EndProlog\n%%%%BeginSetup\n%%%%EndSetup\n%%%%Page: 1 1\n72 72 moveto 100 100 lineto stroke\n%%%%EOF\n' > "$work/noshowpage.ps"
for job in "$work/job.pdf" "$work/nodsc.ps" "$work/noshowpage.ps"; do
    out=$work/bad-$(basename "$job").prn
    PPD=$src/samples/sample-m15.ppd "$build/bin/prefilter-m15" 1 alice job 1 "$o" "$job" > "$out" 2>/dev/null ||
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
[ ! -e "$work/failed" ]
