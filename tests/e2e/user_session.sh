#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The user's part of the end-to-end test, run by run_e2e.sh inside the virtual X display. It
# starts the window manager and the installed program, then works the windows with real mouse
# clicks and key strokes (xdotool, through the X server's test extension, so the window manager
# sees them as it sees a person's). Positions are client coordinates of the controls.
#
# Environment (from run_e2e.sh): E2E_PREFIX (installed tree), E2E_WORK (working folder with
# Wendrel.dat), E2E_LOG (screenshots and logs), E2E_SCREENSHOT (optional PNG of the main window
# with its frame), E2E_TMP (scratch; "session-started" there tells run_e2e.sh the display ran).
set -uo pipefail
E2E_NAME=e2e
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
# shellcheck source=tests/support/screen.sh
source "$(dirname "${BASH_SOURCE[0]}")/../support/screen.sh"
touch "$E2E_TMP/session-started"

main_title="^Wendrel for Windows"
list_title="^Wendrel : データ選択\$"
entry_title="^Wendrel : よろしいですか"
settings_title="^Wendrel : 設定画面\$"
confirmation_title="^Wendrel : 確認\$"

wm="" program=""
cleanup() {
    [ -n "$program" ] && kill -9 "$program" 2>/dev/null
    [ -n "$wm" ] && kill "$wm" 2>/dev/null
    wait 2>/dev/null
}
trap cleanup EXIT

have_import=""
command -v import >/dev/null && have_import=1

visible_windows() {
    local id
    for id in $(xdotool search --onlyvisible --name '.' 2>/dev/null); do
        printf '  %s "%s"\n' "$id" "$(xdotool getwindowname "$id" 2>/dev/null)"
    done
}

# Ends the test with the reason, what was on the screen, and the program's last words.
failure() {
    echo "e2e: FAILED: $*" >&2
    echo "e2e: visible windows:" >&2
    visible_windows >&2
    [ -n "$have_import" ] && import -window root "$E2E_LOG/failure-screen.png" 2>/dev/null &&
        echo "e2e: the whole screen is in $E2E_LOG/failure-screen.png" >&2
    if [ -s "$E2E_LOG/program.log" ]; then
        echo "e2e: program output (last lines):" >&2
        tail -n 20 "$E2E_LOG/program.log" >&2
    fi
    exit 1
}

program_alive() {
    [ -n "$program" ] && kill -0 "$program" 2>/dev/null
}

# Prints the id of the first visible window whose title matches, waiting up to SECONDS.
find_window() { # title-regex seconds
    timeout "$2" xdotool search --sync --onlyvisible --name "$1" 2>/dev/null | awk 'NR == 1'
}

window_visible() { # title-regex
    xdotool search --onlyvisible --name "$1" >/dev/null 2>&1
}

window_gone() { # title-regex
    ! window_visible "$1"
}

window_active() { # window
    [ "$(xdotool getactivewindow 2>/dev/null)" = "$1" ]
}

wait_gone() { # title-regex seconds
    wait_until "$2" window_gone "$1"
}

wait_active() { # window seconds
    wait_until "$2" window_active "$1"
}

# Clicks a button until the window it opens is visible; prints that window's id.
click_until_shown() { # window x y title-regex what
    local attempt id
    for attempt in 1 2 3; do
        program_alive || failure "the program ended before $5"
        click "$1" "$2" "$3" || failure "xdotool could not click for $5"
        id="$(find_window "$4" 10)"
        [ -n "$id" ] && { echo "$id"; return 0; }
        echo "e2e: $5: no window after click $attempt, clicking again" >&2
    done
    failure "$5: no window titled '$4' appeared after three clicks at client ($2, $3)"
}

# Where xdotool says a window's client area stands, as "X Y". Under a window manager that puts
# a frame around the window, xdotool counts the frame's offset once more; as the program's
# windows all wear the same frame, differences between two of them are true.
client_position() { # window
    xdotool getwindowgeometry --shell "$1" 2>/dev/null |
        awk -F= '$1 == "X" { x = $2 } $1 == "Y" { y = $2 } END { if (x == "") exit 1; print x, y }'
}

