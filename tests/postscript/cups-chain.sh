#!/usr/bin/env bash
# CUPS's chain as cupsd runs it for a queue whose PPD takes CUPS's
# PostScript, then the edition's prefilter, without a server. Source this
# file, then:
#
#   cups_chain <edition> <options> <input> <output> [copies] [ppd]
#
# A PDF goes through pdftopdf and pdftops, a text file (.txt) through
# texttopdf first, anything else is PostScript and goes through pstops. The
# PPD defaults to the edition's sample printer. The prefilter's standard
# error goes to <output>.err; the answer is the prefilter's exit status.
# Needs $build (the build folder).

cups_chain() {
    local ed=$1 options=$2 input=$3 output=$4 copies=${5:-1} ppd=${6:-$src/samples/sample-$1.ppd}
    local filters
    filters=$(cups-config --serverbin 2>/dev/null || echo /usr/lib/cups)/filter
    cups_filter() { PPD=$ppd "$filters/$1" 1 alice job "$copies" "$options" "${@:2}" 2>/dev/null; }
    case $input in
        *.pdf) cups_filter pdftopdf "$input" | cups_filter pdftops ;;
        *.txt) cups_filter texttopdf "$input" | cups_filter pdftopdf | cups_filter pdftops ;;
        *) cups_filter pstops "$input" ;;
    esac | PPD=$ppd ZOR_QUILL_LOG=/nonexistent/QFLOG ZOR_QUILL_ERRLOG=/nonexistent/QFERR \
        "$build/bin/prefilter-$ed" 1 alice job "$copies" "$options" > "$output" 2> "$output.err"
    return "${PIPESTATUS[1]}"
}
