#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The print button on a real print system. A CUPS scheduler of the test's own (its own
# configuration, spool, cache, state and logs, listening only on a socket in the test's folder)
# gets a cups-pdf queue as its default printer. The real program, on a virtual X display and
# told of that scheduler through CUPS_SERVER only, is clicked on "印 刷": the job must go to
# that queue and complete with no window of the program opening, and the PDF that cups-pdf
# writes must show, rendered by pdftoppm, the picture of the page `wendrel chart ... -o x.pdf`
# makes, which is the print command's own page. Then the queue stops accepting jobs: a click
# must be answered with the program's message box and make no job.
#
# cups-pdf reads its settings from /etc/cups/cups-pdf.conf alone (no variable or argument moves
# it), and by those the machine's folders get the files. The scheduler therefore runs in a
# mount namespace of its own, where /etc/cups is a folder of the test holding a cups-pdf.conf
# that sends the output, spool, temporary files and log into the test's folder; the machine's
# /etc/cups is neither read nor written.
#
# Usage: run_print_cups.sh WENDREL_EXECUTABLE [LOG_DIR]
# Exit code 77 (skipped) when not run as root (the scheduler runs the cups-pdf backend as root),
# when a mount namespace cannot be made, or when CUPS, cups-pdf, poppler-utils, Xvfb or xdotool
# is missing (scripts/install-deps.sh installs them).
set -uo pipefail
E2E_NAME=print-cups
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
# shellcheck source=tests/support/screen.sh
source "$(dirname "${BASH_SOURCE[0]}")/../support/screen.sh"

exe="${1:?usage: run_print_cups.sh WENDREL_EXECUTABLE [LOG_DIR]}"
logdir="${2:-}"
queue=WendrelTest
backend=/usr/lib/cups/backend/cups-pdf
ppd=/usr/share/ppd/cups-pdf/CUPS-PDF_opt.ppd

[ "$(id -u)" -eq 0 ] ||
    skip "needs root: the scheduler runs the cups-pdf backend (mode 0700, owned by root) as root"
for tool in cupsd lpadmin lpstat cupsreject unshare mount setpriv pdftoppm pdfinfo pdfimages \
    Xvfb xdotool; do
    command -v "$tool" >/dev/null || skip "$tool is not installed (scripts/install-deps.sh installs it)"
done
[ -x "$backend" ] && [ -f "$ppd" ] ||
    skip "cups-pdf is not installed (printer-driver-cups-pdf; scripts/install-deps.sh installs it)"
[ -d /etc/cups ] || skip "/etc/cups is missing (cups-daemon is not installed)"
unshare --mount true 2>/dev/null ||
    skip "no mount namespace can be made here (unshare --mount), and without one cups-pdf" \
        "would write into the machine's folders"