# Where a window stands from another one, as "DX DY": with the same frame on both, the distance
# between their client areas is the distance between their frames.
offset_from() { # window base-window
    local x y bx by
    read -r x y <<<"$(client_position "$1")" || return 1
    read -r bx by <<<"$(client_position "$2")" || return 1
    echo "$((x - bx)) $((y - by))"
}

# A dialog must stand at the offset it was designed to keep from the window that opened it.
expect_offset() { # window base-window "DX DY" what
    local got
    got="$(offset_from "$1" "$2")" || failure "could not read where $4 stands"
    [ "$got" = "$3" ] ||
        failure "$4 stands at ($got) from the window that opened it, not at ($3)" \
            "(its client area at ($(client_position "$1")), the opener's at" \
            "($(client_position "$2")))"
    echo "e2e: $4 at ($got) from its opener"
}

# Moves a window as a drag of its title bar would, and waits until it stands elsewhere.
move_window() { # window x y
    local before
    before="$(client_position "$1")"
    xdotool windowmove "$1" "$2" "$3" || failure "xdotool could not move window $1"
    local until=$((SECONDS + 10))
    while [ "$(client_position "$1")" = "$before" ]; do
        [ $SECONDS -lt $until ] || failure "window $1 did not move to ($2, $3) within 10 s"
        sleep 0.2
    done
}

# Clicks a dialog's button that hides it, and waits until it is gone.
click_until_gone() { # window x y title-regex what
    click "$1" "$2" "$3" || failure "xdotool could not click for $5"
    wait_gone "$4" 15 || failure "$5: the window titled '$4' stayed open"
}

# A screenshot of what the window shows now; a caller that checks the picture first waits
# until the window shows what it checks.
shot() { # window file [-frame]
    [ -n "$have_import" ] || return 0
    import ${3:-} -window "$1" "$2" 2>>"$E2E_LOG/import.log" ||
        failure "could not take a screenshot of window $1 into $2"
}

# The number of pixels of one exact colour in a window's client area.
count_colour() { # window hex-colour (as RRGGBB)
    import -window "$1" -depth 8 txt:- 2>/dev/null | grep -ci "#$2 "
}

# Whether the window's chart shows the three curves of a person: lime, red and blue.
shows_curves() { # window
    local colour
    for colour in 00FF00 FF0000 0000FF; do
        [ "$(count_colour "$1" "$colour")" -ge 100 ] || return 1
    done
}

# Whether the window looks different from a picture taken earlier.
looks_unlike() { # window png
    [ "$(import -window "$1" png:- 2>/dev/null | identify -format '%#' -)" != \
        "$(identify -format '%#' "$2")" ]
}

looks_like() { ! looks_unlike "$@"; }

program_ended() { ! program_alive; }

# --- The desktop: a window manager, as a person's session has. ---------------------------------
rm -f "$E2E_TMP/wm-ready"
openbox --startup "touch $E2E_TMP/wm-ready" >"$E2E_LOG/openbox.log" 2>&1 &
wm=$!
for _ in $(seq 100); do
    [ -e "$E2E_TMP/wm-ready" ] && break
    kill -0 "$wm" 2>/dev/null ||
        failure "openbox ended at start: $(tail -n 3 "$E2E_LOG/openbox.log")"
    sleep 0.2
done
[ -e "$E2E_TMP/wm-ready" ] || failure "openbox did not finish starting within 20 s"

# --- Start the program as the launcher does: the desktop entry's command, found on PATH. -------
desktop="$E2E_PREFIX/share/applications/org.wendrel.Wendrel.desktop"
command_line="$(desktop_key "$desktop" Exec | sed 's/ %[fFuUdDnNickvm]//g')"
[ -n "$command_line" ] || failure "the desktop entry has no Exec line"
export PATH="$E2E_PREFIX/bin:$PATH"
[ "$(command -v "${command_line%% *}")" = "$E2E_PREFIX/bin/${command_line%% *}" ] ||
    failure "the entry's command '${command_line%% *}' is not the installed program"
echo "e2e: starting '$command_line' in a folder with a list of two persons"
(cd "$E2E_WORK" && exec $command_line) >"$E2E_LOG/program.log" 2>&1 &
program=$!

main="$(find_window "$main_title" 30)"
[ -n "$main" ] || failure "the main window ('Wendrel for Windows ...') did not appear within 30 s"
timeout 15 xdotool windowactivate --sync "$main" >/dev/null 2>&1 || true
wait_active "$main" 10 || failure "the window manager did not make the main window active"

