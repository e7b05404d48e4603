# Sourced by the end-to-end tests that drive a program on a virtual X display.
# Gives them:
#   $work                 a fresh folder, removed at exit, which holds $XDG_CONFIG_HOME
#   $app                  set it to the pid of the program under test: killed at exit
#   skip MESSAGE          exits 77, which CTest counts as skipped
#   fail MESSAGE          exits 1, showing $work/app.log if there is one
#   wait_for SECONDS CMD  polls until CMD succeeds, at most that long
#   start_xvfb WxH        starts Xvfb of that screen size on a free display, sets
#                         DISPLAY and QT_QPA_PLATFORM=xcb; skips where it cannot

skip() { echo "SKIPPED: $*"; exit 77; }
fail() { echo "FAILED: $*"; [ -f "$work/app.log" ] && sed 's/^/  velmora: /' "$work/app.log"; exit 1; }

command -v Xvfb >/dev/null || skip "Xvfb is not installed"

work=$(mktemp -d)
# What the program keeps between starts stays in the test's own folder.
export XDG_CONFIG_HOME="$work/config"
app=""
xvfb=""
cleanup() {
  [ -n "$app" ] && kill "$app" 2>/dev/null
  [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT

wait_for() {
  local end=$((SECONDS + $1))
  shift
  until "$@" >/dev/null 2>&1; do
    [ "$SECONDS" -ge "$end" ] && return 1
    sleep 0.1
  done
}

start_xvfb() {
  # -displayfd lets Xvfb pick a free display and tell us its number.
  Xvfb -displayfd 3 -screen 0 "$1x24" -nolisten tcp 3>"$work/display" 2>/dev/null &
  xvfb=$!
  wait_for 10 test -s "$work/display" || skip "Xvfb could not start"
  export DISPLAY=":$(cat "$work/display")"
  export QT_QPA_PLATFORM=xcb
}
