#!/usr/bin/env bash
# Drives the real program on a virtual X display with the mouse and keyboard, as
# a person would: the team list shows the sample teams, Ctrl+F10 opens the
# Options dialog, Enter is Done, Ctrl+R runs the fake ZMP, which records what it
# received; Ctrl+R pressed again while it runs starts nothing. Velmora has no
# controlling terminal, as when started from a desktop menu, and ZMP runs in an
# xterm window of its own: a ZMP that finds its input and output to be that
# terminal waits until the window is closed, which ends Velmora's wait. Exits
# 77 (skipped) where no virtual display or no xterm can be had.
set -u
velmora=$1
fake_zmp=$2
demo=$3

. "$(dirname "$0")/xvfb_session.sh"
command -v xdotool >/dev/null || skip "xdotool is not installed"
command -v xprop >/dev/null || skip "xprop is not installed"
command -v xterm >/dev/null || skip "xterm is not installed"
command -v setsid >/dev/null || skip "setsid is not installed"
start_xvfb 1280x1024

home="$work/home"
mkdir -p "$home"
cat >"$work/editor" <<EDITOR
#!/bin/sh
printf '%s\n' "\$@" > "$work/editor-args"
EDITOR
chmod +x "$work/editor"
# The version slot logs each run and takes a second before ZMP starts, so that
# keys can be pressed while a run is going on.
cat >"$work/slow-zmp" <<SLOW
#!/bin/sh
echo run >> "$work/runs"
sleep 1
exec "$fake_zmp" "\$@"
SLOW
chmod +x "$work/slow-zmp"
printf '%s\r\n' \
  "[Location]" "Home Directory=$home" "DAT Directory=$demo" \
  "[ZMPVersions]" "Last Used=0" "Slot1File=$work/slow-zmp" "Slot1Description=Fake ZMP" \
  "[Options]" "Option Type=Team" "Save All Options=1" "Clear All After Run=0" "Text Editor=$work/editor" "Terminal=xterm" \
  "[Team Options]" "Use Visiting Team=1" "Visiting Team=87SALTMA" "Use Home Team=1" "Home Team=87ashgro" \
  "Use Games=1" "Number Of Games=3" "Visiting Pitcher=-1" "Home Pitcher=-1" >"$home/velmora.ini"

cd "$home"
# A session of its own: no controlling terminal, as from a desktop menu.
setsid "$velmora" >"$work/app.log" 2>&1 </dev/null &
app=$!

window() { xdotool search --onlyvisible --name "^$1\$" | head -n 1; }
shown() { [ -n "$(window "$1")" ]; }
gone() { [ -z "$(window "$1")" ]; }
menu_open() {
  local w
  for w in $(xdotool search --onlyvisible --pid "$app"); do
    xprop -id "$w" _NET_WM_WINDOW_TYPE | grep -q _NET_WM_WINDOW_TYPE_DROPDOWN_MENU && return 0
  done
  return 1
}
wait_for 30 shown Velmora || fail "the main window did not appear"
main=$(window Velmora)

# The list holds the sample teams: a click selects one, and Edit > Teams opens
# its file in the text editor.
eval "$(xdotool getwindowgeometry --shell "$main")"
xdotool mousemove --sync $((X + 60)) $((Y + HEIGHT - 100)) click 1
xdotool windowfocus --sync "$main"
xdotool key alt+e
wait_for 10 menu_open || fail "Alt+E did not open the Edit menu"
xdotool key Return
wait_for 10 test -s "$work/editor-args" || fail "Edit > Teams opened nothing"
grep -q "^$demo/8[567][a-z]*\.dat\$" "$work/editor-args" || fail "Edit > Teams opened $(cat "$work/editor-args")"

xdotool windowfocus --sync "$main"
xdotool key ctrl+F10
wait_for 15 shown Options || fail "Ctrl+F10 did not open the Options dialog"
options=$(window Options)
xdotool windowfocus --sync "$options"
xdotool key Return
wait_for 10 gone Options || fail "Enter (Done) did not close the Options dialog"

