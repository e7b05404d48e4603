#!/usr/bin/env bash
# Walks every window and page of the real program as a screen reader sees it:
# on a virtual X display, in a session bus of its own with the accessibility
# bus up, accessible_names.py opens each with the keyboard and fails on a
# control without a name. Exits 77 (skipped) where the display, the buses or
# the accessibility modules cannot be had.
set -u
velmora=$1
demo=$(cd "$2" && pwd)
here=$(cd "$(dirname "$0")" && pwd)

. "$here/xvfb_session.sh"
command -v xdotool >/dev/null || skip "xdotool is not installed"
command -v dbus-run-session >/dev/null || skip "dbus-run-session is not installed"
launcher=""
for candidate in /usr/libexec/at-spi-bus-launcher /usr/lib/at-spi2-core/at-spi-bus-launcher; do
  [ -x "$candidate" ] && launcher=$candidate && break
done
[ -n "$launcher" ] || skip "at-spi-bus-launcher is not installed"
# The Debian module is the system Python's, whatever python3 comes first on PATH.
python=/usr/bin/python3
[ -x "$python" ] || python=python3
"$python" -c "import pyatspi" 2>/dev/null || skip "python3-pyatspi is not installed"
start_xvfb 1366x768

home="$work/home"
mkdir -p "$home"
printf '%s\r\n' "[Location]" "Home Directory=$home" "DAT Directory=$demo" \
  "[Options]" "Option Type=Team" \
  "[Team Options]" "Use Visiting Team=1" "Visiting Team=87saltma" "Use Home Team=1" "Home Team=87ashgro" \
  >"$home/velmora.ini"
# One run in the log, for Run History to show.
printf '2026-12-22 10:30:00\tzmp\t /n:2\t0\t1.5\t\n' >"$home/velmora-runs.tsv"

# The accessibility bus and its registry come up inside the session bus, and
# go with it.
dbus-run-session -- bash -c '
  "$1" --launch-immediately >/dev/null 2>&1 &
  "$2" "$3" "$4" "$5"
' walk "$launcher" "$python" "$here/accessible_names.py" "$velmora" "$home" || fail "a window or page has a control without a name"
echo "passed"
