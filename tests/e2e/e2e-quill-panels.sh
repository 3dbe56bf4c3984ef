#!/usr/bin/env bash
# The QuillMark panels into the QuillMark prefilter: each case drives the
# job-type panel (and the colour-accounting panel) in one pdehost run, hands
# `pdehost --options` to prefilter-quill as a job's options and compares the
# PJL header the filter writes, line for line, with the expected lines. The
# clock, computer name, host name and resolver are fixed, so the lines are
# exact. No root needed.
#
#   e2e-quill-panels.sh <build-dir> <source-dir>
set -euo pipefail
build=$1 src=$2
work=$(mktemp -d "${TMPDIR:-/tmp}/zor-quill-panels.XXXXXX")
trap 'rm -rf "$work"' EXIT
export ZOR_PREFS_ROOT=$work/prefs ZOR_PREFS_SYSTEM_ROOT=$work/system-prefs
export ZOR_QUILL_LOG=/nonexistent/QFLOG ZOR_QUILL_ERRLOG=/nonexistent/QFERR

# The QuillMark sample printer with storage, so the job type can be chosen;
# encoding replaces its printer encoding.
ppd() {
    local encoding=$1 out=$work/$1.ppd
    sed -e "s/^\*ZRPrinterLanguageEncoding: .*/*ZRPrinterLanguageEncoding: \"$encoding\"/" \
        -e '/^\*ZRJAUserIDLimit/r '<(printf '%s\n' '*OpenUI *ZRHardDisk/Hard Disk: PickOne' \
            '*OrderDependency: 30 AnySetup *ZRHardDisk' '*DefaultZRHardDisk: True' \
            '*ZRHardDisk True/Installed: ""' '*ZRHardDisk None/Not Installed: ""' \
            '*CloseUI: *ZRHardDisk') \
        "$src/samples/sample-quill.ppd" > "$out"
    echo "$out"
}
utf8=$(ppd UTF-8)
latin1=$(ppd ISOLatin1)

jobtype=(--bundle "$build/plugins/jobtype-quill.plugin")
both=(--bundle "$build/plugins/jobtype-quill.plugin" --bundle "$build/plugins/jobaccount-quill.plugin")
fixed=(--now "2026-12-17 09:30:05" --machine-name "Front Desk" --host-name ws7.example
       --resolve 192.168.1.10)

failures=0
# run <name> <ppd> <expected-lines> <pdehost arguments...>: the header lines
# between the code-set line and ENTER LANGUAGE must be the expected ones. The
# job's title is "Quarterly report" unless $title says otherwise.
run() {
    local name=$1 printer=$2 expected=$3
    shift 3
    local options header
    if ! options=$("$build/bin/pdehost" --ppd "$printer" --options "$@" 2>"$work/err"); then
        echo "FAIL: $name: pdehost refused the settings: $(cat "$work/err")" >&2
        failures=$((failures + 1))
        return
    fi
    if ! PPD=$printer "$build/bin/prefilter-quill" 7 alice "${title:-Quarterly report}" 1 "$options" \
            "$src/samples/sample.ps" >"$work/out" 2>"$work/err"; then
        echo "FAIL: $name: prefilter-quill failed: $(tail -n 20 "$work/err")" >&2
        failures=$((failures + 1))
        return
    fi
    header=$(sed -n '/^@PJL SET STRINGCODESET/,/^@PJL ENTER LANGUAGE/p' "$work/out" | sed '1d;$d')
    if [ "$header" != "$expected" ]; then
        echo "FAIL: $name" >&2
        diff <(echo "$expected") <(echo "$header") >&2 || true
        echo "  options: $options" >&2
        failures=$((failures + 1))
        return
    fi
    echo "ok: $name"
}

# The job password 1234 and the accounting password pw5678 as the printer
# expects them: each byte XOR-ed with the scramble key "dmjr", then Base64
# (1234 -> U_YF -> VV9ZRg==; pw5678 -> 14 1a 5f 44 53 55 -> FBpfRFNV).

# ---- Job types (pop-up 101: 1 private mailbox, 2 sample, 3 public mailbox,
# 4 secured; 102 user name, 103 password, 104 document-name kind, 105 name).
run "private mailbox, entered escaped document name" "$utf8" '@PJL SET HOLD=STORE
@PJL SET HOLDTYPE=PRIVATE
@PJL SET USERNAME="ann"
@PJL SET HOLDENCRYPTKEY="VV9ZRg=="
@PJL SET JOBNAME="a,b/c"' \
    "${jobtype[@]}" -e "select 101 1" -e "type 102 ann" -e "type 103 1234" -e "type 105 a,b/c"

