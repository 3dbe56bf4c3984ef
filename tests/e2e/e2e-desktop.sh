#!/usr/bin/env bash
# What a Linux desktop prints, through one private CUPS server with a queue
# per edition on its sample printer: a PDF job (lp -n 3 -o collate=true) and
# a text job, each with the options of the edition's panels in pdehost
# (tests/e2e/edition-panels.sh). cupsd runs CUPS's own chain (pdftops,
# pstops) and then the prefilter. Each printer file must hold the chosen
# options' feature code, the copies (editions with job-information lines),
# the accounting and print-type PJL, end with the end-of-job bytes, and be
# PostScript that Ghostscript runs without error; where the edition draws a
# watermark, it is on every rendered page, inside its box.
#
#   e2e-desktop.sh <build-dir> <source-dir>
set -euo pipefail
build=$1 src=$2

. "$src/tests/e2e/cupsd-harness.sh"
e2e_prepare
. "$src/tests/e2e/edition-panels.sh"

editions=(k15 m15 w15 b14 quill)
gs -q -dNOPAUSE -dBATCH -dSAFER -sDEVICE=pdfwrite -sOutputFile="$work/job.pdf" "$src/samples/sample.ps"
printf 'A text job\nof two lines\n' > "$work/job.txt"
declare -A options
for ed in "${editions[@]}"; do options[$ed]=$(panel_options "$ed" "$build" "$src" "$work"); done

e2e_start $(for ed in "${editions[@]}"; do echo "$build/bin/prefilter-$ed"; done)
for ed in "${editions[@]}"; do e2e_add_queue "$ed" "$src/samples/sample-$ed.ppd" 2>/dev/null; done

fail=0
failed() { echo "FAIL: $*" >&2; fail=1; }
has() { grep -qaF -- "$2" "$1" || failed "$(basename "$1"): no line \"$2\""; }

for ed in "${editions[@]}"; do
    e2e_print "$ed" "$work/job.pdf" "${options[$ed]}" -n 3 -o collate=true > /dev/null
    cp "$E2E_DIR/out/$ed.prn" "$work/$ed-pdf.prn"
    e2e_print "$ed" "$work/job.txt" "${options[$ed]}" > /dev/null
    cp "$E2E_DIR/out/$ed.prn" "$work/$ed-txt.prn"
    for prn in "$work/$ed-pdf.prn" "$work/$ed-txt.prn"; do
        [ -s "$prn" ] || { failed "$(basename "$prn") is empty"; continue; }
        "$src/scripts/gs-print.sh" "$prn" > "$work/gs.txt" || failed "$(basename "$prn"): $(head -c 300 "$work/gs.txt")"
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
    echo "e2e: $ed: PDF and text printed through cupsd"
done
exit "$fail"