tmp="$(mktemp -d)"
cupsd_pid="" xvfb_pid="" program=""
cleanup() {
    [ -n "$program" ] && kill -9 "$program" 2>/dev/null
    [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null
    if [ -n "$cupsd_pid" ]; then
        kill -TERM "$cupsd_pid" 2>/dev/null
        # cupsd ends its jobs' filters before it ends itself.
        for _ in $(seq 100); do kill -0 "$cupsd_pid" 2>/dev/null || break; sleep 0.1; done
        kill -9 "$cupsd_pid" 2>/dev/null
    fi
    wait 2>/dev/null
    rm -rf "$tmp"
}
trap cleanup EXIT

# The filters run as the user lp: the spool in the test's folder must be reachable for them.
chmod 755 "$tmp"
setpriv --reuid=lp --regid=lp --clear-groups test -x "$tmp" ||
    fail "the test's folder $tmp cannot be entered by the user lp, who runs the print filters;" \
        "run the tests from a folder every user may enter"

cups="$tmp/cups"      # the scheduler's ServerRoot
etc="$tmp/etc-cups"   # /etc/cups as the scheduler and its backends see it
out="$tmp/pdf"        # where cups-pdf writes
log="$tmp/log"
mkdir -p "$cups" "$etc" "$out" "$log" "$tmp/spool/tmp" "$tmp/cache" "$tmp/state" "$tmp/home" \
    "$tmp/work" "$tmp/reference"
mkdir -m 700 "$tmp/runtime"
chmod 1777 "$out"
socket="$tmp/cups.sock"

cat >"$cups/cupsd.conf" <<EOF
LogLevel debug
Listen $socket
Browsing No
BrowseLocalProtocols none
WebInterface No
DefaultAuthType None
<Location />
  Order allow,deny
  Allow all
</Location>
<Policy default>
  <Limit All>
    Order deny,allow
    Allow all
  </Limit>
</Policy>
EOF
cat >"$cups/cups-files.conf" <<EOF
ServerRoot $cups
RequestRoot $tmp/spool
TempDir $tmp/spool/tmp
CacheDir $tmp/cache
StateDir $tmp/state
AccessLog $log/access_log
ErrorLog $log/error_log
PageLog $log/page_log
Printcap $tmp/state/printcap
SystemGroup root
FileDevice No
EOF
cat >"$etc/cups-pdf.conf" <<EOF
Out $out
AnonDirName $out
Spool $tmp/spool/cups-pdf
Log $log
LogType 7
GSTmp $tmp/spool/tmp
Grp root
EOF

show_logs() {
    local f
    for f in "$log"/error_log "$log"/cups-pdf*_log; do
        [ -s "$f" ] || continue
        echo "--- $(basename "$f") (last lines) ---" >&2
        grep -v 'cupsdWriteClient\|cupsdSetBusyState\|cupsdMarkDirty' "$f" | tail -n 25 >&2
    done
    [ -s "$tmp/program.log" ] && { echo "--- program output ---" >&2; tail -n 20 "$tmp/program.log" >&2; }
    if [ -n "$logdir" ]; then
        mkdir -p "$logdir" && cp -r "$log"/. "$tmp"/program.log "$logdir"/ 2>/dev/null
        echo "$E2E_NAME: the logs are kept in $logdir" >&2
    fi
}
failed() {
    show_logs
    fail "$@"
}

# --- The scheduler, in a mount namespace of its own with the test's /etc/cups. --------------
# The print tools and the program ask that scheduler alone, and find no printer or option of the
# user's (LPDEST, PRINTER, ~/.cups); everything the program writes stays in the test's folder,
# whatever the shell has set.
export CUPS_SERVER="$socket"
unset LPDEST PRINTER CUPS_USER
export HOME="$tmp/home" XDG_CONFIG_HOME="$tmp/home/.config" XDG_DATA_HOME="$tmp/home/.local/share" \
    XDG_CACHE_HOME="$tmp/home/.cache" XDG_STATE_HOME="$tmp/home/.local/state" \
    XDG_RUNTIME_DIR="$tmp/runtime"
unshare --mount --propagation private -- \
    sh -c 'mount --bind "$1" /etc/cups && exec cupsd -f -c "$2/cupsd.conf" -s "$2/cups-files.conf"' \
    sh "$etc" "$cups" >"$log/cupsd.out" 2>&1 &
cupsd_pid=$!
until lpstat -r 2>/dev/null | grep -q "scheduler is running"; do
    kill -0 "$cupsd_pid" 2>/dev/null || failed "the scheduler ended at start: $(cat "$log/cupsd.out")"
    [ $SECONDS -lt 60 ] || failed "the scheduler did not answer on $socket within 60 s"
    sleep 0.1
done

lpadmin -p "$queue" -E -v cups-pdf:/ -P "$ppd" >"$log/lpadmin.out" 2>&1 ||
    failed "lpadmin could not add the cups-pdf queue: $(cat "$log/lpadmin.out")"
lpadmin -d "$queue" >>"$log/lpadmin.out" 2>&1 ||
    failed "lpadmin could not make $queue the default: $(cat "$log/lpadmin.out")"
[ "$(lpstat -d)" = "system default destination: $queue" ] ||
    failed "the scheduler's default printer is not $queue: $(lpstat -d 2>&1)"
say "a scheduler of the test's own runs with the cups-pdf queue $queue as its default printer"

# --- The program, on a virtual X display, in a folder with a list of one person. ------------
# 山田太郎 in Shift-JIS.
printf '%s\r\n' $'1990/10/02,1,\x8e\x52\x93\x63\x91\xbe\x98\x59' >"$tmp/work/Wendrel.dat"
unset QT_QPA_PLATFORM WAYLAND_DISPLAY

exec 3>"$tmp/display"
Xvfb -displayfd 3 -screen 0 1024x768x24 -dpi 96 -nolisten tcp >"$log/xvfb.out" 2>&1 &
xvfb_pid=$!
exec 3>&-
until [ -s "$tmp/display" ]; do
    kill -0 "$xvfb_pid" 2>/dev/null || failed "Xvfb did not start: $(tail -n 3 "$log/xvfb.out")"
    [ $SECONDS -lt 90 ] || failed "Xvfb did not say its display in time"
    sleep 0.1
done
display="$(head -n 1 "$tmp/display")"
export DISPLAY=":$display"

day_before="$(date +%F)"
(cd "$tmp/work" && exec "$exe") >"$tmp/program.log" 2>&1 &
program=$!
main="$(timeout 30 xdotool search --sync --onlyvisible --name '^Wendrel for Windows' | head -n 1)"
[ -n "$main" ] || failed "the main window did not appear within 30 s"

# The program's windows on the screen that have a title (a button's hint has none).
program_windows() {
    xdotool search --all --onlyvisible --pid "$program" --name '.' 2>/dev/null | sort
}
windows_before="$(program_windows)"

# "印 刷" at client (400 + 24, 252 + 12) of the main window; then the pointer goes away, so
# that no hint opens.
click_print() {
    click "$main" 424 264 && xdotool mousemove 0 0 || failed "xdotool could not click 印 刷"
}
click_print
deadline=$((SECONDS + 120))
until lpstat -W completed -o "$queue" 2>/dev/null | grep -q "^$queue-"; do
    kill -0 "$program" 2>/dev/null || failed "the program ended after 印 刷"
    if [ "$(program_windows)" != "$windows_before" ]; then
        for id in $(program_windows); do echo "  window $id: $(xdotool getwindowname "$id")" >&2; done
        failed "a window opened after 印 刷 instead of the job going to the default printer"
    fi
    [ $SECONDS -lt $deadline ] || failed "no job of $queue completed within 120 s after 印 刷" \
        "(not completed: $(lpstat -o "$queue" 2>&1 | tr '\n' ' '))"
    sleep 0.2
done
day_after="$(date +%F)"
jobs="$(lpstat -W completed -o "$queue")"
[ "$(grep -c . <<<"$jobs")" -eq 1 ] || failed "one click made more than one job: $jobs"
[ "$(program_windows)" = "$windows_before" ] ||
    failed "a window of the program is open after the job completed"
say "the click sent job ${jobs%% *} to the default printer, with no dialog"

# The PDF cups-pdf wrote: the job completes once the backend ended, which writes the file whole.
pdfs=("$out"/*.pdf)
[ ${#pdfs[@]} -eq 1 ] && [ -f "${pdfs[0]}" ] ||
    failed "cups-pdf wrote no single PDF into $out: $(ls -A "$out")"
printed="${pdfs[0]}"
info="$(pdfinfo "$printed" 2>&1)" || failed "pdfinfo cannot read the printed PDF: $info"
grep -q '^Pages: *1$' <<<"$info" || failed "the printed PDF has not one page: $info"
grep -q '^Page size: *595\(\.[0-9]*\)\? x 842\(\.[0-9]*\)\? pts (A4)' <<<"$info" ||
    failed "the printed page is not A4: $(grep '^Page size' <<<"$info")"

# --- The queue stops accepting jobs: the click must say so (in a message box, titled as the
# program's are), not pass for a print. ----------------------------------------------------------
cupsreject "$queue" >>"$log/lpadmin.out" 2>&1 || failed "cupsreject failed: $(cat "$log/lpadmin.out")"
click_print
deadline=$((SECONDS + 60))
until box="$(xdotool search --all --onlyvisible --pid "$program" --name '^Wendrel$' 2>/dev/null |
    head -n 1)" && [ -n "$box" ]; do
    kill -0 "$program" 2>/dev/null || failed "the program ended after 印 刷 on a refusing queue"
    [ $SECONDS -lt $deadline ] ||
        failed "no message appeared within 60 s after 印 刷 on a queue that refuses jobs"
    sleep 0.2
done
[ "$(lpstat -W all -o "$queue" | grep -c "^$queue-")" -eq 1 ] ||
    failed "the refusing queue got a job: $(lpstat -W all -o "$queue")"
# Enter closes a message of one button; a question would go on to another window instead.
xdotool windowfocus --sync "$box" key --clearmodifiers Return ||
    failed "xdotool could not press Enter in the message box"
until [ "$(program_windows)" = "$windows_before" ]; do
    [ $SECONDS -lt $deadline ] || failed "after Enter in the message box the program shows" \
        "other windows than its main window: $(program_windows | tr '\n' ' ')"
    sleep 0.2
done
say "on a queue refusing jobs the click is answered with a message, and no job is made"

kill -TERM "$program"
wait "$program"
rc=$?
program=""
[ "$rc" -eq 0 ] || failed "the program ended with exit code $rc"

# --- The print command's own page, and the two pages rendered. ------------------------------
# The window shows the day it was started on; past midnight during the test the page may show
# either day.
days="$(printf '%s\n' "$day_before" "$day_after" | uniq)"
for day in $days; do
    (cd "$tmp/work" && "$exe" chart 山田太郎 --date "$day" -o "$tmp/reference/$day.pdf") ||
        failed "wendrel chart could not write the print command's page for $day"
done

# The printed page holds the window's picture as one image, one of its pixels to a 96th of an
# inch, as the program's own page does.
images="$(pdfimages -list "$printed" | awk 'NR > 2 { print $4 "x" $5 " " $13 "x" $14 }')"
[ "$images" = "472x293 96x96" ] ||
    failed "the printed page does not hold the window's 472x293 picture at 96 ppi: $images"

# Rendered at the window's resolution (one pixel a pixel of the window) and at a printer's: the
# printed page must be the print command's page pixel for pixel. cups-pdf's way through
# PostScript and ghostscript keeps the picture lossless, so no tolerance is needed.
for dpi in 96 300; do
    pdftoppm -r "$dpi" "$printed" "$tmp/printed-$dpi" || failed "pdftoppm cannot render the printed PDF"
    same=""
    for day in $days; do
        pdftoppm -r "$dpi" "$tmp/reference/$day.pdf" "$tmp/reference-$day-$dpi" ||
            failed "pdftoppm cannot render the print command's page"
        cmp -s "$tmp/printed-$dpi-1.ppm" "$tmp/reference-$day-$dpi-1.ppm" && same="$day"
    done
    if [ -z "$same" ]; then
        for day in $days; do
            command -v compare >/dev/null &&
                say "$(compare -metric AE "$tmp/printed-$dpi-1.ppm" "$tmp/reference-$day-$dpi-1.ppm" \
                    null: 2>&1) pixels differ from the page of $day at $dpi dpi"
        done
        [ -n "$logdir" ] && mkdir -p "$logdir" && cp "$printed" "$tmp"/reference/*.pdf "$logdir"/
        failed "the printed page, rendered at $dpi dpi, is not the print command's page"
    fi
done
say "the PDF cups-pdf wrote is one A4 page, pixel for pixel the print command's page (96 and 300 dpi)"
if [ -n "$logdir" ]; then
    mkdir -p "$logdir"
    rm -f "$logdir"/*
    cp "$printed" "$logdir/printed.pdf"
fi
