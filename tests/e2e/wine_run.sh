#!/usr/bin/env bash
# Runs the worked example through the real Wine: a fake Windows ZMP, built with
# MinGW as BASEBALL.EXE, is found by the bare name "baseball" in the Home
# Directory, once inside the prefix's drive_c (C:) and once outside it (Z:). It
# must see Windows paths, open both team files, and its exit status must come
# back through velmora-cli command --run. One wineboot in a temporary
# WINEPREFIX. Exits 77 (skipped) only where wine is not installed.
set -u
cli=$1
fake_source=$2
demo=$3

. "$(dirname "$0")/wine_prefix.sh" BASEBALL.EXE
wineserver -w
[ -L "$WINEPREFIX/dosdevices/c:" ] || fail "the prefix has no drive C:"

# play HOME WINDOWS_HOME EXIT_CODE: sets up HOME with the worked example and
# checks what the fake ZMP received.
play() {
  local home=$1 windows_home=$2 code=$3
  local dat_switch="/p:$windows_home\\DAT\\"
  mkdir -p "$home/DAT" "$home/Stats Long Name"
  cp "$demo/85ashgro.dat" "$home/DAT/TEAMA98.dat"
  cp "$demo/85capelo.dat" "$home/DAT/TEAMB98.dat"
  cp "$work/BASEBALL.EXE" "$home/BASEBALL.EXE"
  printf '%s\r\n' \
    "[Location]" "Home Directory=$home" "DAT Directory=$home/DAT" \
    "[ZMPVersions]" "Last Used=0" "Slot1File=baseball" "Slot1Description=ZMP for Windows" \
    "[Options]" "Option Type=Team" "Save All Options=1" "Clear All After Run=0" \
    "[Team Options]" "Use Visiting Team=1" "Visiting Team=TEAMA98" "Use Home Team=1" "Home Team=TEAMB98" \
    "Use Games=1" "Number Of Games=1" "Use Pitching Rotation Home Team=1" "Home Team Rotation=4" \
    "Use Auto Manage Visitor=1" "Use Auto Manage Home=2" "Use Spot Starters Home=1" \
    "Use Adjust Batting Order Visitor=2" "Use DH=1" "Visiting Pitcher=1" "Home Pitcher=1" \
    "[Misc Options]" "Use Sound Effects=1" "Use Delay Factor=1" "Delay Factor=3" \
    "[Stat File Options]" "Use Stats File Path=1" "Stats File Path=$home/Stats Long Name" \
    "Use Stats File=1" "Stats File=SEASON" >"$home/velmora.ini"

  local out status
  out=$(FAKE_ZMP_EXIT=$code "$cli" command "$home" --run 2>"$work/err")
  status=$?
  [ "$status" -eq "$code" ] || fail "velmora-cli exited $status, the fake ZMP $code: $(cat "$work/err")"
  local record="$home/fake-zmp-record.txt"
  [ -s "$record" ] || fail "the fake ZMP did not run in $home"
  grep -qxF "cwd $windows_home" "$record" || fail "ZMP ran in $(head -n 1 "$record"), not $windows_home"
  local args
  args=$(sed -n 's/^arg //p' "$record")
  # The line shown is the runner and the program, then exactly the words ZMP got.
  local shown
  shown=$(sed 's/^.*BASEBALL\.EXE"\{0,1\} //' <<<"$out")
  [ "$shown" = "$(printf '%s\n' "$args" | paste -sd ' ')" ] || fail "ZMP got '$args', the line said '$out'"
  printf '%s\n' "$args" | grep -qxF "$dat_switch" || fail "ZMP got no $dat_switch: $args"
  printf '%s\n' "$args" | grep -q '^/pw:[A-Z]:\\[^ ]*~' || fail "the statistics path is not Wine's short form: $args"
  printf '%s\n' "$args" | grep -q '^/vp:[0-9]' || fail "no visiting pitcher: $args"
  for team in TEAMA98 TEAMB98; do
    grep -qxF "opened ${dat_switch#/p:}$team.dat" "$record" || fail "ZMP could not open $team: $(cat "$record")"
  done
  echo "passed in $home: $(paste -sd ' ' <<<"$args")"
}

play "$WINEPREFIX/drive_c/ZMP" 'C:\ZMP' 7
outside="$work/my zmp"
real=$(realpath -m "$outside")
play "$outside" "Z:${real//\//\\}" 0
