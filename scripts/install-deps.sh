#!/bin/sh
# Installs the Debian packages the build and the tests need, only when one is
# missing, so a second run costs nothing. ninja-build is the build tool the
# Makefile uses (faster than make on a fresh tree and on small changes).
# With --fuzz, also clang and its libFuzzer runtime (for `make fuzz`); with
# --no-tests, only what builds the programs, panels and libraries (for
# `make install`: no GoogleTest, CUPS server or Ghostscript).
set -eu

PKGS="cmake make g++ pkg-config libcups2-dev libplist-dev nlohmann-json3-dev \
libicu-dev libpng-dev libjpeg-dev libtiff-dev libgif-dev libopenjp2-7-dev \
libsecret-1-dev libfreetype-dev libfontconfig-dev libcairo2-dev ninja-build"
TEST_PKGS="libgtest-dev cups cups-client cups-filters gnome-keyring dbus dbus-bin \
time ghostscript python3 groff-base poppler-utils psutils"
case ${1:-} in
    --no-tests) ;;
    --fuzz) PKGS="$PKGS $TEST_PKGS clang libclang-rt-dev" ;;
    *) PKGS="$PKGS $TEST_PKGS" ;;
esac

missing=""
for p in $PKGS; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
        missing="$missing $p"
    fi
done

[ -z "$missing" ] && exit 0

if [ "$(id -u)" -ne 0 ]; then
    echo "missing packages:$missing (run as root to install them)" >&2
    exit 1
fi

echo "installing:$missing"
export DEBIAN_FRONTEND=noninteractive
apt-get update -qq
# cups's post-install scripts try to start the service; nothing here needs
# the system cupsd running, so a policy file keeps it from starting.
policy=/usr/sbin/policy-rc.d
made_policy=0
if [ ! -e "$policy" ]; then
    printf '#!/bin/sh\nexit 101\n' > "$policy"
    chmod 755 "$policy"
    made_policy=1
fi
apt-get install -y -qq --no-install-recommends $missing
[ "$made_policy" -eq 1 ] && rm -f "$policy"
exit 0
