#!/bin/sh
# Draws the pictures of docs/pictures with pdehost's snapshot: each panel as
# the print dialog shows it when it opens, on a printer description that
# offers it. Usage: docs/pictures/make-pictures.sh [BUILD_DIR]
set -eu
src=$(cd "$(dirname "$0")/../.." && pwd)
build=$(cd "${1:-$src/build}" && pwd)
out=$src/docs/pictures

# picture <file> <bundle> <ppd> [pdehost arguments...]: the panel as it
# opens, after the script lines given, if any.
picture() {
    name=$1 bundle=$2 ppd=$3
    shift 3
    set -- "$@" -e "snapshot 0 $out/$name"
    "$build/bin/pdehost" --ppd "$ppd" --bundle "$build/plugins/$bundle.plugin" --printer Sample "$@" >/dev/null
    echo "$out/$name"
}

# window <file> <bundle> <ppd> <window title> <button that opens it> <button that cancels it>
#        [pdehost arguments...]: the window as it opens, after the script lines
#        given, if any.
window() {
    name=$1 bundle=$2 ppd=$3 title=$4 open=$5 cancel=$6
    shift 6
    "$build/bin/pdehost" --ppd "$ppd" --bundle "$build/plugins/$bundle.plugin" --printer Sample \
        -e "modal \"$title\"" -e "snapshot 0 $out/$name" -e "click $cancel" -e end "$@" -e "click $open" >/dev/null
    echo "$out/$name"
}

picture features.png features-k15 "$src/samples/sample-k15.ppd"
picture accounting.png account-m15 "$src/samples/sample-m15.ppd" -e "panel 1"
picture print-type.png account-m15 "$src/samples/sample-m15.ppd" -e "panel 2"
picture watermark.png watermark-w15 "$src/samples/sample-w15.ppd"
picture image-options.png imageoptions-w15 "$src/samples/sample-w15.ppd"
picture job-type.png jobtype-quill "$src/samples/sample-quill.ppd"
picture colour-accounting.png jobaccount-quill "$src/samples/sample-quill.ppd"
window watermark-edit.png watermark-w15 "$src/samples/sample-w15.ppd" "Edit Watermark" 1006 1031
window image-settings.png imageoptions-m15 "$src/samples/sample-m15.ppd" "Image Adjustment" 105 551 -e "check 1042 on"
window colour-balance.png imageoptions-w15 "$src/samples/sample-w15.ppd" "Color Balance" 110 3702
