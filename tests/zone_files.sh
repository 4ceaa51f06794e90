#!/usr/bin/env bash
# Each zone file a run needs is opened once, by korvex itself, and read and
# checked then; the C library is handed those bytes, in memory or, without
# /proc or memfd_create, in a private file removed at once, and opens no
# zone path of its own: not TZ's text, not posixrules, not a name to forget
# its zone by. A zone file the run does not need, TZ's when the place found
# by name gives the zone, is not opened at all. A clock beyond the zone
# limits on a listed day makes its zone unusable.
# Usage: zone_files.sh KORVEX CASE [REFUSE_MEMFD]
set -u
korvex=$1
case_name=$2
refuse_memfd=${3:-}
tests=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work" || exit 2
zoneinfo=/usr/share/zoneinfo
failed=0
fail() { echo "FAIL: $*"; failed=1; }
# No leak check under ptrace, for a sanitized build.
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0"
typed_place='Our house\n48 11 45 N\n114 18 47 W\n'
# A run of korvex on answers (printf's escapes), with the environment given
# and nothing else, under a time limit: a zone path that hangs it fails.
# korvex gets the arguments in args, and runs under wrapper when set.
# Screen in out, errors in err, status in status; calls traced into calls.
args=()
wrapper=()
run_korvex() {  # answers env...
  local answers=$1
  shift
  printf "$answers" > input
  timeout 20 env -i LC_ALL=C ASAN_OPTIONS="$ASAN_OPTIONS" "$@" strace -f -o calls -e trace=open,openat,openat2,creat,memfd_create,unlink \
    "${wrapper[@]}" "$korvex" "${args[@]}" < input > out 2> err
  status=$?
  [ "$status" -eq 124 ] && fail "the run hung"
}
# A directory of zone files of the test's own, for TZDIR.
zones=$work/zones
mkdir "$zones"
# Fails when the run opened any path under dir but the ones given (korvex's own reads).
expect_only_opens() {  # dir path...
  local dir=$1 others
  shift
  others=$(grep -F "\"$dir/" calls)
  for path in "$@"; do others=$(grep -vF "\"$dir/$path\"" <<< "$others"); done
  [ -z "$others" ] || fail "other zone paths opened: $others"
}
expect_line() {  # file text
  grep -q -a -F -- "$2" "$1" || fail "no '$2' in $1: $(head -c 400 "$1")"
}

case $case_name in
  place-gives-zone) tz=America/New_York answers='Haifa\n\n\n2027\n\n' needed=Asia/Jerusalem unneeded=America/New_York ;;
  place-is-tz) tz=America/New_York answers='New York\n\n\n2027\n\n' needed=America/New_York unneeded= ;;
  place-range) tz=America/New_York answers='Haifa\n\n\n2027-2030\n\n' needed=Asia/Jerusalem unneeded=America/New_York ;;
  tz-gives-zone) tz=America/New_York answers='Our house\n48 11 45 N\n114 18 47 W\n2027\n\n' needed=America/New_York unneeded= ;;
  tz-named-like-posix) tz=EST5EDT answers='Our house\n48 11 45 N\n114 18 47 W\n2027\n\n' needed=EST5EDT unneeded= ;;
  *) special=1 ;;
esac

