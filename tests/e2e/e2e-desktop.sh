#!/usr/bin/env bash
# What a Linux desktop prints, through one private CUPS server with two
# queues per edition: its sample printer (which declares *Collate, so CUPS
# leaves copies and collation to the printer) and a copy of it without
# *Collate (so CUPS's chain repeats collated pages itself). cupsd runs CUPS's
# own chain (pdftopdf and pdftops, texttopdf first for text, pstops for
# PostScript) and then the prefilter.
# - The panels' options (tests/e2e/edition-panels.sh), on the sample
#   printer: a PDF job (lp -n 3 -o collate=true) and a text job. Each printer
#   file holds the chosen options' feature code, the copies (editions with
#   job-information lines), the accounting and print-type PJL, ends with the
#   end-of-job bytes and is PostScript that Ghostscript runs without error;
#   where the edition draws a watermark, it is on every rendered page.
# - Copies and pages: a PDF, a PostScript and a text job, 2 copies collated
#   and uncollated, on both queues of every edition. The pages in the
#   printer file times the copies the stream announces (the job
#   information's JOBCOPIES times PAGECOPIES, or, for an edition without
#   it, the copies CUPS's chain asks of the printer) are the pages times the
#   copies asked, never more; the page log totals the same.
# - A PDF that pdftops cannot read: nothing reaches the printer.
#
#   e2e-desktop.sh <build-dir> <source-dir>
set -euo pipefail
build=$1 src=$2

. "$src/tests/e2e/cupsd-harness.sh"
e2e_prepare
. "$src/tests/e2e/edition-panels.sh"

editions=(k15 m15 w15 b14 quill)
gs -q -dNOPAUSE -dBATCH -dSAFER -sDEVICE=pdfwrite -sOutputFile="$work/job.pdf" "$src/samples/sample.ps"
cp "$src/samples/sample.ps" "$work/job.ps"
printf 'A text job\nof two lines\n' > "$work/job.txt"
declare -A pages=([job.pdf]=3 [job.ps]=3 [job.txt]=1)
declare -A options
for ed in "${editions[@]}"; do options[$ed]=$(panel_options "$ed" "$build" "$src" "$work"); done

e2e_start $(for ed in "${editions[@]}"; do echo "$build/bin/prefilter-$ed"; done)
queues=()
for ed in "${editions[@]}"; do
    e2e_add_queue "$ed" "$src/samples/sample-$ed.ppd" 2>/dev/null
    sample_without_collate "$ed" "$src" > "$work/$ed-nocollate.ppd"
    e2e_add_queue "$ed-nocollate" "$work/$ed-nocollate.ppd" 2>/dev/null
    queues+=("$ed" "$ed-nocollate")
done

fail=0
failed() { echo "FAIL: $*" >&2; fail=1; }
has() { grep -qaF -- "$2" "$1" || failed "$(basename "$1"): no line \"$2\""; }
gs_ok() { "$src/scripts/gs-print.sh" "$1" > "$1.gs" 2>&1 || failed "$(basename "$1"): $(head -c 300 "$1.gs")"; }

# ---- Printing: every queue prints its jobs in turn, the queues side by side ----
# The sample printers first print the panels' jobs (kept as <edition>-pdf.prn
# and -txt.prn), then every queue its copies cases (kept in copies/).
mkdir -p "$work/copies"
print_panels() {
    local ed=$1
    e2e_print "$ed" "$work/job.pdf" "${options[$ed]}" -n 3 -o collate=true > /dev/null &&
        cp "$E2E_DIR/out/$ed.prn" "$work/$ed-pdf.prn"
    e2e_print "$ed" "$work/job.txt" "${options[$ed]}" > /dev/null && cp "$E2E_DIR/out/$ed.prn" "$work/$ed-txt.prn"
}
print_copies() {
    local q=$1 job collate id
    for job in job.pdf job.ps job.txt; do
        for collate in true false; do
            id=$(e2e_print "$q" "$work/$job" "" -n 2 -o collate=$collate) ||
                { echo "FAIL: $q $job collate=$collate did not print" >&2; continue; }
            cp "$E2E_DIR/out/$q.prn" "$work/copies/$q $job $collate"
            echo "$id" > "$work/copies/$q $job $collate.id"
        done
    done
}
printers=()
for q in "${queues[@]}"; do
    { case $q in *-nocollate) ;; *) print_panels "$q" ;; esac; print_copies "$q"; } &
    printers+=($!)
done
wait "${printers[@]}"  # (not cupsd, a child of this shell too)

