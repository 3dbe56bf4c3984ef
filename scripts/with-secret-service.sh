#!/bin/sh
# Runs a command with a private Secret Service: a new session bus
# (dbus-run-session) with gnome-keyring-daemon's secrets component, its
# login keyring created and unlocked with a throw-away password. HOME and the
# XDG folders point into a temporary folder that is removed afterwards, so
# the user's own keyrings are never touched. Works headless, also as root.
#
#   scripts/with-secret-service.sh [--locked] command [args...]
#
# --locked starts the daemon without unlocking: there is no usable
# collection, so every store is refused (the "locked keyring" case).
set -eu

locked=0
if [ "${1:-}" = "--locked" ]; then
  locked=1
  shift
fi

tmp=$(mktemp -d "${TMPDIR:-/tmp}/zor-secrets.XXXXXX")
trap 'rm -rf "$tmp"' EXIT INT TERM
mkdir -p "$tmp/home" "$tmp/config" "$tmp/data" "$tmp/cache" "$tmp/run"
chmod 700 "$tmp/run"

HOME="$tmp/home" XDG_CONFIG_HOME="$tmp/config" XDG_DATA_HOME="$tmp/data" \
XDG_CACHE_HOME="$tmp/cache" XDG_RUNTIME_DIR="$tmp/run" ZOR_SECRETS_LOCKED="$locked" \
  dbus-run-session -- sh -c '
    if [ "$ZOR_SECRETS_LOCKED" = 1 ]; then
      gnome-keyring-daemon --start --components=secrets >/dev/null
    else
      printf "zor-test-keyring" | gnome-keyring-daemon --unlock --components=secrets >/dev/null
    fi
    exec "$@"' sh "$@"