wm_class="$(desktop_key "$desktop" StartupWMClass)"
if [ -n "$wm_class" ]; then
    grep -qx "$main" <<<"$(xdotool search --onlyvisible --class "^$wm_class\$" 2>/dev/null)" ||
        failure "the main window's WM_CLASS is not '$wm_class'" \
            "as the desktop entry's StartupWMClass says"
fi

# The pointer out of the way, so that no button shows its hint in the pictures.
xdotool mousemove --sync 0 0
if [ -n "$have_import" ]; then
    # The three curves of the first person, once the chart is painted.
    wait_until 60 shows_curves "$main" ||
        failure "the chart does not show the curves (#00FF00 $(count_colour "$main" 00FF00)," \
            "#FF0000 $(count_colour "$main" FF0000), #0000FF $(count_colour "$main" 0000FF)" \
            "pixels) within 60 s"
fi
shot "$main" "$E2E_LOG/1-main.png"
shot "$main" "$E2E_LOG/1-main-framed.png" -frame
if [ -n "$have_import" ]; then
    size="$(identify -format '%wx%h' "$E2E_LOG/1-main.png")"
    [ "$size" = "472x293" ] || failure "the main window's client area is $size, not 472x293"
    if [ -n "$E2E_SCREENSHOT" ]; then
        mkdir -p "$(dirname "$E2E_SCREENSHOT")"
        cp "$E2E_LOG/1-main-framed.png" "$E2E_SCREENSHOT"
    fi
else
    echo "e2e: note: ImageMagick's import is missing, no screenshots are taken"
fi

# --- Every opening of a dialog, the first and each later one, lands at the dialog's place: -----
# the list at (outer width / 4, outer height / 4) = (81, 60) from the main window, the entry
# dialog at (outer width / 8, outer height / 4) = (35, 30) from the list, the confirmation at
# (70, 80) from the list, the settings at (120, 60) from the main window. Between the openings
# the main window and the list are moved elsewhere, as a user drags them.
main_places=("" "120 90" "400 260")
list_places=("" "330 180" "150 300")
for round in 0 1 2; do
    if [ -n "${main_places[$round]}" ]; then
        # shellcheck disable=SC2086 # "X Y" are two arguments
        move_window "$main" ${main_places[$round]}
        echo "e2e: the main window moved to ($(client_position "$main"))"
    fi
    list="$(click_until_shown "$main" 424 56 "$list_title" "opening the list (round $round)")" ||
        exit 1
    expect_offset "$list" "$main" "81 60" "the list (round $round)"
    entry="$(click_until_shown "$list" 280 64 "$entry_title" \
        "opening the entry dialog (round $round)")" || exit 1
    expect_offset "$entry" "$list" "35 30" "the entry dialog (round $round)"
    # "中 止" of the entry dialog at client (200 + 32, 36 + 12): back to the list.
    click_until_gone "$entry" 232 48 "$entry_title" "leaving the entry dialog (round $round)"
    if [ -n "${list_places[$round]}" ]; then
        # shellcheck disable=SC2086
        move_window "$list" ${list_places[$round]}
        entry="$(click_until_shown "$list" 280 64 "$entry_title" \
            "opening the entry dialog beside the moved list (round $round)")" || exit 1
        expect_offset "$entry" "$list" "35 30" "the entry dialog beside the moved list (round $round)"
        click_until_gone "$entry" 232 48 "$entry_title" "leaving the entry dialog (round $round)"
    fi
    # "削 除" at client (248 + 32, 148 + 12) asks first; its "中 止" at (88 + 32, 32 + 12).
    confirmation="$(click_until_shown "$list" 280 160 "$confirmation_title" \
        "opening the delete confirmation (round $round)")" || exit 1
    expect_offset "$confirmation" "$list" "70 80" "the delete confirmation (round $round)"
    click_until_gone "$confirmation" 120 44 "$confirmation_title" \
        "leaving the delete confirmation (round $round)"
    # "中 止" of the list at client (248 + 32, 180 + 12).
    click_until_gone "$list" 280 192 "$list_title" "leaving the list (round $round)"
    # "設 定" at client (392 + 32, 76 + 12) of the main window; its "中 止" at (80 + 32, 100 + 12).
    settings="$(click_until_shown "$main" 424 88 "$settings_title" \
        "opening the settings (round $round)")" || exit 1
    expect_offset "$settings" "$main" "120 60" "the settings dialog (round $round)"
    click_until_gone "$settings" 112 112 "$settings_title" "leaving the settings (round $round)"
    wait_active "$main" 10 || failure "the main window did not come back after the settings"
