#!/usr/bin/env bash
# A private CUPS server for end-to-end tests: its own configuration, spool,
# state and filter folders under one temporary folder, listening on
# 127.0.0.1 only. Source this file, then call e2e_start / e2e_stop.
#
#   e2e_start <filter>... [<lib-dir>]     sets E2E_DIR, E2E_PORT, E2E_HOST
#                                         (one or more filters, e.g. one per edition,
#                                         as <build>/bin/<name>; the lib-dir is unused)
#
# The server's ServerBin is the CUPS folder of an install of the build
# (cmake --install with DESTDIR into $E2E_DIR/root), so the installed
# layout is what prints: the installed filters, finding the installed
# private libraries through their own run path.
#   e2e_prepare                           skips the test (77) without root, fails
#                                         without cupsd; sets $work, a scratch
#                                         folder, and stops the server and
#                                         removes $work when the script exits
#   e2e_add_queue <name> <ppd>            queue printing to $E2E_DIR/<name>.prn
#   e2e_print <queue> <file> <options> [lp-args...]
#                                         prints, waits, echoes the job id; fails
#                                         unless the job completed
#   e2e_wait_job_end <id>                 waits until the job has ended, as it may
#   e2e_stop                              stops the server, removes E2E_DIR
#   e2e_page_total <job-id>               the page log's total for the job (the
#                                         PageLogFormat of docs/printing.md)

# CUPS's filters ($cups_filters, read only) and our filters' names.
. "$(dirname "${BASH_SOURCE[0]}")/cups-filters.sh"

e2e_free_port() {
    local p
    for p in $(seq 20631 20731); do
        if ! (exec 3<>"/dev/tcp/127.0.0.1/$p") 2>/dev/null; then
            echo "$p"; return 0
        fi
    done
    return 1
}

e2e_prepare() {
    if [ "$(id -u)" -ne 0 ]; then
        echo "SKIP: the private cupsd needs root"
        exit 77
    fi
    command -v cupsd >/dev/null || { echo "cupsd is not installed" >&2; exit 1; }
    work=$(mktemp -d "${TMPDIR:-/tmp}/zor-e2e-work.XXXXXX")
    trap 'e2e_stop; rm -rf "$work"' EXIT
}

e2e_start() {
    local filters=("$@")
    if [ "${#filters[@]}" -gt 1 ] && [ -d "${filters[-1]}" ]; then
        unset 'filters[-1]'
    fi
    local build
    build=$(cd "$(dirname "${filters[0]}")/.." && pwd)
    E2E_DIR=$(mktemp -d "${TMPDIR:-/tmp}/zor-e2e.XXXXXX")
    chmod 755 "$E2E_DIR"
    E2E_PORT=$(e2e_free_port) || { echo "no free port" >&2; return 1; }
    E2E_HOST="127.0.0.1:$E2E_PORT"
    local root=$E2E_DIR/etc
    mkdir -p "$root/ppd" "$root/ssl" "$E2E_DIR"/{spool,spool/tmp,cache,state,log,out}

    # cupsd runs filters only from its ServerBin and only when they and their
    # folder are owned by root and writable by nobody else: the install
    # itself must give that.
    if ! DESTDIR=$E2E_DIR/root cmake --install "$build" --prefix /usr >"$E2E_DIR/log/install.out" 2>&1; then
        echo "install of $build failed:" >&2
        cat "$E2E_DIR/log/install.out" >&2
        return 1
    fi
    local serverbin
    serverbin=$(cups-config --serverbin 2>/dev/null || echo /usr/lib/cups)
    local bin=$E2E_DIR/root$serverbin filter
    for filter in "${filters[@]}"; do
        if [ ! -x "$bin/filter/$(basename "$filter")" ]; then
            echo "the install has no $serverbin/filter/$(basename "$filter")" >&2
            return 1
        fi
    done
    # CUPS's own backends and filters beside ours: links into the install's
    # folder, each a new name (the install holds ours, never the system's).
    local d f
    for d in backend cgi-bin daemon monitor notifier driver; do
        [ -e "$serverbin/$d" ] && ln -s "$serverbin/$d" "$bin/$d"
    done
    for f in "$cups_filters"/*; do
        [[ $zor_filter_names == *" ${f##*/} "* ]] && continue
        [ -e "$bin/filter/${f##*/}" ] || [ -L "$bin/filter/${f##*/}" ] || ln -s "$f" "$bin/filter/"
    done

    # The job's output file is written by the filter's user (lp).
    chown lp "$E2E_DIR/out" 2>/dev/null || true
    chmod 777 "$E2E_DIR/spool/tmp"

    cat > "$root/cups-files.conf" <<CONF
