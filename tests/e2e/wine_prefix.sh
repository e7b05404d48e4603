# Sourced by the Wine runs: skips where wine is not installed, builds the fake
# Windows ZMP from $fake_source as $work/$1 with MinGW, and makes a fresh
# WINEPREFIX in $work with no desktop integration and no Mono or Gecko prompts.
# Sets work, WINEPREFIX and WINEDEBUG, and a cleanup that ends the prefix's
# wineserver and removes $work.

skip() { echo "SKIPPED: $*"; exit 77; }
fail() { echo "FAILED: $*"; exit 1; }

command -v wine >/dev/null || skip "wine is not installed (apt-get install wine wine64)"
compiler=x86_64-w64-mingw32-gcc
command -v "$compiler" >/dev/null || fail "$compiler is not installed (apt-get install gcc-mingw-w64-x86-64)"

work=$(mktemp -d)
work=$(realpath "$work")
export WINEPREFIX="$work/prefix"
export WINEDEBUG=-all
cleanup() {
  wineserver -k >/dev/null 2>&1
  rm -rf "$work"
}
trap cleanup EXIT

"$compiler" -O1 -o "$work/$1" "$fake_source" || fail "the fake ZMP did not build"
WINEDLLOVERRIDES="mscoree,mshtml=" wineboot -i >"$work/wineboot.log" 2>&1 || {
  cat "$work/wineboot.log"; fail "wineboot could not make the prefix"; }