run "sample job: no password line even with one typed" "$utf8" '@PJL SET HOLD=PROOF
@PJL SET USERNAME="ann"
@PJL SET JOBNAME="Draft"' \
    "${jobtype[@]}" -e "select 101 2" -e "type 102 ann" -e "type 103 1234" -e "type 105 Draft"

run "public mailbox: no password line" "$utf8" '@PJL SET HOLD=STORE
@PJL SET HOLDTYPE=PUBLIC
@PJL SET USERNAME="ann"
@PJL SET JOBNAME="Minutes"' \
    "${jobtype[@]}" -e "select 101 3" -e "type 102 ann" -e "type 103 1234" -e "type 105 Minutes"

title=Budget run "secured job, automatic document name: the job's title" "$utf8" '@PJL SET HOLD=STORE
@PJL SET HOLDTYPE=SECURE
@PJL SET USERNAME="ann"
@PJL SET HOLDENCRYPTKEY="VV9ZRg=="
@PJL SET JOBNAME="Budget"' \
    "${jobtype[@]}" -e "select 101 4" -e "type 102 ann" -e "type 103 1234" -e "select 104 0"

# A title longer than the printer's 12 characters is not cut: the name is empty.
run "automatic document name, a title too long" "$utf8" '@PJL SET HOLD=STORE
@PJL SET HOLDTYPE=SECURE
@PJL SET USERNAME="ann"
@PJL SET HOLDENCRYPTKEY="VV9ZRg=="
@PJL SET JOBNAME=""' \
    "${jobtype[@]}" -e "select 101 4" -e "type 102 ann" -e "type 103 1234" -e "select 104 0"

run "secured job without a password: stored, but not secured" "$utf8" '@PJL SET HOLD=STORE
@PJL SET USERNAME="ann"' \
    "${jobtype[@]}" -e "select 101 4" -e "type 102 ann"

# A Latin-1 printer: the panel escapes the Latin-1 bytes of "é/", the filter
# decodes them and sends them in the printer's encoding.
run "Latin-1 printer, escaped user name" "$latin1" "$(printf '@PJL SET HOLD=PROOF\n@PJL SET USERNAME="\xe9/"')" \
    "${jobtype[@]}" -e "select 101 2" -e "type 102 é/"

# ---- Both panels: user settings (window userWindow: 3001 group, 3002 user-ID
# source, 3003 user ID, 3004 password, 3005 OK) with a secured job.
userWindow=(-e "modal userWindow" -e "  type 3001 Sales" -e "  select 3002 1" -e "  clear 3003"
            -e "  type 3003 carol" -e "  type 3004 pw5678" -e "  click 3005" -e "end" -e "click 1002")
run "both panels: entered user, group, password, computer name and address" "$utf8" '@PJL COMMENT DATE=12/17/2026
@PJL COMMENT TIME=09:30:05
@PJL COMMENT DNAME=Quarterly report
@PJL SET JOBATTR="@CNAM=Front Desk"
@PJL SET JOBATTR="@DAID=Sales"
@PJL SET JOBATTR="@JOAU=carol"
@PJL SET JOBATTR="@JOEP=FBpfRFNV"
@PJL SET JOBATTR="@NLPP=1"
@PJL SET JOBATTR="@HOAD=IC0A8010A"
@PJL SET HOLD=STORE
@PJL SET HOLDTYPE=SECURE
@PJL SET USERNAME="ann"
@PJL SET HOLDENCRYPTKEY="VV9ZRg=="' \
    "${both[@]}" "${fixed[@]}" -e "select 101 4" -e "type 102 ann" -e "type 103 1234" "${userWindow[@]}"

# No computer name: the host name stands in; a failed lookup: no address
# line; the login name (the job's user) with an empty password.
run "both panels: host name, no address, login name, empty password" "$utf8" '@PJL COMMENT DATE=12/17/2026
@PJL COMMENT TIME=09:30:05
@PJL COMMENT DNAME=Quarterly report
@PJL SET JOBATTR="@CNAM=ws7.example"
@PJL SET JOBATTR="@JOAU=alice"
@PJL SET JOBATTR="@JOEP="
@PJL SET JOBATTR="@NLPP=1"' \
    "${both[@]}" --now "2026-12-17 09:30:05" --machine-name "" --host-name ws7.example --resolve fail

[ "$failures" -eq 0 ] || { echo "$failures case(s) failed" >&2; exit 1; }