ServerRoot $root
ServerBin $bin
DataDir /usr/share/cups
DocumentRoot /usr/share/cups/doc-root
RequestRoot $E2E_DIR/spool
TempDir $E2E_DIR/spool/tmp
CacheDir $E2E_DIR/cache
StateDir $E2E_DIR/state
AccessLog $E2E_DIR/log/access_log
ErrorLog $E2E_DIR/log/error_log
PageLog $E2E_DIR/log/page_log
FileDevice Yes
User lp
Group lp
SystemGroup root
CONF
    cat > "$root/cupsd.conf" <<CONF
LogLevel debug
MaxLogSize 0
PageLogFormat %p %u %j %T %P %C %{job-billing} %{job-originating-host-name} %{job-name} %{media} %{sides}
Listen 127.0.0.1:$E2E_PORT
Browsing No
DefaultAuthType None
WebInterface No
JobRetryLimit 0
MaxJobs 100
PreserveJobHistory Yes
PreserveJobFiles Yes
<Location />
  Order allow,deny
  Allow all
</Location>
<Policy default>
  <Limit All>
    Order allow,deny
    Allow all
  </Limit>
</Policy>
CONF
    # mime.types/mime.convs come from DataDir; cupsd also reads ServerRoot.
    cupsd -f -c "$root/cupsd.conf" -s "$root/cups-files.conf" </dev/null \
        >"$E2E_DIR/log/cupsd.out" 2>&1 &
    E2E_PID=$!
    local i
    for i in $(seq 1 100); do
        if lpstat -h "$E2E_HOST" -r 2>/dev/null | grep -q "is running"; then
            return 0
        fi
        if ! kill -0 "$E2E_PID" 2>/dev/null; then break; fi
        sleep 0.1
    done
    echo "private cupsd did not start:" >&2
    cat "$E2E_DIR/log/cupsd.out" "$E2E_DIR/log/error_log" >&2 2>/dev/null
    return 1
}

e2e_add_queue() {
    local name=$1 ppd=$2
    touch "$E2E_DIR/out/$name.prn"
    chown lp "$E2E_DIR/out/$name.prn" 2>/dev/null || true
    lpadmin -h "$E2E_HOST" -p "$name" -E -v "file://$E2E_DIR/out/$name.prn" -P "$ppd"
}

# Prints and waits (at most 60 s) until the job is no longer pending or
# processing; fails when the job did not complete.
e2e_print() {
    local queue=$1 file=$2 options=$3 id state i
    shift 3
    id=$(lp -h "$E2E_HOST" -d "$queue" -t e2e-job ${options:+-o "$options"} "$@" "$file" \
         | sed -n 's/^request id is \([^ ]*\) .*/\1/p')
    [ -n "$id" ] || { echo "lp did not accept the job" >&2; return 1; }
    # lpstat's "completed" list also holds aborted and cancelled jobs: the
    # server's log says which end the job came to.
    if e2e_wait_job_end "$id" && grep -qa "\[Job ${id##*-}\] Job completed" "$E2E_DIR/log/error_log"; then
        echo "$id"; return 0
    fi
    echo "job $id did not complete; error log:" >&2
    tail -n 60 "$E2E_DIR/log/error_log" >&2
    return 1
}

