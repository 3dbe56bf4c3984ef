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

checked=0
while IFS= read -r f; do
    [ "$(head -c 4 "$f" | od -An -c | tr -d ' ')" = '177ELF' ] || continue
    dyn=$(readelf -d "$f" 2>/dev/null) || continue
    checked=$((checked + 1))
    runpath=$(sed -n 's/.*(R\(UN\)\{0,1\}PATH).*\[\(.*\)\]/\2/p' <<<"$dyn")
    [ -n "$runpath" ] || continue
    case ":$runpath:" in *::*) fail "$f: empty run-path entry in [$runpath]" ;; esac
    IFS=: read -ra entries <<<"$runpath"
    for p in "${entries[@]}"; do
        case $p in /*|'$ORIGIN'|'$ORIGIN/'*) ;; *) fail "$f: run path $p is relative to the current folder" ;; esac
    done
done < <(find "$build" -type f \( -name '*.so' -o -perm -u+x \) ! -path '*/CMakeFiles/*')
[ "$checked" -gt 20 ] || fail "only $checked ELF files found in $build"
for lib in "$build"/lib/libzor*.so; do
    readelf -d "$lib" | grep -q '(RUNPATH).*\[\$ORIGIN\]' || fail "$lib does not look in its own folder"
done

bundles=0
for so in "$build"/plugins/*.plugin/Contents/Linux/*.so; do
    bundles=$((bundles + 1))
    exports=$(nm -D --defined-only "$so" | awk '{print $3}' | tr '\n' ' ')
    [ "$exports" = "ZorPDECreatePlugIn " ] || fail "$so exports: $exports"
done
[ "$bundles" -gt 10 ] || fail "only $bundles bundles found"

elsewhere=$(mktemp -d "${TMPDIR:-/tmp}/zor-elf.XXXXXX")
trap 'rm -rf "$elsewhere"' EXIT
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
