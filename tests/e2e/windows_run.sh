#!/usr/bin/env bash
# Drives the real program on a virtual X display of the most common laptop
# size, 1366x768, as a person would: every window it opens lies wholly on the
# screen; Ctrl+F10 opens the Options dialog, Tab goes through its first page and
# Escape closes it; Help > Contents opens the help, and File > Exit then ends
# the program. Exits 77 (skipped) where no virtual display can be had.
set -u
velmora=$1
demo=$2

. "$(dirname "$0")/xvfb_session.sh"
command -v xdotool >/dev/null || skip "xdotool is not installed"
start_xvfb 1366x768

home="$work/home"
mkdir -p "$home"
printf '%s\r\n' "[Location]" "Home Directory=$home" "DAT Directory=$demo" \
  "[Options]" "Option Type=Team" "Save All Options=1" \
  "[Team Options]" "Use Visiting Team=1" "Visiting Team=87saltma" "Use Home Team=1" "Home Team=87ashgro" \
  >"$home/velmora.ini"

cd "$home"
"$velmora" >"$work/app.log" 2>&1 &
app=$!

window() { xdotool search --onlyvisible --name "^$1\$" | head -n 1; }
shown() { [ -n "$(window "$1")" ]; }
gone() { [ -z "$(window "$1")" ]; }
ended() { ! kill -0 "$app" 2>/dev/null; }
# on_screen NAME: the window lies wholly within the 1366x768 screen.
on_screen() {
  local X Y WIDTH HEIGHT SCREEN WINDOW
  eval "$(xdotool getwindowgeometry --shell "$(window "$1")")"
  [ "$X" -ge 0 ] && [ "$Y" -ge 0 ] && [ $((X + WIDTH)) -le 1366 ] && [ $((Y + HEIGHT)) -le 768 ] ||
    fail "$1 lies at $X,$Y, $WIDTH x $HEIGHT, beyond the 1366x768 screen"
}

wait_for 30 shown Velmora || fail "the main window did not appear"
main=$(window Velmora)
on_screen Velmora

xdotool windowfocus --sync "$main"
xdotool key ctrl+F10
wait_for 15 shown Options || fail "Ctrl+F10 did not open the Options dialog"
options=$(window Options)
on_screen Options
xdotool windowfocus --sync "$options"
# Round the page and its buttons and back again; the dialog stays open.
for _ in $(seq 1 12); do xdotool key Tab; done
for _ in $(seq 1 12); do xdotool key shift+Tab; done
shown Options || fail "Tab closed the Options dialog"
xdotool key Escape
wait_for 10 gone Options || fail "Escape did not close the Options dialog"

xdotool windowfocus --sync "$main"
xdotool key alt+h
sleep 0.5
xdotool key Return
wait_for 10 shown "Velmora Help" || fail "Help > Contents opened no help window"
on_screen "Velmora Help"

xdotool windowfocus --sync "$main"
xdotool key alt+f
sleep 0.5
xdotool key x
wait_for 15 ended || fail "File > Exit did not end the program while the help was open"
app=""
echo "passed"
