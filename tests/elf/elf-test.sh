#!/usr/bin/env bash
# The ELF files of the build tree:
#  - every plug-in bundle exports its entry point and nothing else (its
#    copy of the control library stays its own);
#  - no ELF file of the build (program, plug-in, library, test) has an empty
#    run-path entry (the current folder) or one relative to the current
#    folder; every shared library of ours finds its neighbours and
#    companions in its own folder ($ORIGIN);
#  - pdehost draws snapshots (a panel, a window, a window's view) when run
#    from another folder, and loads none of the libraries planted there
#    under our libraries' names.
#
#   elf-test.sh <build-dir> <source-dir> <planted-library>
set -euo pipefail
build=$(cd "$1" && pwd) src=$(cd "$2" && pwd) planted=$3
fail() { echo "FAIL: $*" >&2; exit 1; }
work=$(mktemp -d "${TMPDIR:-/tmp}/zor-elf.XXXXXX")
trap 'rm -rf "$work"' EXIT

# One readelf over every candidate file (xargs batches a long list): each
# file's run path, judged in one pass of awk. Files that are not ELF, or
# have no dynamic section, print their name and nothing else.
find "$build" -type f \( -name '*.so' -o -perm -u+x \) ! -path '*/CMakeFiles/*' -print0 |
    xargs -0 readelf -d 2>/dev/null > "$work/dynamic.txt" || true
verdict=$(awk -v libs="$build/lib/" '
    /^File: / { file = substr($0, 7); next }
    /^Dynamic section at offset/ { checked++; if (index(file, libs) == 1 && file ~ /\/libzor[^\/]*\.so$/) zor[file] = 0; next }
    /\((RUNPATH|RPATH)\)/ {
        path = $0; sub(/^[^[]*\[/, "", path); sub(/\][^]]*$/, "", path)
        if (path == "" || (":" path ":") ~ /::/) { print "FAIL: " file ": empty run-path entry in [" path "]"; failed = 1; exit }
        n = split(path, entries, ":")
        for (i = 1; i <= n; i++)
            if (entries[i] !~ /^\// && entries[i] != "$ORIGIN" && entries[i] !~ /^\$ORIGIN\//) {
                print "FAIL: " file ": run path " entries[i] " is relative to the current folder"; failed = 1; exit
            }
        if (file in zor && /\(RUNPATH\)/ && path == "$ORIGIN") zor[file] = 1
    }
    END {
        if (failed) exit
        for (f in zor) if (!zor[f]) { print "FAIL: " f " does not look in its own folder"; exit }
        print checked + 0
    }' "$work/dynamic.txt")
case $verdict in FAIL:*) echo "$verdict" >&2; exit 1 ;; esac
checked=$verdict
[ "$checked" -gt 20 ] || fail "only $checked ELF files found in $build"
libs=("$build"/lib/libzor*.so)
[ -e "${libs[0]}" ] || fail "no library of ours in $build/lib"

# One nm over every bundle's module: each exports its entry point alone.
sos=("$build"/plugins/*.plugin/Contents/Linux/*.so)
bundles=${#sos[@]}
[ "$bundles" -gt 10 ] || fail "only $bundles bundles found"
bad=$(nm -D --defined-only "${sos[@]}" | awk '
    /^$/ { next }
    /:$/ { file = substr($0, 1, length($0) - 1); seen[file] = 0; next }
    { if ($3 == "ZorPDECreatePlugIn") seen[file]++; else print file " exports " $3 }
    END { for (f in seen) if (seen[f] != 1) print f " does not export its entry point once" }')
[ -z "$bad" ] || fail "$bad"

elsewhere=$work/elsewhere
mkdir "$elsewhere"
for lib in "$build"/lib/libzor*.so; do cp "$planted" "$elsewhere/$(basename "$lib")"; done
cd "$elsewhere"
export ZOR_PLANTED_MARK=$elsewhere/loaded ZOR_PREFS_ROOT=$elsewhere/prefs
out=$("$build/bin/pdehost" --ppd "$src/tests/fixtures/watermark/wm-a4.ppd" \
        --bundle "$build/plugins/watermark-m15.plugin" \
        -e 'snapshot 0 panel.png' -e modal -e 'snapshot 0 window.png' -e 'snapshot 1033 preview.png 2' \
        -e 'click 1031' -e end -e 'click 1006' 2>&1) || fail "pdehost failed: $out"
[ ! -e loaded ] || fail "a library planted in the current folder was loaded"
for png in panel window preview; do
    [ "$(head -c 4 "$png.png" | tail -c 3)" = PNG ] || fail "no picture $png.png: $out"
done
# The window's picture has the window's size (its nib frame: 780 x 400).
[ "$(od -An -tu1 -j16 -N8 window.png | tr -s ' ')" = " 0 0 3 12 0 0 1 144" ] ||
    fail "window.png is not 780 x 400"
echo "ok: $checked ELF files, $bundles bundles"
