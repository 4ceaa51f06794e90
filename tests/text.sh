#!/usr/bin/env bash
# End-to-end checks of text in every locale: the listing is code page 437
# whatever the locale, the screen shows the banner and help in UTF-8 only
# when the locale's character type is UTF-8, and the locale never changes
# how numbers are read. Expected bytes come from the expected runs and iconv.
# Usage: text.sh KORVEX FIXTURES CASE
set -u
korvex=$1
fixtures=$2
case_name=$3
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work" || exit 99

failed=0
fail() { echo "FAIL: $*"; failed=1; }
# Runs korvex with only the given environment, standard input from $1.
run_with() {  # input environment... -- args...
  local input=$1
  shift
  local environment=()
  while [ $# -gt 0 ] && [ "$1" != -- ]; do environment+=("$1"); shift; done
  [ $# -gt 0 ] && shift
  env -i "${environment[@]}" "$korvex" "$@" < "$input" > out 2> err
}
# The listing with its Location line taken out.
without_location() { LC_ALL=C grep -a -v '^   Location: ' "$1"; }

case $case_name in
help-locales)
  cp437_help=$fixtures/help/stdout
  iconv -f CP437 -t UTF-8 "$cp437_help" > utf8_help || { echo "FAIL: iconv"; exit 1; }
  cmp -s "$cp437_help" utf8_help && fail "the help has no accented letters to tell the screens apart"
  while read -r expected settings; do
    read -r -a environment <<< "$settings"
    [ "$settings" = "-" ] && environment=()
    run_with /dev/null "${environment[@]}" -- '?'
    [ "$expected" = cp437 ] && want=$cp437_help || want=utf8_help
    cmp -s out "$want" || fail "help under '$settings' is not the $expected text"
    [ -s err ] && fail "standard error under '$settings'"
  done <<'CASES'
cp437 -
cp437 LC_ALL=C
cp437 LC_ALL=POSIX
cp437 LANG=C
utf8 LC_ALL=xx_YY.UTF-8
utf8 LANG=xx_YY.utf8
cp437 LC_ALL=xx_YY.ISO-8859-1
cp437 LC_ALL=C LANG=C.UTF-8
cp437 LC_CTYPE=C LANG=C.UTF-8
utf8 LC_ALL=C.UTF-8
utf8 LANG=C.UTF-8
utf8 LC_CTYPE=C.UTF-8
utf8 LC_ALL=C.UTF-8 LC_CTYPE=C
CASES
  ;;
same-listing)
  # The UTF-8 dialogue of utf8-world, on a screen of any locale.
  fixture=$fixtures/utf8-world
  iconv -f UTF-8 -t CP437 "$fixture/stdout" > cp437_stdout || { echo "FAIL: iconv"; exit 1; }
  for settings in LC_ALL=C LC_ALL=POSIX LC_ALL=C.UTF-8 -; do
    environment=("$settings")
    [ "$settings" = "-" ] && environment=()
    run_with "$fixture/stdin" "${environment[@]}"
    cmp -s FAST151.LST "$fixture/FAST151.LST" || fail "listing under '$settings'"
    if [ "$settings" = LC_ALL=C.UTF-8 ]; then want=$fixture/stdout; else want=cp437_stdout; fi
    cmp -s out "$want" || fail "screen under '$settings'"
    [ -s err ] && fail "standard error under '$settings'"
    rm -f FAST151.LST
  done
  ;;
cp437-table)
  # Every character of code page 437's upper half, typed in UTF-8 as iconv
  # writes it, comes back as its byte; 64 characters to a run.
  typical=$fixtures/typical
  for first in 128 192; do
    bytes=""
    for ((b = first; b < first + 64; b++)); do bytes+=$(printf '\\x%02x' "$b"); done
    printf "$bytes" > name_cp437
    iconv -f CP437 -t UTF-8 name_cp437 > name_utf8 || { echo "FAIL: iconv"; exit 1; }
    { cat name_utf8; echo; LC_ALL=C tail -n +2 "$typical/stdin"; } > input
    for settings in LC_ALL=C LC_ALL=C.UTF-8; do
      run_with input "$settings" TZ=MST7  # offers MST, which the typed 7 then is, as in the typical run
      { printf '   Location: '; cat name_cp437; printf '\r\n'; } > want_location
      LC_ALL=C grep -a '^   Location: ' FAST151.LST > got_location
      cmp -s want_location got_location || fail "bytes $first to $((first + 63)) under $settings: $(od -An -tx1 got_location | head -3)"
      cmp -s <(without_location FAST151.LST) <(without_location "$typical/FAST151.LST") ||
        fail "the rest of the listing under $settings"
      rm -f FAST151.LST
    done
  done
  ;;
decimal-comma)
  # A locale that writes numbers with a decimal comma, made here for this
  # test only (localedef, from the locales package).
  mkdir locales
  if ! localedef -i de_DE -f UTF-8 locales/de_DE.UTF-8 > localedef.log 2>&1 ||
     [ "$(LOCPATH=$work/locales LC_ALL=de_DE.UTF-8 locale decimal_point 2>/dev/null)" != "," ]; then
    echo "SKIP: no de_DE.UTF-8 locale with a decimal comma could be generated (localedef, package locales)"
    head -3 localedef.log
    exit 77
  fi
  printf 'Kalispell, MT\n48.5 0 0 N\n114 18 47.5 W\n1995\n6.5\n' > input
  iconv -f CP437 -t UTF-8 "$fixtures/typical/stdout" > utf8_stdout
  for settings in LC_ALL=de_DE.UTF-8 LANG=de_DE.UTF-8 LC_NUMERIC=de_DE.UTF-8; do
    # In English, so that the screen and the listing can be compared with C's.
    run_with input LOCPATH="$work/locales" "$settings" -- --lang=en
    [ -s err ] && fail "under $settings: $(cat err)"
    if [ "$settings" = LC_NUMERIC=de_DE.UTF-8 ]; then want=$fixtures/typical/stdout; else want=utf8_stdout; fi
    cmp -s out "$want" || fail "screen under $settings"
    LC_ALL=C grep -a -q $'^   Latitude:  48\xa7 30\'  0.00" N\r$' FAST151.LST || fail "latitude under $settings"
    LC_ALL=C grep -a -q $'^  Longitude: 114\xa7 18\' 47.50" W\r$' FAST151.LST || fail "longitude under $settings"
    LC_ALL=C grep -a -q $'^  Time Zone: GMT-6:30\r$' FAST151.LST || fail "zone under $settings"
    mv FAST151.LST "listing.$settings"
  done
  run_with input LC_ALL=C
  for settings in LC_ALL=de_DE.UTF-8 LANG=de_DE.UTF-8 LC_NUMERIC=de_DE.UTF-8; do
    cmp -s FAST151.LST "listing.$settings" || fail "the listing under $settings differs from C's"
  done
  ;;
*)
  echo "unknown case $case_name"
  exit 2
  ;;
esac
exit $failed
