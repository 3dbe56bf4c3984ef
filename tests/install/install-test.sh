#!/usr/bin/env bash
# cmake --install into a temporary DESTDIR (prefix /usr), then:
#  - the tree holds exactly the expected files with their modes: every
#    prefilter in the CUPS filter folder (0755, root-owned when installed by
#    root), pdehost (0755), shared objects and data 0644, every deliverable bundle as built, the private libraries
#    the installed programs and plug-ins need, the sample PPDs and the
#    documents (with their pictures and scripts/gs-print.sh);
#    nothing writable by others; run paths relative ($ORIGIN);
#  - every link and picture of the installed documents, and every path the
#    README names in its own folders, resolves inside the installed
#    documents;
#  - with the build tree hidden, the installed pdehost finds the installed
#    bundle by name and the installed prefilter-k15 gives the stream of the
#    built one;
#  - an unknown bundle name names the folders searched;
#  - a second install changes nothing;
#  - a stripped install (--strip, what `make install-strip` runs) puts the
#    same files without symbol tables, and they run;
#  - an install folder that cannot be written fails with the tool's error;
#  - uninstall leaves the folder as it was before the install.
#
#   install-test.sh <build-dir> <source-dir>
set -euo pipefail
build=$(cd "$1" && pwd) src=$(cd "$2" && pwd)
serverbin=$(cups-config --serverbin 2>/dev/null || echo /usr/lib/cups)
under_usr() { case $1 in /*) echo "$1" ;; *) echo "/usr/$1" ;; esac; }
privlib=$(under_usr "${ZOR_INSTALL_PRIVLIBDIR:?}") plugins=$(under_usr "${ZOR_INSTALL_PLUGINDIR:?}")
[ "$(under_usr "${ZOR_INSTALL_FILTERDIR:?}")" = "$serverbin/filter" ] ||
    { echo "FAIL: filters go to $ZOR_INSTALL_FILTERDIR, not $serverbin/filter" >&2; exit 1; }

work=$(mktemp -d "${TMPDIR:-/tmp}/zor-install.XXXXXX")
trap 'rm -rf "$work"' EXIT
root=$work/root
fail() { echo "FAIL: $*" >&2; exit 1; }
install_into() { DESTDIR=$1 cmake --install "$build" --prefix /usr; }
listing() { (cd "$1" && find . -mindepth 1 -printf '%P %y %m %U %s %T@ %i\n' | sort); }
shape() { (cd "$1" && find . -mindepth 1 -printf '%P %y %m %U\n' | sort); }

# Something of the system's already there: it must survive the uninstall.
mkdir -p "$root/usr/bin" "$root$serverbin/filter" "$root/usr/share/doc"
echo '#!/bin/sh' > "$root$serverbin/filter/someone-elses-filter"
chmod 755 "$root$serverbin/filter/someone-elses-filter"
before=$(shape "$root")

install_into "$root" > "$work/first.out"

# --- exactly the expected files, with their modes --------------------------
# The private libraries: those of the build that an installed program or
# plug-in needs, directly or through another, or loads by name when it first
# needs it (a companion: its file name is a text in the loading binary).
needed() { readelf -d "$1" | sed -n 's/.*(NEEDED).*\[\(.*\)\]/\1/p'; }
companions() { grep -aoE 'libzor[a-z0-9]+\.so' "$1" | sort -u; }
todo=$( { needed "$root/usr/bin/pdehost"; companions "$root/usr/bin/pdehost"
          for f in "$root$serverbin"/filter/prefilter-* "$root$plugins"/*/Contents/Linux/*.so; do
              needed "$f"; done; } | sort -u)
libs=""
while [ -n "$todo" ]; do
    next=""
    for l in $todo; do
        [ -f "$build/lib/$l" ] || continue
        grep -qxF "$l" <<<"$libs" && continue
        libs=$(printf '%s\n%s' "$libs" "$l")
        next="$next $(needed "$build/lib/$l") $(companions "$build/lib/$l")"
    done
    todo=$next
done
expected=$work/expected
{
    echo "usr/bin/pdehost 755"
    for f in "$build"/bin/prefilter-*; do
        [ -x "$f" ] && echo "${serverbin#/}/filter/$(basename "$f") 755"
    done
    echo "${serverbin#/}/filter/someone-elses-filter 755"
    for f in "$src"/samples/*.ppd; do echo "usr/share/ppd/zor/$(basename "$f") 644"; done
    echo "usr/share/doc/zor/README.md 644"
    for f in "$src"/docs/*.md; do echo "usr/share/doc/zor/docs/$(basename "$f") 644"; done
    for f in "$src"/docs/pictures/*.png; do echo "usr/share/doc/zor/docs/pictures/$(basename "$f") 644"; done
    echo "usr/share/doc/zor/scripts/gs-print.sh 644"
    echo "${privlib#/}/install-manifest.txt 644"
    # Every bundle as built, except the test bundles.
    testbundles=$(grep -rhoP 'zor_add_plugin\(NAME \K[^ )]+' "$src/tests" --include=CMakeLists.txt | sort -u)
    for b in "$build"/plugins/*.plugin; do
        name=$(basename "$b" .plugin)
        grep -qxF "$name" <<<"$testbundles" && continue
        (cd "$b" && find . -type f -printf '%P\n') | while read -r f; do
            echo "${plugins#/}/$name.plugin/$f 644"
        done
    done
    for l in $libs; do echo "${privlib#/}/$l 644"; done
} | sort > "$expected"
(cd "$root" && find . -mindepth 1 ! -type d -printf '%P %m\n' | sort) > "$work/actual"
diff "$expected" "$work/actual" > "$work/diff" || { cat "$work/diff" >&2; fail "installed files differ from the expected list"; }
grep -q "libzorplatform.so 644" "$expected" || fail "the platform library is not among the installed files"

# --- the installed documents lead nowhere outside the install ---------------
# Every link and picture of every installed document (a file, and a heading
# where the link names one), and every path of the README's own folders
# (`scripts/...`, `docs/...`), resolves inside the installed document folder.
bad=$(perl -e '
    use strict; use warnings; use Cwd "realpath"; use File::Basename "dirname";
    my $top = realpath(shift);
    my %headings;
    sub headings {    # the anchors of a Markdown file'"'"'s headings, as a renderer makes them
        my $file = shift;
        $headings{$file} //= do {
            my (%h, $fenced);
            open my $in, "<", $file or die "$file: $!";
            while (<$in>) {
                $fenced = !$fenced if /^```/;
                next if $fenced || !/^#+\s+(.*?)\s*$/;
                (my $a = lc $1) =~ s/[^\w\- ]//g;
                $a =~ s/ /-/g;
                $h{$a} = 1;
            }
            \%h;
        };
    }
    for my $md (@ARGV) {
        my $text = do { local $/; open my $in, "<", $md or die "$md: $!"; <$in> };
        my @targets = $text =~ /\]\(([^)\s]+)\)/g;
        push @targets, $text =~ /`((?:scripts|docs)\/[^`\s]*)`/g if $md eq "$top/README.md";
        for my $t (@targets) {
            next if $t =~ /^[a-z]+:/;
            my ($path, $anchor) = split /#/, $t, 2;
            my $file = $path eq "" ? $md : dirname($md) . "/$path";
            my $real = realpath($file);
            if (!defined $real || !-e $real || index("$real/", "$top/") != 0) {
                print "$md: $t\n";
            } elsif (defined $anchor && $real =~ /\.md$/ && !headings($real)->{$anchor}) {
                print "$md: $t (no such heading)\n";
            }
        }
    }' "$root/usr/share/doc/zor" $(find "$root/usr/share/doc/zor" -name '*.md'))
[ -z "$bad" ] || fail "installed documents lead outside the install: $bad"

# Folders 0755; nothing writable by others; root-owned when root installed.
bad=$(cd "$root" && find . -mindepth 1 \( -perm -o+w -o \( -type d ! -perm 755 \) \) -printf '%P %m\n')
[ -z "$bad" ] || fail "writable by others, or a folder not 0755: $bad"
if [ "$(id -u)" -eq 0 ]; then
    bad=$(cd "$root" && find . -mindepth 1 ! -user root -printf '%P\n')
    [ -z "$bad" ] || fail "not owned by root: $bad"
fi

# Run paths: relative to each file, never the build tree, never RPATH; every
# private library resolves inside the install tree.
while IFS= read -r f; do
    dyn=$(readelf -d "$f")
    ! grep -q '(RPATH)' <<<"$dyn" || fail "$f has an RPATH (not a RUNPATH)"
    runpath=$(sed -n 's/.*(RUNPATH).*\[\(.*\)\]/\1/p' <<<"$dyn")
    case ":$runpath:" in *::*) fail "$f: empty run-path entry (the current folder) in [$runpath]" ;; esac
    for p in ${runpath//:/ }; do
        case $p in '$ORIGIN'|'$ORIGIN/'*) ;; *) fail "$f: run path $p is not relative to the file" ;; esac
    done
    resolved=$(ldd "$f")
    ! grep -q "not found" <<<"$resolved" || fail "$f: $(grep 'not found' <<<"$resolved")"
    for l in $libs; do
        where=$(sed -n "s|^[[:space:]]*$l => \([^ ]*\).*|\1|p" <<<"$resolved")
        [ -z "$where" ] || [ "$(realpath "$where")" = "$(realpath "$root$privlib/$l")" ] ||
            fail "$f takes $l from $where"
    done
done < <(find "$root" -type f \( -name '*.so' -o -perm -u+x \) ! -name someone-elses-filter)

# --- the installed programs, with the build tree hidden ---------------------
ppd=$src/samples/sample-k15.ppd job=$src/samples/sample.ps
hidden() { "$@"; }
if [ "$(id -u)" -eq 0 ] && unshare --mount true 2>/dev/null; then
    hidden() { unshare --mount sh -c 'mount -t tmpfs none "$0" && exec "$@"' "$build" "$@"; }
    hidden test ! -e "$build/bin/pdehost" || fail "could not hide the build tree"
else
    echo "note: build tree not hidden (needs root and unshare); run paths checked above"
fi
panel() { "$1" --ppd "$ppd" --bundle "$2" --script "$src/samples/sample-panel.script" \
              --print --options --with-marks; }
built_options=$(panel "$build/bin/pdehost" "$build/plugins/features-k15.plugin")
installed_options=$(hidden "$root/usr/bin/pdehost" --ppd "$ppd" --bundle features-k15 \
    --script "$src/samples/sample-panel.script" --print --options --with-marks) ||
    fail "installed pdehost did not run with --bundle features-k15"
[ "$built_options" = "$installed_options" ] ||
    fail "installed panel gives other options: $installed_options"
PPD=$ppd "$build/bin/prefilter-k15" 1 user title 1 "$built_options" "$job" > "$work/built.prn" 2>/dev/null
PPD=$ppd hidden "$root$serverbin/filter/prefilter-k15" 1 user title 1 "$built_options" "$job" \
    > "$work/installed.prn" 2>/dev/null || fail "installed prefilter-k15 failed"
[ -s "$work/built.prn" ] || fail "prefilter-k15 wrote nothing"
cmp -s "$work/built.prn" "$work/installed.prn" || fail "installed prefilter-k15 writes another stream"

# A name that is neither a folder nor installed says where it looked.
status=0
(cd "$work" && "$root/usr/bin/pdehost" --ppd "$ppd" --bundle no-such-panel) > /dev/null 2> "$work/err" || status=$?
[ "$status" -eq 1 ] || fail "unknown bundle: exit status $status"
grep -qF "no bundle \"no-such-panel\"" "$work/err" && grep -qF "$root$plugins" "$work/err" ||
    fail "unknown bundle message does not name the folder searched: $(cat "$work/err")"

# --- a second install changes nothing ---------------------------------------
after=$(listing "$root")
install_into "$root" > "$work/second.out"
[ "$after" = "$(listing "$root")" ] ||
    { diff <(echo "$after") <(listing "$root") | head -n 20 >&2; fail "a second install changed the tree"; }
! grep -q "^-- Installing" "$work/second.out" || fail "a second install installed again: $(grep '^-- Installing' "$work/second.out" | head -3)"

# --- a stripped install: the same files, without symbol tables, still running
stripped=$work/stripped
DESTDIR=$stripped cmake --install "$build" --prefix /usr --strip > "$work/strip.out"
files() { (cd "$1" && find . -type f ! -name someone-elses-filter -printf '%P %m\n' | sort); }
[ "$(files "$stripped")" = "$(files "$root")" ] ||
    { diff <(files "$root") <(files "$stripped") | head -n 10 >&2; fail "a stripped install put other files"; }
for f in "$stripped/usr/bin/pdehost" "$stripped$serverbin/filter/prefilter-k15" \
         "$stripped$plugins/features-k15.plugin/Contents/Linux/features-k15.so"; do
    ! readelf -S "$f" | grep -qE '\.(symtab|debug_info) ' || fail "$f is not stripped"
    [ "$(readelf -d "$f" | sed -n 's/.*(RUNPATH).*\[\(.*\)\]/\1/p')" = \
      "$(readelf -d "${f/#$stripped/$root}" | sed -n 's/.*(RUNPATH).*\[\(.*\)\]/\1/p')" ] ||
        fail "$f has another run path stripped"
done
[ "$(hidden "$stripped/usr/bin/pdehost" --ppd "$ppd" --bundle "$stripped$plugins/features-k15.plugin" \
      --script "$src/samples/sample-panel.script" --print --options --with-marks)" = "$built_options" ] ||
    fail "the stripped pdehost gives other options"
rm -rf "$stripped"

# --- a folder that cannot be written -----------------------------------------
touch "$work/plainfile"
status=0
install_into "$work/plainfile/root" > "$work/bad.out" 2>&1 || status=$?
[ "$status" -ne 0 ] || fail "an install into an unwritable folder reported success"
grep -qF "$work/plainfile/root" "$work/bad.out" || fail "the install error does not name the folder: $(cat "$work/bad.out")"

# --- uninstall --------------------------------------------------------------
make -s -C "$src" uninstall BUILD="$build" DESTDIR="$root" PREFIX=/usr > "$work/uninstall.out"
[ "$before" = "$(shape "$root")" ] ||
    { diff <(echo "$before") <(shape "$root") >&2; fail "uninstall did not leave the folder as before"; }

echo "install: $(wc -l < "$expected") files as expected; installed programs run alone; uninstall clean"