# Waits (at most 60 s) until the job ("dest-42") has ended, however it
# ended; false when it has not.
e2e_wait_job_end() {
    local id=$1 i
    for i in $(seq 1 240); do
        grep -qa "\[Job ${id##*-}\] Job \(stopped\|completed\|aborted\|canceled\|cancelled\)" \
            "$E2E_DIR/log/error_log" && return 0
        sleep 0.25
    done
    return 1
}

e2e_stop() {
    if [ -n "${E2E_PID:-}" ] && kill -0 "$E2E_PID" 2>/dev/null; then
        kill "$E2E_PID" 2>/dev/null
        wait "$E2E_PID" 2>/dev/null
    fi
    if [ -n "${E2E_DIR:-}" ] && [ -z "${E2E_KEEP:-}" ]; then
        rm -rf "$E2E_DIR"
    fi
}

# The page log's total for a job ("dest-42" or 42): its "total N" line, as
# the PageLogFormat of docs/printing.md writes it (the time stands in brackets with a
# blank inside).
e2e_page_total() {
    awk -v job="${1##*-}" '$3 == job && $6 == "total" { print $7 }' "$E2E_DIR/log/page_log" 2>/dev/null
}

# Argument n of the filter as cupsd ran it for a job ("dest-42" or 42): the
# debug log records argv with backslashes and quotes escaped. When several
# filters ran for the job, the first one's.
e2e_arg() {
    local n=${1##*-} i=$2
    sed -n "s/^D \[[^]]*\] \[Job $n\] argv\[$i\]=\"\(.*\)\"$/\1/p" "$E2E_DIR/log/error_log" |
        head -n 1 | perl -pe 's/\\(.)/$1/g'
}

# e2e_check <queue> <job-id> <expected-lines> <filter> <job>: the queue's
# printer file must equal what <filter> writes when run directly with the
# argv cupsd gave it (on pstops's output of the job when the queue's PPD
# takes CUPS's PostScript, as cupsd ran it), and hold every line of the file
# <expected-lines>.
# Says what differs on standard error and answers 1 otherwise.
e2e_check() {
    local queue=$1 id=$2 expected=$3 filter=$4 job=$5
    local printed=$E2E_DIR/out/$queue.prn direct=$E2E_DIR/$queue-direct.prn
    [ -s "$printed" ] || { echo "FAIL: $queue printer file is empty" >&2; return 1; }
    local ppd=$E2E_DIR/etc/ppd/$queue.ppd input=$job
    local args=("$(e2e_arg "$id" 1)" "$(e2e_arg "$id" 2)" "$(e2e_arg "$id" 3)" "$(e2e_arg "$id" 4)"
                "$(e2e_arg "$id" 5)")
    # A printer that takes CUPS's PostScript gets the job through pstops.
    if grep -q '^\*cupsFilter2: "application/vnd.cups-postscript ' "$ppd"; then
        input=$E2E_DIR/$queue-pstops.ps
        PPD=$ppd "$cups_filters/pstops" \
            "${args[@]}" "$job" > "$input" 2>/dev/null
    fi
    PPD=$ppd "$filter" "${args[@]}" "$input" > "$direct" 2>/dev/null
    if ! cmp -s "$printed" "$direct"; then
        echo "FAIL: $queue printer file differs from the direct prefilter run" >&2
        diff <(cat -v "$printed") <(cat -v "$direct") | head -n 40 >&2
        return 1
    fi
    local line missing=0
    while IFS= read -r line; do
        [ -n "$line" ] || continue
        if ! grep -qF -- "$line" "$printed"; then
            echo "FAIL: expected line not in the $queue stream: $line" >&2
            missing=1
        fi
    done < "$expected"
    [ "$missing" -eq 0 ] || { cat -v "$printed" | head -n 40 >&2; return 1; }
}
