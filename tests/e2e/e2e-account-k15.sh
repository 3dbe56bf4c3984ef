#!/usr/bin/env bash
# An accounting identity and a print type from the dialog to the printer:
# the account-k15 panels, driven in pdehost (user settings: entered user ID
# "alice", password "secret"; secure print for "abc" with passcode 1234),
# give the job's options; one job goes with them through a
# private CUPS server to a file device. The printer file must equal what
# prefilter-k15 writes when run directly with the arguments cupsd gave it,
# and carry the user ID, the scrambled password and the secure job.
#
#   e2e-account-k15.sh <build-dir> <source-dir>
set -euo pipefail
build=$1 src=$2
fixtures=$src/tests/fixtures/e2e

. "$src/tests/e2e/cupsd-harness.sh"
e2e_prepare

job=$src/samples/sample.ps

# The k15 sample printer with the account panels enabled.
ppd=$src/samples/sample-k15.ppd

# The dialog's remembered values and secrets stay in the work folder.
export ZOR_PREFS_ROOT=$work/prefs ZOR_PREFS_SYSTEM_ROOT=$work/system-prefs HOME=$work \
       ZOR_SECRETS_BACKEND=memory ZOR_HELP_LIST=$work/help.plist
options=$("$build/bin/pdehost" --ppd "$ppd" --bundle "$build/plugins/account-k15.plugin" \
    --print --options --machine-name Mac --host-name host1 --resolve 10.0.0.1 \
    -e 'modal "User Settings"' -e 'choose 3006 "Entered Name"' -e 'type 3007 alice' \
    -e 'type 3009 secret' -e 'click 3001' -e end -e 'click 1002' \
    -e 'choose 102 "Secure Print"' -e 'type 103 abc' -e 'type 104 1234')

e2e_start "$build/bin/prefilter-k15" "$build/lib"
e2e_add_queue e2e "$ppd" 2>/dev/null
id=$(e2e_print e2e "$job" "$options")
printed=$E2E_DIR/out/e2e.prn
# Equal to prefilter-k15 run directly with the argv cupsd gave it (cupsd
# adds its own options, such as job-uuid, to argv[5]).
e2e_check e2e "$id" "$fixtures/account-k15-expected.txt" "$build/bin/prefilter-k15" "$job" || exit 1
if grep -qaF 'secret' "$printed"; then
    echo "FAIL: the password reached the printer in the clear" >&2
    exit 1
fi

echo "e2e: job $id printed $(wc -c < "$printed") bytes, equal to the direct run"
