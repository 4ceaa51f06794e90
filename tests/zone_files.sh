#!/usr/bin/env bash
# Each zone file a run needs is opened once, by korvex itself, and read and
# checked then; the C library is handed those bytes in memory and opens no
# zone file of its own. A zone file the run does not need, TZ's when the
# place found by name gives the zone, is not opened at all.
# Usage: zone_files.sh KORVEX CASE
set -u
korvex=$1
case_name=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work" || exit 2
zoneinfo=/usr/share/zoneinfo

case $case_name in
  place-gives-zone) tz=America/New_York answers='Haifa\n\n\n2027\n\n' needed=Asia/Jerusalem unneeded=America/New_York ;;
  place-is-tz) tz=America/New_York answers='New York\n\n\n2027\n\n' needed=America/New_York unneeded= ;;
  place-range) tz=America/New_York answers='Haifa\n\n\n2027-2030\n\n' needed=Asia/Jerusalem unneeded=America/New_York ;;
  tz-gives-zone) tz=America/New_York answers='Our house\n48 11 45 N\n114 18 47 W\n2027\n\n' needed=America/New_York unneeded= ;;
  tz-named-like-posix) tz=EST5EDT answers='Our house\n48 11 45 N\n114 18 47 W\n2027\n\n' needed=EST5EDT unneeded= ;;
  *) echo "unknown case $case_name"; exit 2 ;;
esac

printf "$answers" > input
# No leak check under ptrace, for a sanitized build.
env -i LC_ALL=C TZ="$tz" ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0" \
  strace -f -o calls -e trace=open,openat,openat2,creat "$korvex" < input > out 2> err
status=$?
failed=0
if [ "$status" -ne 0 ]; then
  echo "FAIL: korvex ended with status $status"
  cat err
  failed=1
fi
# Every attempt to open a file under the zone directory, successful or not,
# named by the path it asked for.
opens() { grep -F "\"$zoneinfo/$1\"" calls | grep -c 'open'; }
count=$(opens "$needed")
if [ "$count" -ne 1 ]; then
  echo "FAIL: $zoneinfo/$needed opened $count times, not once:"
  grep -F "$zoneinfo/" calls
  failed=1
fi
if ! grep -F "\"$zoneinfo/$needed\"" calls | grep -q 'O_NONBLOCK'; then
  echo "FAIL: $zoneinfo/$needed was not opened by korvex's own reader (O_NONBLOCK)"
  failed=1
fi
if [ -n "$unneeded" ] && [ "$(opens "$unneeded")" -ne 0 ]; then
  echo "FAIL: $zoneinfo/$unneeded opened though the place gives the zone"
  failed=1
fi
# Nothing else under the zone directory is opened, but the text that makes
# the C library forget its last zone ("<+00>0"), which is no file.
others=$(grep -F "\"$zoneinfo/" calls | grep -vF "\"$zoneinfo/$needed\"" | grep -vF "\"$zoneinfo/<+00>0\"")
if [ -n "$others" ]; then
  echo "FAIL: other zone files opened:"
  echo "$others"
  failed=1
fi
# The C library reads the zone from the bytes checked, an in-memory file.
if ! grep -q '"/proc/self/fd/[0-9]*"' calls; then
  echo "FAIL: the C library was not handed the checked bytes"
  failed=1
fi
ls FAST*.LST > /dev/null 2>&1 || { echo "FAIL: no listing written"; failed=1; }
exit $failed
