#!/usr/bin/env bash
# CUPS's own filters for the checks that run them, read where CUPS keeps
# them and never written. Source this file, then:
#
#   $cups_filters                     CUPS's filter folder: `cups-config
#                                     --serverbin`/filter, or
#                                     $ZOR_CUPS_FILTER_DIR where set (a test
#                                     plants a folder of its own there)
#   $zor_filter_names                 our filters' names, which an installed
#                                     suite puts in that folder
#   cups_filter_folder <folder>       makes <folder> (which must not exist)
#                                     with a link to each of CUPS's filters,
#                                     none of ours
#   new_file <path>                   writes standard input to a new file:
#                                     refuses a name that exists, a link
#                                     above all, so nothing is written
#                                     through a link to CUPS's files

# cups-config runs dpkg-architecture, and that a compiler: once per script.
cups_filters=${ZOR_CUPS_FILTER_DIR:-$(cups-config --serverbin 2>/dev/null || echo /usr/lib/cups)/filter}
zor_filter_names=" prefilter-k15 prefilter-m15 prefilter-w15 prefilter-b14 prefilter-quill "

cups_filter_folder() {
    local f
    mkdir "$1" || return 1
    for f in "$cups_filters"/*; do
        [[ $zor_filter_names == *" ${f##*/} "* ]] || ln -s "$f" "$1/" || return 1
    done
}

new_file() {
    if [ -e "$1" ] || [ -L "$1" ]; then
        echo "FAIL: $1 exists: not written through" >&2
        return 1
    fi
    (set -o noclobber; cat > "$1")
}
