#!/usr/bin/env bash
# pdehost --queue through a private CUPS server: the dialog opens the queue
# as a print dialog does, not a copy of its PPD.
#
# The k15 queue's defaults differ from the sample PPD's: punch on, written
# into the queue's PPD (lpadmin -o ZRPunch=True), one staple as the server's
# default (lpadmin -o ZRStaple-default=1Staple), and thick paper in the
# user's lpoptions. A user who sets staple and punch off in the panel gets a
# line that names both, so the job prints without them, where the same
# choices on the sample PPD give a line without them, and the job is stapled
# and punched. The paper the dialog started from is named though the panel
# left it. A queue that does not exist, a server that refuses and one that
# never answers are errors that name them, in bounded time; the PPD's
# temporary copy is gone after the run; the queue's name is the printer's
# identifier.
#
#   queue-test.sh <build-dir> <source-dir>
set -euo pipefail
build=$1 src=$2

. "$src/tests/e2e/cupsd-harness.sh"
e2e_prepare

ppd=$src/samples/sample-k15.ppd
job=$src/samples/sample.ps
fail() { echo "FAIL: $*" >&2; exit 1; }

# The dialog's stores, lpoptions and the PPD's temporary copy stay in the
# work folder (CUPS_SERVERROOT also keeps libcups from taking the machine's
# own copy of a queue's PPD).
mkdir -p "$work/home" "$work/client" "$work/tmp"
export HOME=$work/home CUPS_SERVERROOT=$work/client \
       ZOR_PREFS_ROOT=$work/prefs ZOR_PREFS_SYSTEM_ROOT=$work/system-prefs \
       ZOR_SECRETS_BACKEND=memory ZOR_HELP_LIST=$work/help.plist

e2e_start "$build/bin/prefilter-k15" "$build/lib"
export CUPS_SERVER=$E2E_HOST
queue=zor-pdehost-k15
e2e_add_queue "$queue" "$ppd" 2>/dev/null
lpadmin -p "$queue" -o ZRPunch=True -o ZRStaple-default=1Staple
lpoptions -p "$queue" -o MediaType=Thick > /dev/null

# Staple and punch set off in the panel: the sample PPD's own defaults.
off='choose 100 "General 1"
select @ZRStaple 0
check @ZRPunch off'
host() { TMPDIR=$work/tmp "$build/bin/pdehost" --bundle features-k15 --print --options --with-marks "$@"; }
opts=$(host --queue "$queue" <<< "$off")
sample=$(host --ppd "$ppd" <<< "$off")
has() { case " $1 " in *" $2 "*) return 0 ;; esac; return 1; }
for option in 'ZRStaple="None"' 'ZRPunch="False"' 'MediaType="Thick"'; do
    has "$opts" "$option" || fail "the queue's line lacks $option: $opts"
done
# CUPS's own attributes are no print settings: the server and lp apply them.
case " $opts" in *" device-uri="* | *" printer-"* | *" copies="* | *" job-"* | *" number-up="*)
    fail "the queue's line carries CUPS's own attributes: $opts" ;;
esac
for option in ZRStaple= ZRPunch= MediaType=; do
    case " $sample" in *" $option"*) fail "the sample PPD's line names $option: $sample" ;; esac
done
[ -z "$(ls -A "$work/tmp")" ] || fail "the queue's PPD copy was left: $(ls -A "$work/tmp")"

# Printed: the queue's line without staple and punch, a plain job with the
# queue's defaults (which shows the defaults hold), the sample's line with
# them.
printed() {
    local name=$1 options=$2 id
    : > "$E2E_DIR/out/$queue.prn"
    id=$(e2e_print "$queue" "$job" "$options")
    cp "$E2E_DIR/out/$queue.prn" "$work/$name.prn"
}
printed queue "$opts"
printed plain ""
printed sample "$sample"
finishing() { grep -aoE '<</(Staple 1|Punch true)>>' "$1" | sort -u | tr '\n' ' '; }
[ -z "$(finishing "$work/queue.prn")" ] || fail "the queue's line printed $(finishing "$work/queue.prn")"
for name in plain sample; do
    [ "$(finishing "$work/$name.prn")" = "<</Punch true>> <</Staple 1>> " ] ||
        fail "the $name job printed '$(finishing "$work/$name.prn")', not the queue's staple and punch"
done

# The queue's name is the printer's identifier (the test panel shows it).
e2e_add_queue zor-pdehost-test "$src/tests/fixtures/pdehost/test.ppd" 2>/dev/null
report=$("$build/bin/pdehost" --queue zor-pdehost-test --bundle "$build/plugins/pdehost_testpanel.plugin" \
    < /dev/null)
grep -qx 'Printer: zor-pdehost-test' <<< "$report" || fail "the printer is not the queue: $report"

# Errors name the queue and the server, status 1, in bounded time.
expect_error() {
    local what=$1 server=$2 queue=$3 text=$4 status=0 err
    err=$(CUPS_SERVER=$server timeout 60 "$build/bin/pdehost" --queue "$queue" --bundle features-k15 \
        --options < /dev/null 2>&1 >/dev/null) || status=$?
    [ "$status" -eq 1 ] || fail "$what: status $status: $err"
    case "$err" in *"$text"*) ;; *) fail "$what: '$err' does not say '$text'" ;; esac
}
port=$(e2e_free_port)
expect_error "a queue that does not exist" "$E2E_HOST" zor-no-such-queue \
    "pdehost: no queue \"zor-no-such-queue\" on the CUPS server $E2E_HOST"
expect_error "a server that refuses" "127.0.0.1:$port" "$queue" \
    "pdehost: cannot open queue \"$queue\" on the CUPS server 127.0.0.1:$port: the server does not answer (it cannot be reached)"
# A server that takes the connection and never answers.
python3 -c '
import socket, sys, time
s = socket.socket(); s.setsockopt(socket.SOL_SOCKET, socket.SO_REUSEADDR, 1)
s.bind(("127.0.0.1", int(sys.argv[1]))); s.listen(8)
conns = []
end = time.time() + 90
s.settimeout(1)
while time.time() < end:
    try: conns.append(s.accept()[0])
    except socket.timeout: pass
' "$port" &
silent=$!
for i in $(seq 1 100); do
    (exec 3<>"/dev/tcp/127.0.0.1/$port") 2>/dev/null && break
    sleep 0.1
done
start=$SECONDS
expect_error "a server that never answers" "127.0.0.1:$port" "$queue" \
    "pdehost: cannot open queue \"$queue\" on the CUPS server 127.0.0.1:$port: the server does not answer (no answer within 10 s)"
kill "$silent" 2>/dev/null || true
wait "$silent" 2>/dev/null || true
echo "pdehost --queue: the line names the choices set back to the PPD's defaults; a silent server told after $((SECONDS - start)) s"
