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
# says; exit status 1 when it reports an error.
set -eu
stream=$1 device=${2:-nullpage} output=${3:-/dev/null} res=${4:-36}
dir=$(mktemp -d "${TMPDIR:-/tmp}/zor-gs.XXXXXX")
trap 'rm -rf "$dir"' EXIT
cat > "$dir/printer.ps" <<'PS'
%!PS
/Custom 3 dict begin
/setcoverseparator{pop}bind def
/setsignatureimageshift{pop}bind def
/setsignatureautoscale{pop}bind def
currentdict end/ProcSet defineresource pop
PS
perl -0777 -ne '
    s/\A.*?\@PJL ENTER LANGUAGE=POSTSCRIPT\r?\n//s;
    s/\x04?\x1b%-12345X\@PJL EOJ\r?\n?\z//;
    s/\x04\z//;
    print' "$stream" > "$dir/job.ps"
status=0
gs -q -dNOPAUSE -dBATCH -dSAFER -r"$res" -sDEVICE="$device" -sOutputFile="$output" \
   "$dir/printer.ps" "$dir/job.ps" > "$dir/gs.out" 2>&1 || status=$?
cat "$dir/gs.out"
if [ "$status" -ne 0 ] || grep -q 'Error' "$dir/gs.out"; then
    exit 1
fi
