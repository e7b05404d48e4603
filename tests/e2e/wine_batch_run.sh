#!/usr/bin/env bash
# ZMP as a batch file, run by the real Wine's cmd: team names, a team folder and
# an option value that cmd would read as commands reach the batch file as its
# %1...%9 (in quotes where cmd needs them) and, handed on with %*, reach a
# Windows ZMP exactly; a word that no quoting protects stops the run before
# Wine starts. Each case runs velmora-cli command --run in a Home Directory of
# its own, holding an evil.bat that must not run and files with an "i" in their
# names that must stay. A Home Directory with a blank, with my.bat beside it,
# runs its own batch file. One prefix for every case, its wineserver kept up.
# Exits 77 (skipped) only where wine is not installed.
set -u
cli=$1
fake_source=$2
demo=$3

. "$(dirname "$0")/wine_prefix.sh" zmp.exe
# Kept up between the cases, so that each starts in a second, not ten.
wineserver -p
[ -L "$WINEPREFIX/dosdevices/z:" ] || fail "the prefix has no drive Z:"

# The Windows form of a Unix path on drive Z:.
windows() { local p=${1//\//\\}; printf 'Z:%s' "$p"; }

# The batch file: each of %1...%9 on a line of args.txt in the current folder
# (the Home Directory), then ZMP given all of them.
batch=$(printf '%s\r\n' '@echo off' '>args.txt echo [%1]' '>>args.txt echo [%2]' '>>args.txt echo [%3]' \
  '>>args.txt echo [%4]' '>>args.txt echo [%5]' '>>args.txt echo [%6]' '>>args.txt echo [%7]' \
  '>>args.txt echo [%8]' '>>args.txt echo [%9]' '"%~dp0zmp.exe" %*')

# setup HOME DAT VISITOR HOME_TEAM [NORMALIZATION]: a Home Directory with the
# batch file, the fake ZMP, the decoys and a velmora.ini choosing both teams.
setup() {
  local home=$1 dat=$2 visitor=$3 home_team=$4 era=${5:-}
  mkdir -p "$home" "$dat"
  printf '%s' "$batch" >"$home/baseball.bat"
  cp "$work/zmp.exe" "$home/zmp.exe"
  printf '@echo off\r\necho evil> "%%~dp0evil-ran"\r\n' >"$home/evil.bat"
  : >"$home/keep-this.dat"
  : >"$home/mine.txt"
  cp "$demo/85ashgro.dat" "$dat/$visitor.dat"
  cp "$demo/85capelo.dat" "$dat/$home_team.dat"
  {
    printf '%s\r\n' "[Location]" "Home Directory=$home" "DAT Directory=$dat" \
      "[ZMPVersions]" "Last Used=0" "Slot1File=baseball" "Slot1Description=ZMP as a batch file" \
      "[Options]" "Option Type=Team" "Save All Options=1" "Terminal=none" \
      "[Team Options]" "Use Visiting Team=1" "Visiting Team=$visitor" "Use Home Team=1" "Home Team=$home_team"
    [ -n "$era" ] && printf '%s\r\n' "[Misc Options]" "Use Normalization=1" "Normalization Factor=$era"
  } >"$home/velmora.ini"
}

# untouched HOME: nothing the names held ran, and nothing was deleted.
untouched() {
  local home=$1
  [ -e "$home/evil-ran" ] && fail "evil.bat ran in $home"
  for file in keep-this.dat mine.txt velmora.ini baseball.bat; do
    [ -e "$home/$file" ] || fail "$file was deleted from $home"
  done
}

# runs CASE HOME STATUS ARG...: the run ends with STATUS, the batch file got
# the ARGs as %1... (the rest empty) and ZMP the same words without cmd's quotes.
runs() {
  local what=$1 home=$2 status=$3
  shift 3
  local out got
  out=$(cd "$work" && FAKE_ZMP_EXIT=$status "$cli" command "$home" --run 2>"$work/err")
  got=$?
  [ "$got" -eq "$status" ] || fail "$what: velmora-cli exited $got, not $status: $(cat "$work/err") ($out)"
  untouched "$home"
  local expected=() word
  for word in "$@"; do expected+=("[$word]"); done
  while [ "${#expected[@]}" -lt 9 ]; do expected+=("[]"); done
  [ "$(tr -d '\r' <"$home/args.txt")" = "$(printf '%s\n' "${expected[@]}")" ] ||
    fail "$what: the batch file got $(tr -d '\r' <"$home/args.txt" | paste -sd ' '), not ${expected[*]}"
  echo "passed: $what: $(tr -d '\r' <"$home/args.txt" | grep -v '^\[\]$' | paste -sd ' ')"
}

# zmp_got HOME WORD...: the words the Windows ZMP was given, in order.
zmp_got() {
  local home=$1
  shift
  [ "$(sed -n 's/^arg //p' "$home/fake-zmp-record.txt")" = "$(printf '%s\n' "$@")" ] ||
    fail "ZMP in $home got $(sed -n 's/^arg //p' "$home/fake-zmp-record.txt" | paste -sd ' '), not $*"
}

# refused CASE HOME TEXT: nothing started, and the message names the word and why.
refused() {
  local what=$1 home=$2 text=$3
  local got
  (cd "$work" && "$cli" command "$home" --run >/dev/null 2>"$work/err")
  got=$?
  [ "$got" -eq 127 ] || fail "$what: velmora-cli exited $got, not 127: $(cat "$work/err")"
  grep -qF -- "$text" "$work/err" || fail "$what: the message does not say '$text': $(cat "$work/err")"
  [ -e "$home/args.txt" ] && fail "$what: the batch file ran"
  untouched "$home"
  echo "passed: $what: $(head -n 1 "$work/err")"
}

cases="$work/cases"

home="$cases/del"
setup "$home" "$home" '&del,*i*' 'a&evil&b'
runs "a team deleting files, a team running evil" "$home" 3 '"/v:&del,*i*"' '"/h:a&evil&b"' /dh:n /vp:1 /hp:1 /s:n
zmp_got "$home" '/v:&del,*i*' '/h:a&evil&b' /dh:n /vp:1 /hp:1 /s:n

home="$cases/pipe"
setup "$home" "$home" 'e|evil' 'c^d'
runs "a pipe and a caret" "$home" 0 '"/v:e|evil"' '"/h:c^d"' /dh:n /vp:1 /hp:1 /s:n
zmp_got "$home" '/v:e|evil' '/h:c^d' /dh:n /vp:1 /hp:1 /s:n

home="$cases/brackets"
setup "$home" "$home" '(x)' '!x!'
runs "brackets and exclamation marks" "$home" 0 '"/v:(x)"' '"/h:!x!"' /dh:n /vp:1 /hp:1 /s:n

home="$cases/redirect"
setup "$home" "$home" '<' '>'
runs "redirections" "$home" 0 '"/v:<"' '"/h:>"' /dh:n /vp:1 /hp:1 /s:n

# The team folder's switch ends in a backslash, doubled before cmd's closing
# quote so that ZMP reads the folder's own.
home="$cases/folder"
dat="$home/d2&evil&x"
setup "$home" "$dat" plain other
runs "a team folder running evil" "$home" 0 "\"/p:$(windows "$dat")\\\\\"" /v:plain /h:other /dh:n /vp:1 /hp:1 /s:n
zmp_got "$home" "/p:$(windows "$dat")\\" /v:plain /h:other /dh:n /vp:1 /hp:1 /s:n
grep -qxF "opened $(windows "$dat")\\plain.dat" "$home/fake-zmp-record.txt" ||
  fail "ZMP could not open its team in $dat: $(cat "$home/fake-zmp-record.txt")"

home="$cases/value"
setup "$home" "$home" plain other '1&evil'
runs "an option value running evil" "$home" 0 /v:plain /h:other /dh:n /vp:1 /hp:1 /s:n '"/era:1&evil"'

home="$cases/h&o(m)e^!"
setup "$home" "$home" plain other
runs "a Home Directory running evil" "$home" 0 /v:plain /h:other /dh:n /vp:1 /hp:1 /s:n

# The batch file of a Home Directory with a blank, not my.bat beside it, though
# a second word in quotes (the team folder's) follows it.
home="$cases/my zmp"
setup "$home" "$home/DAT" plain other
printf '@echo off\r\necho wrong> "%%~dp0wrong-ran"\r\n' >"$cases/my.bat"
runs "a Home Directory with a blank" "$home" 0 "\"/p:$(windows "$home")\\DAT\\\\\"" /v:plain /h:other /dh:n /vp:1 \
  /hp:1 /s:n
[ -e "$cases/wrong-ran" ] && fail "my.bat ran in place of $home/baseball.bat"

home="$cases/percent"
setup "$home" "$home" 'p%PATH%q' other
refused "a percent sign" "$home" 'the word /v:p%PATH%q holds %'

home="$cases/quote"
setup "$home" "$home" 'x"y' other
refused "a quote" "$home" 'the word /v:x"y holds "'