xdotool windowfocus --sync "$main"
xdotool key ctrl+r
record="$home/fake-zmp-record.txt"
runs() { if [ -f "$work/runs" ]; then wc -l <"$work/runs"; else echo 0; fi; }
# Input held back during a run would be delivered only once more came, as a
# person's next mouse move.
ran_again() {
  xdotool mousemove_relative -- 1 0 mousemove_relative -- -1 0
  [ "$(runs)" -gt 1 ]
}
wait_for 20 test -e "$work/runs" || fail "Ctrl+R did not run ZMP"
xdotool key ctrl+r
xdotool key ctrl+r
[ -e "$record" ] && fail "the run ended before Ctrl+R could be pressed during it"
wait_for 20 test -s "$record" || fail "ZMP did not finish"
# Input during the run is dropped, not replayed once it ends.
wait_for 3 ran_again && fail "Ctrl+R pressed during the run ran ZMP again afterwards ($(runs) runs)"

received=$(sed -n 's/^arg //p' "$record" | paste -sd ' ')
expected="/p:$demo/ /v:87saltma /h:87ashgro /n:3 /dh:n /s:n"
[ "$received" = "$expected" ] || fail "ZMP received '$received', expected '$expected'"
[ "$(sed -n 's/^cwd //p' "$record")" = "$home" ] || fail "ZMP ran in $(sed -n 's/^cwd //p' "$record")"

# Done saved the options as the dialog held them.
grep -q $'^Visiting Team=87saltma\r$' "$home/velmora.ini" || fail "the visiting team was not saved"
grep -q $'^Last Used=0\r$' "$home/velmora.ini" || fail "the version was not saved"

# A ZMP that needs a terminal: it notes whether its input and output are one,
# where it runs and what it got, then waits for a key that never comes.
cat >"$work/tty-zmp" <<TTY
#!/bin/sh
if [ -t 0 ] && [ -t 1 ]; then tty=yes; else tty=no; fi
{ echo "tty \$tty"; echo "cwd \$(pwd)"; for a in "\$@"; do echo "arg \$a"; done; } > "$work/tty-record.tmp"
mv "$work/tty-record.tmp" "$work/tty-record"
read key
TTY
chmod +x "$work/tty-zmp"
sed -i "s|^Slot1File=.*\r\$|Slot1File=$work/tty-zmp\r|" "$home/velmora.ini"
xterms() { xdotool search --onlyvisible --class xterm 2>/dev/null; }
for w in $(xterms); do xdotool windowkill "$w"; done
xdotool windowfocus --sync "$main"
xdotool key ctrl+r
wait_for 20 test -s "$work/tty-record" || fail "ZMP did not start in a terminal"
grep -qx "tty yes" "$work/tty-record" || fail "ZMP's input and output are not a terminal"
grep -qx "cwd $home" "$work/tty-record" || fail "ZMP ran in $(grep '^cwd' "$work/tty-record")"
tty_args=$(sed -n 's/^arg //p' "$work/tty-record" | paste -sd ' ')
[ "$tty_args" = "$expected" ] || fail "ZMP in the terminal received '$tty_args', expected '$expected'"
wait_for 5 shown "Velmora - ZMP is running" || fail "the title does not say that ZMP is running"
terminal=$(xterms | head -n 1)
[ -n "$terminal" ] || fail "no xterm window is shown"
# The terminal is titled after the version slot, in a font one can read (80
# columns of xterm's own tiny font are under 500 pixels wide), on the screen.
title=$(xdotool getwindowname "$terminal")
[ "$title" = "ZMP - Fake ZMP" ] || fail "the terminal is titled '$title'"
eval "$(xdotool getwindowgeometry --shell "$terminal")"
[ "$WIDTH" -ge 600 ] || fail "the terminal is $WIDTH pixels wide: not in the readable font"
[ $((X + WIDTH)) -le 1280 ] && [ $((Y + HEIGHT)) -le 1024 ] ||
  fail "the terminal at $X,$Y ${WIDTH}x$HEIGHT runs off the screen"
xdotool windowkill "$terminal"
wait_for 10 shown Velmora || fail "closing the terminal window did not end the wait"
echo "passed: $received; in xterm: $tty_args"