done
# Back where the list of the next step is opened from.
move_window "$main" 280 120

# --- The list: "データ" at client (392 + 32, 44 + 12) of the main window. ----------------------
list="$(click_until_shown "$main" 424 56 "$list_title" "opening the list with データ")" || exit 1
echo "e2e: the list is open (window $list)"
shot "$list" "$E2E_LOG/2-list.png"

# --- A new person: "新 規" at client (248 + 32, 52 + 12) of the list. ---------------------------
entry="$(click_until_shown "$list" 280 64 "$entry_title" "opening the entry with 新 規")" || exit 1
echo "e2e: the entry dialog is open (window $entry)"
wait_active "$entry" 10 || failure "the entry dialog did not become the active window"
shot "$entry" "$E2E_LOG/3-entry-opened.png"

# The name field (56, 4, 129 x 21): select what the dialog filled in and type over it.
click "$entry" 120 14 || failure "xdotool could not click the name field"
xdotool key --clearmodifiers ctrl+a
xdotool type --delay 40 "Suzuki Ichiro"
# Tab goes on to the birthday, on its year; Up makes it one year later.
xdotool key --clearmodifiers Tab
xdotool key --clearmodifiers Up
# The Class field (56, 60, 49 x 21).
click "$entry" 80 70 || failure "xdotool could not click the Class field"
xdotool key --clearmodifiers ctrl+a
xdotool type --delay 40 "3"
shot "$entry" "$E2E_LOG/4-entry-filled.png"
# Coming back to the dialog from another window would take a new snapshot and lose the edit.
[ "$(xdotool getactivewindow 2>/dev/null)" = "$entry" ] ||
    failure "the entry dialog lost the activation while the person was typed in"

# "決 定" at client (200 + 32, 4 + 12): stores the person, hides both dialogs.
program_alive || failure "the program ended before 決 定"
click "$entry" 232 16 || failure "xdotool could not click 決 定"
wait_gone "$entry_title" 15 ||
    failure "the entry dialog stayed open after 決 定 (was the entry refused with a message?)"
wait_gone "$list_title" 15 || failure "the list stayed open after 決 定"
wait_active "$main" 10 || failure "the main window did not come back to the front after 決 定"
echo "e2e: the person is stored; back at the main window"
xdotool mousemove --sync 0 0
if [ -n "$have_import" ]; then
    # The new person is now the current one: the window must not look as it did at the start.
    wait_until 60 looks_unlike "$main" "$E2E_LOG/1-main.png" ||
        failure "the main window still looks the same 60 s after 決 定:" \
            "the new person did not become current"
fi
shot "$main" "$E2E_LOG/5-main-after-adding.png"

# --- The context menu: each item opened from the keyboard, as a user without a mouse does. ------
# Shift+F10 opens the menu; each item's underlined letter opens it. Each window is left again by
# Escape, which hides it, and the main window comes back to the front.
# The program's visible windows: the menu is one more while it is open.
program_windows() {
    xdotool search --onlyvisible --pid "$program" 2>/dev/null | wc -l
}
# Shift+F10 in the active main window; true once the menu is on the screen.
open_menu() {
    local before
    before="$(program_windows)"
    xdotool key --clearmodifiers shift+F10
    wait_until 10 test "$(program_windows)" -gt "$before"
}
open_menu_item() { # letter title-regex what
    local id attempt
    for attempt in 1 2 3; do
        timeout 10 xdotool windowactivate --sync "$main" >/dev/null 2>&1 || true
        wait_active "$main" 10 || failure "the main window did not come to the front for $3"
        open_menu || continue
        xdotool key --clearmodifiers "$1"
        id="$(find_window "$2" 10)"
        [ -n "$id" ] && { echo "$id"; return 0; }
        echo "e2e: $3: no window after the menu (attempt $attempt), once more" >&2
        xdotool key --clearmodifiers Escape
    done
    failure "$3: no window titled '$2' appeared from the context menu"
}
leave_by_escape() { # window title-regex what
    timeout 10 xdotool windowactivate --sync "$1" >/dev/null 2>&1 || true
    xdotool key --clearmodifiers Escape
    wait_gone "$2" 15 || failure "$3 stayed open after Escape"
}