if [ -n "${special:-}" ]; then
  case $case_name in
  fifo-forget)
    # A FIFO at the name the C library was once told to forget a zone by.
    mkdir "$zones/America" && cp "$zoneinfo/America/New_York" "$zones/America/"
    mkfifo "$zones/<+00>0"
    run_korvex "${typed_place}2027\n\n" TZ=America/New_York TZDIR="$zones"
    expect_line FAST183.LST "  Time Zone: EST/EDT"
    expect_only_opens "$zones" America/New_York
    ;;
  fifo-posix-rules)
    # A FIFO named as TZ's rules: korvex looks, sees no zone file, and hands
    # the rules over as bytes; the C library does not open the name.
    mkfifo "$zones/EST5EDT,M3.2.0,M11.1.0"
    run_korvex "${typed_place}2027\n\n" TZ=EST5EDT,M3.2.0,M11.1.0 TZDIR="$zones"
    expect_line FAST183.LST "  Times are clock times, 1 hour later than EST from Sunday, March 14 (EDT)."
    expect_only_opens "$zones"
    ;;
  padded-tokyo)
    # Asia/Tokyo, padded past the megabyte korvex reads, named as TZ's
    # rules: refused by korvex, and never read by the C library, which
    # would list New York's sunrises in Tokyo's clock.
    cp "$zoneinfo/Asia/Tokyo" "$zones/EST5EDT,M3.2.0,M11.1.0"
    truncate -s 2M "$zones/EST5EDT,M3.2.0,M11.1.0"
    mkdir plain && (cd plain && printf "${typed_place}2027\n\n" |
      env -i LC_ALL=C ASAN_OPTIONS="$ASAN_OPTIONS" TZ=EST5EDT,M3.2.0,M11.1.0 TZDIR=/nonexistent "$korvex" > /dev/null 2>&1)
    run_korvex "${typed_place}2027\n\n" TZ=EST5EDT,M3.2.0,M11.1.0 TZDIR="$zones"
    cmp -s FAST183.LST plain/FAST183.LST || fail "the listing is not the rules' own: $(grep -a 'Time Zone\|^  1 ' FAST183.LST)"
    grep -q -a 'JST' FAST183.LST && fail "Tokyo's clock in the listing"
    expect_only_opens "$zones" "EST5EDT,M3.2.0,M11.1.0"
    ;;
  fifo-posixrules)
    # A zone file whose footer names a daylight zone without rules, after a
    # transition long before the listed days: the C library would read the
    # directory's posixrules for them, a FIFO here. The zone is refused.
    python3 "$tests/make_zone.py" "$zones/Eastern" EST5EDT "-18000,0,EST" "0:0"
    mkfifo "$zones/posixrules"
    run_korvex "${typed_place}2027\n5\n" TZ=Eastern TZDIR="$zones"
    expect_line out "The zone in TZ cannot be used; type the zone."
    expect_line FAST183.LST "  Time Zone: GMT-5"
    expect_only_opens "$zones" Eastern
    ;;
  no-proc|no-memfd)
    # Without /proc, or with memfd_create refused, the bytes go through a
    # private file in TMPDIR, removed as soon as the C library has read it:
    # the same listing as with both.
    mkdir plain tmp
    (cd plain && printf "${typed_place}2027\n\n" | env -i LC_ALL=C ASAN_OPTIONS="$ASAN_OPTIONS" TZ=America/New_York "$korvex" > out 2> err)
    if [ "$case_name" = no-proc ]; then
      printf "${typed_place}2027\n\n" > input
      timeout 20 env -i LC_ALL=C ASAN_OPTIONS="$ASAN_OPTIONS" TZ=America/New_York TMPDIR="$work/tmp" unshare -m sh -c \
        'umount -l /proc && exec strace -f -o calls -e trace=openat,memfd_create,unlink "$0"' "$korvex" \
        < input > out 2> err
      status=$?
      [ -d /proc/self ] || fail "/proc itself was unmounted"
      # A sanitized build's runtime reads its options from /proc, so without
      # it its leak check runs and fails on its own: drop its lines, which
      # korvex never writes.
      grep -v -E '^==[0-9]+==' err > err.korvex; mv err.korvex err
    else
      [ -x "$refuse_memfd" ] || { echo "FAIL: no refuse_memfd helper given"; exit 1; }
      wrapper=("$refuse_memfd")
      run_korvex "${typed_place}2027\n\n" TZ=America/New_York TMPDIR="$work/tmp"
      grep -q 'memfd_create(.*EPERM' calls || fail "memfd_create was not refused"
    fi
    cmp -s FAST183.LST plain/FAST183.LST || fail "not the listing of a run with /proc and memfd"
    cmp -s out plain/out || fail "not the screen of a run with /proc and memfd: $(cat out)"
    [ -s err ] && fail "errors: $(cat err)"
    grep -q -E "openat\(AT_FDCWD, \"$work/tmp/korvex-zone\.[^\"]*\", O_RDWR\|O_CREAT\|O_EXCL\|O_CLOEXEC, 0600\)" calls ||
      fail "no private file made in TMPDIR: $(grep -F "$work/tmp" calls)"
    grep -q -F "unlink(\"$work/tmp/korvex-zone." calls || fail "the private file was not removed"
    [ -z "$(ls -A tmp)" ] || fail "left in TMPDIR: $(ls -A tmp)"
    status=0  # the checks above stand for it
    ;;
  no-hand-over)
    # memfd_create refused and TMPDIR missing: one message, and no zone of a
    # name can be used, TZ's or a typed one.
    [ -x "$refuse_memfd" ] || { echo "FAIL: no refuse_memfd helper given"; exit 1; }
    wrapper=("$refuse_memfd")
    run_korvex "${typed_place}2027\nAmerica/Denver\n7\n" TZ=America/New_York TMPDIR="$work/missing"
    [ "$(grep -c 'Unable to hand' err)" -eq 1 ] || fail "not one hand-over message: $(cat err)"
    expect_line err "?KORVEX - Error: Unable to hand the zone to the C library: No such file or directory"
    expect_line err "?KORVEX - Error: Bad value for Time Zone"
    expect_line out "The zone in TZ cannot be used; type the zone."
    expect_line FAST183.LST "  Time Zone: GMT-7"
    ;;
  far-clock)
    # A zone file whose clock is 25:59 east of Greenwich on five days of the
    # Fast of 2027 (RFC 8536 allows that): unusable for 2027, as a typed
    # zone that far would be, and for a range that lists 2027; usable for 2026.
    from=$(date -u -d 2027-03-05 +%s)
    to=$(date -u -d 2027-03-10 +%s)
    python3 "$tests/make_zone.py" "$zones/Far" CET-1 "3600,0,CET 93540,1,+2559" "0:0 $from:1 $to:0"
    args=(/csv)
    for years in 2027 2026-2027; do
      run_korvex "${typed_place}$years\n-1\n" TZ=Far TZDIR="$zones"
      [ "$status" -eq 0 ] || fail "$years: status $status: $(cat err)"
      expect_line out "The zone in TZ cannot be used; type the zone."
      grep -q -a -F '+25:59' FAST*.csv && fail "$years: a clock of +25:59 in the table"
      expect_line FAST183.csv ",+01:00"
      rm -f FAST*
    done
    run_korvex "${typed_place}2026\n\n" TZ=Far TZDIR="$zones"
    grep -q -a 'cannot be used' out && fail "2026: the zone was refused"
    expect_line FAST182.LST "  Time Zone: CET"
    ;;
  *) echo "unknown case $case_name"; exit 2 ;;
  esac
  [ "$status" -eq 0 ] || fail "korvex ended with status $status: $(cat err)"
  exit $failed
fi

printf "$answers" > input
env -i LC_ALL=C TZ="$tz" ASAN_OPTIONS="$ASAN_OPTIONS" \
  strace -f -o calls -e trace=open,openat,openat2,creat "$korvex" < input > out 2> err
status=$?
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
# Nothing else under the zone directory is opened.
expect_only_opens "$zoneinfo" "$needed"
# The C library reads the zone from the bytes checked, an in-memory file.
if ! grep -q '"/proc/self/fd/[0-9]*"' calls; then
  echo "FAIL: the C library was not handed the checked bytes"
  failed=1
fi
ls FAST*.LST > /dev/null 2>&1 || { echo "FAIL: no listing written"; failed=1; }
exit $failed
