#!/usr/bin/env bash
# Checks of the printer streams that CUPS's chain and a prefilter make, for
# tests/postscript's scripts. Source this file (after setting build, src
# and work), then start each check with `run`: it runs in the background,
# at most ZOR_CHECK_JOBS at a time (the processors CTest gave the test; by
# default one per processor), in a scratch folder of its own; a failing
# check says so on standard error and leaves $work/failed. `wait` for them
# at the end.
#
# A check's time is its own work: what every check would look up again
# (CUPS's filter folder, the Python interpreter) is looked up once here, and
# a check starts as few processes as it can (no command substitution where
# the shell's own expansion does).
. "$src/tests/e2e/edition-panels.sh"
# CUPS's filters ($cups_filters), read only.
. "$src/tests/e2e/cups-filters.sh"

failed() { echo "FAIL: $*" >&2; touch "$work/failed"; }

# cups_chain <edition> <options> <input> <output> [copies] [ppd]: CUPS's
# chain as cupsd runs it for a queue whose PPD takes CUPS's PostScript, then
# the edition's prefilter, without a server. A PDF goes through pdftopdf and
# pdftops, a text file (.txt) through texttopdf first, a banner template
# (.banner) through bannertopdf first, anything else is PostScript and goes
# through pstops. Every filter gets the document's type in CONTENT_TYPE, as
# cupsd gives it. The PPD defaults to the edition's
# sample printer. The prefilter's standard error goes to <output>.err; the
# answer is the prefilter's exit status.
cups_chain() {
    local ed=$1 options=$2 input=$3 output=$4 copies=${5:-1} ppd=${6:-$src/samples/sample-$1.ppd}
    local -x CONTENT_TYPE=application/postscript
    case $input in
        *.pdf) CONTENT_TYPE=application/pdf ;;
        *.txt) CONTENT_TYPE=text/plain ;;
        *.banner) CONTENT_TYPE=application/vnd.cups-banner ;;
    esac
    cups_filter() { PPD=$ppd "$cups_filters/$1" 1 alice job "$copies" "$options" "${@:2}" 2>/dev/null; }
    case $input in
        *.pdf) cups_filter pdftopdf "$input" | cups_filter pdftops ;;
        *.txt) cups_filter texttopdf "$input" | cups_filter pdftopdf | cups_filter pdftops ;;
        *.banner) cups_filter bannertopdf "$input" | cups_filter pdftopdf | cups_filter pdftops ;;
        *) cups_filter pstops "$input" ;;
    esac | PPD=$ppd ZOR_QUILL_LOG=/nonexistent/QFLOG ZOR_QUILL_ERRLOG=/nonexistent/QFERR \
        "$build/bin/prefilter-$ed" 1 alice job "$copies" "$options" > "$output" 2> "$output.err"
    return "${PIPESTATUS[1]}"
}

slots=$(nproc)
[ "${ZOR_CHECK_JOBS:-0}" -lt 1 ] || [ "$ZOR_CHECK_JOBS" -ge "$slots" ] || slots=$ZOR_CHECK_JOBS
checks=0 running=0
# run <command...>: starts a check in the background, in a scratch folder of
# its own ($scratch).
run() {
    if [ "$running" -ge "$slots" ]; then
        wait -n || true
        running=$((running - 1))
    fi
    running=$((running + 1))
    checks=$((checks + 1))
    scratch=$work/check-$checks
    mkdir -p "$scratch"
    "$@" &
}

# with <options> <Key=value>...: the options with these watermark keys set.
with() {
    local options=$1 kv name before rest
    shift
    for kv in "$@"; do
        name=WMARK${kv%%=*}Ticket=
        [[ $options == *"$name"* ]] || continue
        before=${options%%"$name"*} rest=${options#*"$name"}
        if [[ $rest == \"* ]]; then rest=${rest#\"*\"}; else rest=${rest#"${rest%% *}"}; fi
        options=$before$name\"${kv#*=}\"$rest
    done
    echo "$options"
}

# chain <edition> <options> <input> [copies] [ppd]: CUPS's chain and the
# prefilter into $scratch/out.prn, a failing prefilter recorded.
chain() {
    cups_chain "$1" "$2" "$3" "$scratch/out.prn" "${@:4}" ||
        failed "$1: $(basename "$3"): prefilter status $?"
}

# interpreted <edition> <case> <input> <options> [copies] [ppd]: the stream
# runs in Ghostscript without error.
interpreted() {
    chain "$1" "$4" "$3" "${@:5}"
    "$src/scripts/gs-print.sh" "$scratch/out.prn" > "$scratch/gs.txt" ||
        failed "$1: $2: $(head -c 300 "$scratch/gs.txt")"
}

# pages <edition> <case> <input> <options> <expected per page> [copies] [ppd]:
# the watermark per rendered page.
pages() {
    local got
    chain "$1" "$4" "$3" "${@:6}"
    got=$(watermark_pages "$scratch/out.prn" "$4" "$src" "$scratch")
    [ "$got" = "$5" ] || failed "$1: $2: watermark per page: $got (expected: $5)"
}

# ink <edition> <case> <input> <options> <across|along>: on every page the
# red ink's box is centred on the A4 sheet (within 6 points) and runs across
# its short edge or along its long edge. The pixel reader prints points with
# one decimal, never below 0: the shell compares them in tenths.
ink() {
    local cx cy w h count=0 bad=""
    chain "$1" "$4" "$3"
    while read -r cx cy w h; do
        count=$((count + 1))
        if [ -z "$h" ] ||
           (( 10#${cx/./} < 2915 || 10#${cx/./} > 3035 || 10#${cy/./} < 4150 || 10#${cy/./} > 4270 )) ||
           { [ "$5" = along ] && (( 10#${h/./} <= 10#${w/./} )); } ||
           { [ "$5" = across ] && (( 10#${w/./} <= 10#${h/./} )); }; then
            bad="$bad [$cx${cy:+ $cy $w $h}]"
        fi
    done < <(watermark_ink "$scratch/out.prn" "$src" "$scratch")
    [ "$count" -gt 0 ] && [ -z "$bad" ] || failed "$1: $2: the watermark's ink is not centred $5 the sheet:$bad"
}


# The panels' options of every edition's sample printer (options[edition],
# the five pdehost runs side by side) and a copy of that printer without
# *Collate ($work/<edition>/nocollate.ppd).
declare -A options
prepare_editions() {
    local ed pids=() pid
    for ed in k15 m15 w15 b14 quill; do
        mkdir -p "$work/$ed"
        panel_options "$ed" "$build" "$src" "$work/$ed" > "$work/$ed/options" &
        pids+=($!)
        sample_without_collate "$ed" "$src" > "$work/$ed/nocollate.ppd"
    done
    for pid in "${pids[@]}"; do wait "$pid"; done
    for ed in k15 m15 w15 b14 quill; do options[$ed]=$(< "$work/$ed/options"); done
}
