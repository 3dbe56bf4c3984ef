#!/usr/bin/env bash
# A build without the tests, as a packager makes it: `make install` of a
# tree that it configures itself (so without the tests: BUILD_TESTING off),
# with GoogleTest out of reach: CMake may not look for it
# (CMAKE_DISABLE_FIND_PACKAGE_GTest), and where the test may (root, a mount
# namespace) its headers and CMake files are hidden as well. Then:
#  - the tree configured no test, and nothing in its build mentions
#    GoogleTest;
#  - the install holds the same files with the same modes as an install of
#    the tested build;
#  - the installed pdehost and prefilter-k15 of that build give the tested
#    build's options line and printer stream.
# The tree is built without optimisation or debug information (what is
# checked is that it builds and installs) and kept in the build folder
# (<build-dir>/no-tests), so a second run only configures it again.
#
#   no-tests-test.sh <build-dir> <source-dir>
set -euo pipefail
build=$(cd "$1" && pwd) src=$(cd "$2" && pwd)
tree=$build/no-tests
work=$(mktemp -d "${TMPDIR:-/tmp}/zor-no-tests.XXXXXX")
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }
filters=${ZOR_INSTALL_FILTERDIR:?}
case $filters in /*) ;; *) filters=/usr/$filters ;; esac

# ---- make install, GoogleTest out of reach ---------------------------------
without_gtest() { "$@"; }
hidden=()
for d in /usr/include/gtest /usr/include/gmock /usr/lib/*/cmake/GTest /usr/src/googletest; do
    [ -d "$d" ] && hidden+=("$d")
done
if [ "${#hidden[@]}" -gt 0 ] && [ "$(id -u)" -eq 0 ] && unshare --mount true 2>/dev/null; then
    without_gtest() {
        unshare --mount bash -c 'n=$1; shift
                                 for d in "${@:1:n}"; do mount -t tmpfs -o ro none "$d" || exit 1; done
                                 shift "$n"; exec "$@"' _ "${#hidden[@]}" "${hidden[@]}" "$@"
    }
fi
cmake_args="--no-warn-unused-cli -DCMAKE_DISABLE_FIND_PACKAGE_GTest=ON"
cmake_args+=" -DCMAKE_BUILD_TYPE=Debug -DCMAKE_C_FLAGS_DEBUG=-O0 -DCMAKE_CXX_FLAGS_DEBUG=-O0"
# The make of `make test` (if any) keeps its job server to itself.
status=0
without_gtest env -u MAKEFLAGS -u MFLAGS -u MAKELEVEL \
    make -s -C "$src" install BUILD="$tree" DESTDIR="$work/root" PREFIX=/usr \
        JOBS="${ZOR_CHECK_JOBS:-$(nproc)}" \
        CMAKE_ARGS="$cmake_args" > "$work/make.out" 2>&1 || status=$?
[ "$status" -eq 0 ] || { tail -n 40 "$work/make.out" >&2; fail "make install without GoogleTest: status $status"; }

# ---- no test in the tree -----------------------------------------------------
grep -qx 'BUILD_TESTING:BOOL=OFF' "$tree/CMakeCache.txt" || fail "make install configured the tests"
[ ! -e "$tree/tests" ] && [ ! -e "$tree/bench" ] || fail "the tree holds tests or benchmarks"
! grep -qi 'gtest' "$tree/build.ninja" || fail "the build mentions GoogleTest"
! grep -i 'gtest' "$tree/CMakeCache.txt" | grep -qv '^CMAKE_DISABLE_FIND_PACKAGE_GTest:' ||
    fail "the configure looked for GoogleTest"
ctest --test-dir "$tree" -N | grep -qx 'Total Tests: 0' || fail "the tree registers tests"

# ---- the same install as the tested build's --------------------------------
DESTDIR=$work/tested cmake --install "$build" --prefix /usr > /dev/null
listing() { (cd "$1" && find . -mindepth 1 -printf '%P %y %m\n' | sort); }
diff <(listing "$work/tested") <(listing "$work/root") > "$work/diff" ||
    { head -n 20 "$work/diff" >&2; fail "the install without tests puts other files"; }

# ---- and its programs work as the tested build's ----------------------------
ppd=$src/samples/sample-k15.ppd job=$src/samples/sample.ps
options() { "$1" --ppd "$ppd" --bundle features-k15 --script "$src/samples/sample-panel.script" \
                 --print --options --with-marks; }
tested=$(options "$work/tested/usr/bin/pdehost")
[ "$(options "$work/root/usr/bin/pdehost")" = "$tested" ] || fail "its pdehost gives other options"
PPD=$ppd "$work/tested$filters/prefilter-k15" 1 user title 1 "$tested" "$job" > "$work/tested.prn" 2>/dev/null
PPD=$ppd "$work/root$filters/prefilter-k15" 1 user title 1 "$tested" "$job" > "$work/root.prn" 2>/dev/null ||
    fail "its prefilter-k15 failed"
[ -s "$work/tested.prn" ] && cmp -s "$work/tested.prn" "$work/root.prn" || fail "its prefilter-k15 writes another stream"

echo "no tests: make install built and installed $(listing "$work/root" | wc -l) entries without GoogleTest"
