#!/usr/bin/env bash
# Runs a check of CUPS's chain against a planted copy of CUPS's filter
# folder, as a machine with the suite installed has it: links to CUPS's own
# filters, and in place of our installed filters files of our own (and one
# link to such a file, as a package may install it). The check must read
# that folder and change nothing in it: the planted files, their links and
# what those point at stay as they were. The check's own status is the
# answer, or 1 when it touched the folder.
#
#   cups-left-alone.sh <check-script> <build-dir> <source-dir>
set -uo pipefail
check=$1 build=$2 src=$3
. "$src/tests/e2e/cups-filters.sh"
plant=$(mktemp -d "${TMPDIR:-/tmp}/zor-cupsplant.XXXXXX")
trap 'rm -rf "$plant"' EXIT
mkdir "$plant/installed"
cups_filter_folder "$plant/filter" || { echo "FAIL: no folder of CUPS's filters" >&2; exit 1; }
for name in $zor_filter_names; do
    printf '#!/bin/sh\n# the installed %s\nexit 0\n' "$name" > "$plant/installed/$name"
    chmod 755 "$plant/installed/$name"
    if [ "$name" = prefilter-quill ]; then
        ln -s "$plant/installed/$name" "$plant/filter/$name"
    else
        cp -p "$plant/installed/$name" "$plant/filter/$name"
    fi
done
# What a check could change: every entry's name, type, mode and target, and
# the bytes of our planted files where they are.
state() {
    (cd "$plant" && find . -printf '%p %y %m %l\n' | sort && sha256sum installed/* filter/prefilter-*)
}
before=$(state)
ZOR_CUPS_FILTER_DIR=$plant/filter "$check" "$build" "$src"
status=$?
after=$(state)
if [ "$before" != "$after" ]; then
    echo "FAIL: $(basename "$check") changed CUPS's filter folder:" >&2
    diff <(echo "$before") <(echo "$after") >&2
    exit 1
fi
exit "$status"