everyone="$(open_menu_item e "^この日の全員\$" "Everyone on this day")" || exit 1
echo "e2e: everyone on this day is open (window $everyone)"
# Its rows painted: the table's text (black) and the selected row (Fusion's highlight).
[ -z "$have_import" ] || wait_until 30 test "$(count_colour "$everyone" 000000)" -ge 200 ||
    failure "the window of everyone on this day shows no rows"
shot "$everyone" "$E2E_LOG/6-everyone.png"
shot "$everyone" "$E2E_LOG/6-everyone-framed.png" -frame
if [ -n "$E2E_SCREENSHOT" ] && [ -n "$have_import" ]; then
    cp "$E2E_LOG/6-everyone-framed.png" "${E2E_SCREENSHOT%.png}-everyone.png"
fi
leave_by_escape "$everyone" "^この日の全員\$" "the window of everyone on this day"

critical="$(open_menu_item c "^要注意日\$" "Critical days")" || exit 1
echo "e2e: the critical days are open (window $critical)"
shot "$critical" "$E2E_LOG/7-critical-days.png"
leave_by_escape "$critical" "^要注意日\$" "the critical days"

match="$(open_menu_item p "^相性\$" "Compatibility")" || exit 1
echo "e2e: compatibility is open (window $match)"
shot "$match" "$E2E_LOG/8-compatibility.png"
leave_by_escape "$match" "^相性\$" "the compatibility dialog"

# The chart as a picture: the save dialog takes a typed name; Enter saves a PNG there.
picture="$E2E_WORK/chart-from-the-menu.png"
saving="$(open_menu_item s "^グラフを画像で保存\$" "Save the chart as a picture")" || exit 1
xdotool key --clearmodifiers ctrl+a
xdotool type --delay 20 "$picture"
xdotool key --clearmodifiers Return
wait_until 30 test -s "$picture" || failure "saving the chart as a picture wrote no $picture"
wait_gone "^グラフを画像で保存\$" 15 || failure "the save dialog stayed open after Enter"
[ "$(identify -format '%m' "$picture" 2>/dev/null)" = PNG ] ||
    failure "$picture is not a PNG picture"
echo "e2e: the chart is saved as a picture ($(identify -format '%wx%h' "$picture"))"

# The marks: on, the chart looks different; off again, it looks as before.
if [ -n "$have_import" ]; then
    shot "$main" "$E2E_LOG/9-before-marks.png"
    for state in on off; do
        timeout 10 xdotool windowactivate --sync "$main" >/dev/null 2>&1 || true
        open_menu || failure "Shift+F10 opened no menu for the marks ($state)"
        xdotool key --clearmodifiers m
        if [ "$state" = on ]; then
            wait_until 30 looks_unlike "$main" "$E2E_LOG/9-before-marks.png" ||
                failure "the chart shows no marks after グラフに要注意日を表示"
            shot "$main" "$E2E_LOG/9-marks.png"
        else
            wait_until 30 looks_like "$main" "$E2E_LOG/9-before-marks.png" ||
                failure "the chart does not look as before once the marks are off again"
        fi
    done
    echo "e2e: the critical-day marks come and go"
fi

# --- Close the main window through the window manager, as Alt+F4 does. -------------------------
for attempt in 1 2; do
    timeout 10 xdotool windowactivate --sync "$main" >/dev/null 2>&1 || true
    xdotool key --clearmodifiers alt+F4
    wait_until 30 program_ended && break
    echo "e2e: the program still runs 30 s after Alt+F4 (attempt $attempt)" >&2
done
program_alive && failure "the program did not end after Alt+F4 twice"
wait "$program"
rc=$?
program=""
[ "$rc" -eq 0 ] || failure "the program ended with exit code $rc after Alt+F4"
echo "e2e: closed by Alt+F4 through the window manager, exit code 0"
