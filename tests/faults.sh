#!/usr/bin/env bash
# End-to-end checks of korvex under faults and odd input, each in an empty
# directory. Usage: faults.sh KORVEX FIXTURES CASE
set -u
korvex=$1
fixtures=$2
case_name=$3
work=$(mktemp -d)
trap 'chmod -R u+w "$work" 2>/dev/null; rm -rf "$work"' EXIT
cd "$work" || exit 99
unset TZ
export LC_ALL=C  # the screen follows the locale; these runs compare its bytes

failed=0
fail() { echo "FAIL: $*"; failed=1; }
expect_status() { [ "$1" = "$2" ] || fail "exit status $1, expected $2${3:+ ($3)}"; }
expect_files() {  # the names left in the directory, space separated
  local left
  left=$(ls -A | tr '\n' ' ' | sed 's/ $//')
  [ "$left" = "$1" ] || fail "files left: '$left', expected '$1'"
}
expect_last_error() {
  local last
  last=$(tail -n 1 err)
  [ "$last" = "?KORVEX - Error: $1" ] || fail "last error '$last', expected '$1'"
}
typical_input=$'Kalispell, MT\n48 11 45 N\n114 18 47 W\n1995\n7\n'
typical_listing=$fixtures/typical/FAST151.LST

case $case_name in
help-switches)
  # Anything but a clock switch is help: status 0, nothing read (standard
  # input is a directory, so a read would fail), nothing written.
  for arg in '?' /12 /H /24x -24.0 --help /h; do
    "$korvex" "$arg" /24 < / > out 2> err
    expect_status $? 0 "$arg"
    cmp -s out "$fixtures/help/stdout" || fail "help text for '$arg'"
    [ -s err ] && fail "standard error for '$arg'"
    rm -f out err
    expect_files ""
  done
  for arg in /24 -24 24; do
    printf '%s' "$typical_input" | "$korvex" "$arg" extra > out 2> err
    expect_status $? 0 "$arg"
    cmp -s FAST151.LST "$fixtures/typical-24h/FAST151.LST" || fail "24-hour listing for '$arg'"
    rm -f out err FAST151.LST
  done
  ;;
end-of-input)
  # Stopping after each answer: status 1, the abort message, no file.
  mapfile -t lines <<< "${typical_input%$'\n'}"
  for keep in 0 1 2 3; do
    input=""
    for ((i = 0; i < keep; i++)); do input+="${lines[i]}"$'\n'; done
    printf '%s' "$input" | "$korvex" > out 2> err
    expect_status $? 1 "after $keep answers"
    expect_last_error "Unexpected end of input; KORVEX will abort"
    [ "$(wc -l < err)" -eq 1 ] || fail "more than one message after $keep answers"
    rm -f out err
    expect_files ""
  done
  # At the zone prompt the end of input keeps a zone from TZ, and is an abort without one.
  printf '%s' "${typical_input%7$'\n'}" | "$korvex" > out 2> err
  expect_status $? 1 "at the zone prompt without TZ"
  expect_last_error "Unexpected end of input; KORVEX will abort"
  rm -f out err
  printf '%s' "${typical_input%7$'\n'}" | TZ=MST7 "$korvex" > out 2> err
  expect_status $? 0 "at the zone prompt with TZ"
  [ -s err ] && fail "errors with TZ at the end of input"
  grep -q -a 'Time Zone: MST' FAST151.LST || fail "TZ zone name not in the listing"
  rm -f out err FAST151.LST
  # A last answer without its line end is dropped.
  printf '%s' "${typical_input%$'\n'}" | "$korvex" > out 2> err
  expect_status $? 1 "unended last line"
  rm -f out err
  expect_files ""
  ;;
read-error)
  "$korvex" < / > out 2> err
  expect_status $? 1
  [ "$(cat err)" = "?KORVEX - Error: Read error; KORVEX will abort" ] || fail "message: $(cat err)"
  rm -f out err
  expect_files ""
  ;;
cannot-create)
  # A directory that has been removed takes no new files, whoever runs.
  mkdir gone && cd gone && rmdir ../gone
  printf '%s' "$typical_input" | "$korvex" > "$work/out" 2> "$work/err"
  expect_status $? 1
  cd "$work" || exit 99
  [ "$(cat err)" = "?KORVEX - Error: Unable to open listing file" ] || fail "message: $(cat err)"
  grep -q 'Working\.\.\.' out || fail "the computation did not run first"
  grep -q 'Writing' out && fail "claimed to write a listing it could not create"
  rm -f out err
  ;;
write-fails)
  # The file size limit stops the listing part way; the earlier one survives.
  printf 'an earlier listing\r\n' > FAST151.LST
  (
    trap '' XFSZ
    ulimit -f 1
    printf '%s' "$typical_input" | "$korvex" > out 2> err
    echo $? > status
  )
  expect_status "$(cat status)" 1
  expect_last_error "Unable to write listing file"
  [ "$(cat FAST151.LST)" = $'an earlier listing\r' ] || fail "the earlier listing was changed"
  rm -f out err status
  expect_files "FAST151.LST"
  ;;
replace-and-permissions)
  printf 'an earlier listing\r\n' > FAST151.LST
  chmod 600 FAST151.LST
  (umask 027 && printf '%s' "$typical_input" | "$korvex" > out 2> err)
  expect_status $? 0
  cmp -s FAST151.LST "$typical_listing" || fail "the listing was not replaced"
  [ "$(stat -c %a FAST151.LST)" = 640 ] || fail "mode $(stat -c %a FAST151.LST), expected 640 under umask 027"
  rm -f out err
  expect_files "FAST151.LST"
  ;;
long-lines)
  # A megabyte-long place name is cut to 79 characters; a megabyte-long reply
  # is one bad reply, and none of it is read as the next one.
  long=$(head -c 1048576 /dev/zero | tr '\0' 'K')
  { echo "$long"; echo "48 11 45 N"; echo "$long"; echo "114 18 47 W"; echo "1995"; echo "7"; } |
    "$korvex" > out 2> err
  expect_status $? 0
  [ "$(cat err)" = "?KORVEX - Error: Bad or missing coordinate value" ] || fail "messages: $(head -c 300 err)"
  LC_ALL=C sed "s/Kalispell, MT/$(printf 'K%.0s' {1..79})/" "$typical_listing" > expected
  cmp -s FAST151.LST expected || fail "listing with the long name"
  rm -f out err expected
  expect_files "FAST151.LST"
  ;;
concurrent)
  # Two runs at once for the same year each leave a whole listing.
  sed 's/Kalispell, MT/Other place, MT/' <<< "$typical_input" > other_input
  LC_ALL=C sed 's/Kalispell, MT/Other place, MT/' "$typical_listing" > other_listing
  for round in 1 2 3 4 5; do
    printf '%s' "$typical_input" | "$korvex" > out1 2>&1 &
    "$korvex" < other_input > out2 2>&1 &
    wait
    cmp -s FAST151.LST "$typical_listing" || cmp -s FAST151.LST other_listing || fail "round $round: a mixed listing"
  done
  rm -f out1 out2 other_input other_listing
  expect_files "FAST151.LST"
  ;;
*)
  echo "unknown case $case_name"
  exit 2
  ;;
esac
exit $failed
