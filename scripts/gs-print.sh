#!/bin/sh
# Interprets the PostScript of a printer stream with Ghostscript, as the
# printer would: the PJL header (up to "@PJL ENTER LANGUAGE=POSTSCRIPT"), the
# final 0x04 and the end-of-job PJL are taken off, and a small stand-in for
# the printer's own resources (the Custom ProcSet's separator-page and
# booklet procedures) comes first.
#
#   gs-print.sh STREAM [DEVICE OUTPUT [RESOLUTION]]
#
# Without DEVICE the pages go nowhere (nullpage). Prints what Ghostscript
# says; exit status 1 when it reports an error or the stream cannot be read.
# The tests run it hundreds of times: it starts no process beyond the
# temporary file, perl and Ghostscript (a job on standard input would cost
# Ghostscript twice the time).
set -eu
stream=$1 device=${2:-nullpage} output=${3:-/dev/null} res=${4:-36}
printer='/Custom 3 dict begin
/setcoverseparator{pop}bind def
/setsignatureimageshift{pop}bind def
/setsignatureautoscale{pop}bind def
currentdict end/ProcSet defineresource pop'
job=$(mktemp "${TMPDIR:-/tmp}/zor-gs.XXXXXX")
trap 'rm -f "$job"' EXIT
perl -0777 -e '
    open my $in, "<", $ARGV[0] or die "$ARGV[0]: $!\n";
    local $_ = <$in>;
    s/\A.*?\@PJL ENTER LANGUAGE=POSTSCRIPT\r?\n//s;
    s/\x04?\x1b%-12345X\@PJL EOJ\r?\n?\z//;
    s/\x04\z//;
    print' "$stream" > "$job" || { echo "Error: $stream cannot be read"; exit 1; }
status=0
said=$(gs -q -dNOPAUSE -dBATCH -dSAFER -r"$res" -sDEVICE="$device" -sOutputFile="$output" \
          -c "$printer" -f "$job" 2>&1) || status=$?
[ -z "$said" ] || printf '%s\n' "$said"
case $said in *Error*) status=1 ;; esac
[ "$status" -eq 0 ] || exit 1