# ---- The panels' options --------------------------------------------------
for ed in "${editions[@]}"; do
    for prn in "$work/$ed-pdf.prn" "$work/$ed-txt.prn"; do
        [ -s "$prn" ] || { failed "$(basename "$prn") is empty"; continue; }
        gs_ok "$prn"
        # Edition b14 ends its stream with 0x04 and no end-of-job PJL.
        if [ "$ed" = b14 ]; then end='\004'; else end='\033%%-12345X@PJL EOJ\n'; fi
        cmp -s <(tail -c "$(printf "$end" | wc -c)" "$prn") <(printf "$end") || failed "$(basename "$prn"): no end of job"
        has "$prn" '%%BeginFeature: *PageSize A4'
        case $ed in
            k15|m15) has "$prn" '%%BeginFeature: *ZRStaple 1Staple'
                     has "$prn" 'SeparatorPages[2 5 9]' ;;
            b14) has "$prn" 'SeparatorPages[2 5 9]' ;;
        esac
        case $ed in
            k15|m15|w15) has "$prn" '%%BeginFeature: *ZRRGBImageType Text' ;;
        esac
        case $ed in
            quill) has "$prn" '@PJL SET JOBATTR="@JOAU=alice"'
                   has "$prn" '@PJL SET HOLDTYPE=SECURE' ;;
            *) has "$prn" '@PJL SET JOBATTR="@JOAU=alice"'
               has "$prn" '@PJL SET HOLD=PROOF' ;;
        esac
    done
    case $ed in
        k15|m15|w15) has "$work/$ed-pdf.prn" '@PJL COMMENT YWJOBINFO JOBCOPIES=3'
                     has "$work/$ed-pdf.prn" '@PJL COMMENT YWJOBINFO PAGECOPIES=1' ;;
    esac
    case $ed in
        m15|w15|quill)
            # The printer makes the copies (NumCopies 3): 3 pages, each 3 times.
            got=$(watermark_pages "$work/$ed-pdf.prn" "${options[$ed]}" "$src" "$work")
            [ "$got" = "$(printf 'inside %.0s' 1 2 3 4 5 6 7 8; echo inside)" ] ||
                failed "$ed: watermark on the rendered pages: $got" ;;
    esac
    echo "e2e: $ed: PDF and text printed through cupsd with the panels' options"
done

# ---- Copies and pages ---------------------------------------------------------
# The copies the stream announces: the job information's, else those CUPS's
# chain asks of the printer (its last "%RBINumCopies:").
announced() {
    local jobcopies pagecopies
    jobcopies=$(grep -ao 'YWJOBINFO JOBCOPIES=[0-9]*' "$1" | cut -d= -f2)
    pagecopies=$(grep -ao 'YWJOBINFO PAGECOPIES=[0-9]*' "$1" | cut -d= -f2)
    if [ -n "$jobcopies" ] && [ -n "$pagecopies" ]; then
        echo $((jobcopies * pagecopies))
    else
        grep -a '^%RBINumCopies:' "$1" | tail -n 1 | tr -dc '0-9'
    fi
}
for q in "${queues[@]}"; do
    for job in job.pdf job.ps job.txt; do
        for collate in true false; do
            prn="$work/copies/$q $job $collate"
            [ -s "$prn" ] || { failed "$q $job collate=$collate: no printer file"; continue; }
            want=$((pages[$job] * 2))
            sent=$(grep -ac '^%%Page:' "$prn" || true)
            copies=$(announced "$prn")
            [ "$((sent * ${copies:-0}))" -eq "$want" ] ||
                failed "$q $job collate=$collate: $sent pages sent x $copies copies announced, $want asked"
            total=$(e2e_page_total "$(cat "$prn.id")")
            [ "$total" = "$want" ] || failed "$q $job collate=$collate: page log total ${total:-none}, $want asked"
        done
    done
    echo "e2e: $q: copies and page log right for PDF, PostScript and text, collated and not"
done
# What reached the printers is PostScript Ghostscript runs.
export -f gs_ok failed
export src
errors=$(find "$work/copies" -type f ! -name '*.id' ! -name '*.gs' -print0 |
         xargs -0 -P "$(nproc)" -I{} bash -c 'gs_ok "$1"' _ {} 2>&1 || true)
[ -z "$errors" ] || { echo "$errors" >&2; fail=1; }

# ---- A job that never came ------------------------------------------------------
# pdftops cannot read this PDF and hands on nothing: the prefilter sends
# nothing either (no header with the options' hold, no end of job).
printf '%%PDF-1.4\nno PDF at all\n' > "$work/broken.pdf"
for ed in "${editions[@]}"; do
    : > "$E2E_DIR/out/$ed.prn"
    id=$(lp -h "$E2E_HOST" -d "$ed" -o "${options[$ed]}" "$work/broken.pdf" | sed -n 's/^request id is \([^ ]*\) .*/\1/p')
    if [ -z "$id" ]; then failed "$ed: lp did not accept the broken PDF"; continue; fi
    e2e_wait_job_end "$id" || { failed "$ed: the broken PDF's job $id did not end"; continue; }
    [ ! -s "$E2E_DIR/out/$ed.prn" ] || failed "$ed: a job that never came sent $(wc -c < "$E2E_DIR/out/$ed.prn") bytes"
done
echo "e2e: a PDF that pdftops cannot read sends nothing on every edition"
exit "$fail"
