#!/usr/bin/env bash
# End-to-end checks of korvex under faults and odd input, each in an empty
# directory. Usage: faults.sh KORVEX FIXTURES CASE
set -u
. "$(dirname "$0")/e2e_work.sh"

expect_last_error() {
  local last
  last=$(tail -n 1 err)
  [ "$last" = "?KORVEX - Error: $1" ] || fail "last error '$last', expected '$1'"
}
typical_input=$'Kalispell, MT\n48 11 45 N\n114 18 47 W\n1995\n7\n'
# The calendar runs: the typical answers with /ics and a fixed stamp.
export SOURCE_DATE_EPOCH=1798761600
expect_typical_listing() {  # what
  cmp -s FAST151.LST "$typical_listing" || fail "$1: the listing is not the typical one"
}
expect_earlier_calendar() {  # what
  [ "$(cat FAST151.ics)" = $'an earlier calendar\r' ] || fail "$1: the earlier calendar was changed"
}
# The number of the first call of syscall (counted as strace's inject= counts
# them) whose traced line, descriptors shown as paths, matches pattern, in a
# run of korvex /ics on the typical answers.
first_call_matching() {  # syscall pattern
  strace -y -o calls -e trace="$1" "$korvex" /ics < input > /dev/null 2>&1
  grep -E "^$1\(" calls | grep -n -E "$2" | head -n 1 | cut -d: -f1
  rm -f calls FAST151.LST FAST151.ics
}

case $case_name in
help-switches)
  # A first argument that is nothing known is help: status 0, nothing read
  # (standard input is a directory, so a read would fail), nothing written.
  for arg in '?' /12 /H /24x -24.0 -- /h dst -x; do
    "$korvex" "$arg" /24 < / > out 2> err
    expect_status $? 0 "$arg"
    cmp -s out "$fixtures/help/stdout" || fail "help text for '$arg'"
    [ -s err ] && fail "standard error for '$arg'"
    rm -f out err
    expect_files ""
  done
  # --help adds the options block after the same text.
  "$korvex" --help /24 < / > out 2> err
  expect_status $? 0 "--help"
  cmp -s <(head -c "$(wc -c < "$fixtures/help/stdout")" out) "$fixtures/help/stdout" || fail "help text of --help"
  grep -q -- '--output-dir=DIR' out || fail "no options block after --help"
  rm -f out err
  # A mistyped long option is an error even as the first argument: status 2,
  # nothing read, nothing shown but the error, nothing written.
  for arg in --bogus --h --plce=Haifa --24=x; do
    "$korvex" "$arg" /24 < / > out 2> err
    expect_status $? 2 "$arg"
    [ -s out ] && fail "the screen of '$arg'"
    expect_last_error "Unknown option: $arg"
    rm -f out err
    expect_files ""
  done
  # Any later argument that is nothing known stops the run before anything is asked.
  "$korvex" /24 extra < / > out 2> err
  expect_status $? 2 "/24 extra"
  [ -s out ] && fail "the screen of an unknown option"
  expect_last_error "Unknown option: extra"
  rm -f out err
  expect_files ""
  for arg in /24 -24 24 --24 /24 -24; do
    printf '%s' "$typical_input" | "$korvex" "$arg" > out 2> err
    expect_status $? 0 "$arg"
    cmp -s FAST151.LST "$fixtures/typical-24h/FAST151.LST" || fail "24-hour listing for '$arg'"
    rm -f out err FAST151.LST
  done
  ;;
clock-switches)
  # Switches together: every one after the first applies as well, in any
  # order and either form; a later argument that is no switch is ignored.
  sydney=$fixtures/dst-all-fast
  for args in "/dst /24" "-24 -dst" "-dst 24" "/24 /std /dst" "-dst /DST /24" "--std --24 -DST"; do
    # shellcheck disable=SC2086  # the arguments split on purpose
    TZ=Australia/Sydney "$korvex" $args < "$sydney/stdin" > out 2> err
    expect_status $? 0 "$args"
    cmp -s FAST183.LST "$sydney/FAST183.LST" || fail "24-hour clock-time listing for '$args'"
    cmp -s out "$sydney/stdout" || fail "screen for '$args'"
    rm -f out err FAST183.LST
  done
  # The calendar describes each day as the listing shows it: on the clock by
  # default, in standard time under /std; its instants are the same either way.
  brooklyn=$fixtures/dst-clock
  TZ=America/New_York "$korvex" /ics < "$brooklyn/stdin" > out 2> err
  expect_status $? 0 "/ics"
  cmp -s FAST183.LST "$brooklyn/FAST183.LST" || fail "clock-time listing with /ics"
  grep -q -a 'Times are clock times, 1 hour later than EST from Sunday, March 14 (EDT).' out ||
    fail "no note on the screen with /ics"
  grep -q -a -F 'DESCRIPTION:Sunrise 7:09AM\, sunset 7:01PM\, EDT\, Our house\, Brooklyn' FAST183.ics ||
    fail "the calendar's March 14 is not on the clock"
  grep -q -a -F 'DESCRIPTION:Sunrise 6:11AM\, sunset 6:00PM\, EST\, Our house\, Brooklyn' FAST183.ics ||
    fail "the calendar's March 13 is not in standard time"
  grep -a -v DESCRIPTION FAST183.ics > clock_instants
  rm -f out err FAST183.LST FAST183.ics
  TZ=America/New_York "$korvex" /std /ics < "$brooklyn/stdin" > out 2> err
  expect_status $? 0 "/std /ics"
  grep -q -a -F 'DESCRIPTION:Sunrise 6:09AM\, sunset 6:01PM\, EST\, Our house\, Brooklyn' FAST183.ics ||
    fail "the calendar's March 14 is not in standard time under /std"
  grep -a -v DESCRIPTION FAST183.ics | cmp -s - clock_instants || fail "/std moved the calendar's events"
  rm -f out err FAST183.LST FAST183.ics clock_instants
  # Of /dst and /std the later wins: the listing is in standard time.
  TZ=Australia/Sydney "$korvex" /24 /DST -STD < "$sydney/stdin" > out 2> err
  grep -q -a '  Time Zone: GMT+10' FAST183.LST || fail "/std after /dst did not win"
  grep -q -a 'Clocks read 1 hour later than this table all through the Fast (AEDT).' FAST183.LST ||
    fail "no daylight-saving note under /std"
  rm -f out err FAST183.LST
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
  # At the zone prompt the end of input keeps a zone from the place found or
  # from TZ, and is an abort without one.
  unfound_input="Our farm${typical_input#*,}"
  printf '%s' "${unfound_input%7$'\n'}" | "$korvex" > out 2> err
  expect_status $? 1 "at the zone prompt without TZ or a place"
  expect_last_error "Unexpected end of input; KORVEX will abort"
  rm -f out err
  printf '%s' "${unfound_input%7$'\n'}" | TZ=MST7 "$korvex" > out 2> err
  expect_status $? 0 "at the zone prompt with TZ"
  [ -s err ] && fail "errors with TZ at the end of input"
  grep -q -a 'Time Zone: MST' FAST151.LST || fail "TZ zone name not in the listing"
  rm -f out err FAST151.LST
  printf '%s' "${typical_input%7$'\n'}" | TZ=EST5 "$korvex" > out 2> err
  expect_status $? 0 "at the zone prompt with a place found"
  [ -s err ] && fail "errors with a place at the end of input"
  grep -q -a 'Time Zone: MST' FAST151.LST || fail "the place's zone name not in the listing"
  rm -f out err FAST151.LST
  # A last answer without its line end counts like any other, a CR at its end too.
  for last_end in "" $'\r'; do
    printf '%s' "${typical_input%$'\n'}$last_end" | "$korvex" > out 2> err
    expect_status $? 0 "unended last line"
    [ -s err ] && fail "errors for an unended last line: $(cat err)"
    cmp -s FAST151.LST "$typical_listing" || fail "listing from an unended last line"
    rm -f out err FAST151.LST
  done
  expect_files ""
  ;;
closed-streams)
  # A closed standard stream reads as /dev/null: no file the program opens
  # takes its place, so the listing is that of a normal run.
  printf '%s' "$typical_input" > input
  "$korvex" < input >&-
  expect_status $? 0 "standard output closed"
  cmp -s FAST151.LST "$typical_listing" || fail "listing with standard output closed"
  rm -f FAST151.LST
  "$korvex" < input >&- 2>&-
  expect_status $? 0 "standard output and error closed"
  cmp -s FAST151.LST "$typical_listing" || fail "listing with standard output and error closed"
  rm -f FAST151.LST
  "$korvex" <&- > out 2> err
  expect_status $? 1 "standard input closed"
  [ "$(cat err)" = "?KORVEX - Error: Unexpected end of input; KORVEX will abort" ] || fail "message: $(cat err)"
  rm -f out err
  expect_files "input"
  ;;
help-fails)
  # The help text is the only result of a help run: lost, it fails the run.
  "$korvex" '?' > /dev/full 2> err
  expect_status $? 1 "help to a full device"
  [ -s err ] && fail "standard error for help to a full device"
  "$korvex" '?' >&- 2> err
  expect_status $? 1 "help with standard output closed"
  [ -s err ] && fail "standard error for help with standard output closed"
  rm -f err
  expect_files ""
  ;;
signals)
  # A signal that ends the run between the temporary file's creation and its
  # rename removes that file, and the run still ends by that signal.
  export ASAN_OPTIONS=${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0  # no leak check under ptrace
  printf '%s' "$typical_input" > input
  expect_earlier_listing_alone() {  # what
    [ "$(cat FAST151.LST)" = $'an earlier listing\r' ] || fail "$1: the earlier listing was changed"
    rm -f out err
    expect_files "FAST151.LST input"
  }
  # The file size limit, with SIGXFSZ at its default action, stops the write.
  printf 'an earlier listing\r\n' > FAST151.LST
  { (ulimit -c 0 && ulimit -f 1 && exec env --default-signal=XFSZ "$korvex" < input > out 2> err); } 2> /dev/null
  expect_status $? $((128 + $(kill -l XFSZ))) "SIGXFSZ"
  expect_earlier_listing_alone SIGXFSZ
  # strace sends the signal while the complete temporary file is being
  # synced, so that it is handled just after the fsync, before the rename.
  # Shells may start a job with SIGINT ignored: env gives the default back.
  # QUIT and XCPU would dump core: no core file is made.
  for signal in TERM INT HUP PIPE QUIT XCPU ALRM USR1 USR2 VTALRM PROF \
                PWR IO STKFLT SYS TRAP ABRT RTMIN RTMIN+1 RTMAX-1 RTMAX; do
    printf 'an earlier listing\r\n' > FAST151.LST
    { (ulimit -c 0 && exec strace -o /dev/null -e trace=fsync -e inject=fsync:signal="$(kill -l "$signal")":when=1 \
        env --default-signal "$korvex" < input > out 2> err); } 2> /dev/null
    expect_status $? $((128 + $(kill -l "$signal"))) "SIG$signal"
    expect_earlier_listing_alone "SIG$signal"
  done
  # A signal ignored when the run starts stays ignored.
  (
    trap '' INT
    strace -o /dev/null -e trace=fsync -e inject=fsync:signal=SIGINT:when=1 "$korvex" < input > out 2> err
  )
  expect_status $? 0 "SIGINT ignored"
  cmp -s FAST151.LST "$typical_listing" || fail "SIGINT ignored: the listing was not written"
  rm -f out err FAST151.LST
  expect_files "input"
  ;;
durable-replace)
  # The new listing is on the disk before it replaces the old one, and the
  # rename is synced after it: fsync, rename, then fsync of the directory.
  export ASAN_OPTIONS=${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0  # no leak check under ptrace
  printf '%s' "$typical_input" > input
  strace -o trace -e trace=fsync,rename,renameat,renameat2 "$korvex" < input > out 2> err
  expect_status $? 0
  calls=$(grep -o -E '^[a-z0-9]+\(' trace | sed -E 's/^rename(at2?)?\(/rename/; s/\($//' | tr '\n' ' ')
  [ "$calls" = "fsync rename fsync " ] || fail "calls: '$calls', expected 'fsync rename fsync '"
  cmp -s FAST151.LST "$typical_listing" || fail "the listing"
  # A failed fsync of the listing is a failed write: the earlier one stays.
  printf 'an earlier listing\r\n' > FAST151.LST
  strace -o /dev/null -e trace=fsync -e inject=fsync:error=EIO:when=1 "$korvex" < input > out 2> err
  expect_status $? 1 "failed fsync of the listing"
  expect_last_error "Unable to write listing file: Input/output error"
  [ "$(cat FAST151.LST)" = $'an earlier listing\r' ] || fail "the earlier listing was changed"
  # A failed fsync of the directory comes after the rename: not reported.
  strace -o /dev/null -e trace=fsync -e inject=fsync:error=EIO:when=2 "$korvex" < input > out 2> err
  expect_status $? 0 "failed fsync of the directory"
  [ -s err ] && fail "errors after a failed fsync of the directory: $(cat err)"
  cmp -s FAST151.LST "$typical_listing" || fail "the listing after a failed fsync of the directory"
  rm -f out err trace
  expect_files "FAST151.LST input"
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
  [ "$(cat err)" = "?KORVEX - Error: Unable to open listing file: No such file or directory" ] || fail "message: $(cat err)"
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
  expect_last_error "Unable to write listing file: File too large"
  [ "$(cat FAST151.LST)" = $'an earlier listing\r' ] || fail "the earlier listing was changed"
  rm -f out err status
  expect_files "FAST151.LST"
  ;;
replace-and-permissions)
  # A new file takes the umask; a replaced one keeps its permission bits,
  # the calendar's as the listing's.
  printf '%s' "$typical_input" > input
  (umask 027 && "$korvex" < input > out 2> err)
  expect_status $? 0 "a new listing"
  [ "$(stat -c %a FAST151.LST)" = 640 ] || fail "mode $(stat -c %a FAST151.LST), expected 640 under umask 027"
  rm -f FAST151.LST
  for mode in 600 444 640 755; do
    printf 'an earlier listing\r\n' > FAST151.LST
    printf 'an earlier calendar\r\n' > FAST151.ics
    chmod "$mode" FAST151.LST FAST151.ics
    (umask 022 && "$korvex" /ics < input > out 2> err)
    expect_status $? 0 "mode $mode"
    expect_typical_listing "mode $mode"
    for file in FAST151.LST FAST151.ics; do
      [ "$(stat -c %a $file)" = "$mode" ] || fail "$file: mode $(stat -c %a $file), expected $mode kept"
    done
  done
  rm -f FAST151.ics
  # A listing its user may not write is refused before anything is made:
  # no "Writing" line, the earlier file as it was. Root may write it.
  chmod 755 "$work"
  printf 'an earlier listing\r\n' > FAST151.LST
  chmod 444 FAST151.LST
  chown nobody "$work"
  setpriv --reuid=nobody --regid=nogroup --clear-groups "$korvex" < input > out 2> err
  expect_status $? 1 "a read-only listing, not root"
  [ "$(cat err)" = "?KORVEX - Error: Unable to open listing file: Permission denied" ] || fail "messages: $(cat err)"
  grep -q 'Writing' out && fail "a Writing line for a listing that was refused"
  [ "$(cat FAST151.LST)" = $'an earlier listing\r' ] || fail "the read-only listing was changed"
  # The calendar is refused at its own turn, once the listing is in place.
  chmod 644 FAST151.LST && chown nobody FAST151.LST
  printf 'an earlier calendar\r\n' > FAST151.ics
  chmod 444 FAST151.ics
  setpriv --reuid=nobody --regid=nogroup --clear-groups "$korvex" /ics < input > out 2> err
  expect_status $? 1 "a read-only calendar, not root"
  [ "$(cat err)" = "?KORVEX - Error: Unable to write calendar file: Permission denied" ] || fail "messages: $(cat err)"
  grep -q 'Writing calendar' out && fail "a Writing line for a calendar that was refused"
  expect_typical_listing "a read-only calendar"
  expect_earlier_calendar "a read-only calendar"
  chown root "$work"
  rm -f out err input FAST151.ics
  expect_files "FAST151.LST"
  ;;
replace-owner-acl)
  # A root run that replaces another user's files keeps their owner, group
  # and access ACL, so that the user may write them again and the ACL's
  # grants stay; a file without an ACL gets none, not the folder's default.
  command -v setfacl > /dev/null || { echo "FAIL: no setfacl (the acl package)"; exit 1; }
  printf '%s' "$typical_input" > input
  for file in FAST151.LST FAST151.ics; do
    printf 'an earlier file\r\n' > $file
    chown nobody:nogroup $file
    chmod 640 $file
    setfacl -m u:daemon:rw,g:adm:r $file
    getfacl -n $file > "$file.acl"
  done
  "$korvex" /ics < input > out 2> err
  expect_status $? 0 "another user's files"
  [ -s err ] && fail "messages: $(cat err)"
  expect_typical_listing "another user's files"
  for file in FAST151.LST FAST151.ics; do
    [ "$(stat -c %U:%G $file)" = nobody:nogroup ] || fail "$file: owner $(stat -c %U:%G $file), expected nobody:nogroup"
    getfacl -n $file | cmp -s - "$file.acl" || fail "$file: the ACL was not kept: $(getfacl -n $file)"
  done
  rm -f ./*.acl
  # Its owner may replace it again.
  chmod 755 "$work"
  chown nobody "$work"
  setpriv --reuid=nobody --regid=nogroup --clear-groups "$korvex" /ics < input > out 2> err
  expect_status $? 0 "the owner's next run"
  [ -s err ] && fail "the owner's next run: $(cat err)"
  chown root "$work"
  rm -f FAST151.*
  # No ACL before, none after, in a folder whose default ACL new files get.
  mkdir folder
  setfacl -d -m u:daemon:rwx folder
  printf 'an earlier listing\r\n' > folder/FAST151.LST
  setfacl -b folder/FAST151.LST
  "$korvex" --output-dir=folder < input > out 2> err
  expect_status $? 0 "a folder with a default ACL"
  [ -z "$(getfacl -s -n folder/FAST151.LST)" ] || fail "an ACL the replaced file had not: $(getfacl -n folder/FAST151.LST)"
  # An ACL that cannot be copied ends the write; the earlier file stays.
  printf 'an earlier listing\r\n' > FAST151.LST
  setfacl -m u:daemon:rw FAST151.LST
  ASAN_OPTIONS=${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0 \
    strace -o /dev/null -e trace=fsetxattr -e inject=fsetxattr:error=EIO "$korvex" < input > out 2> err  # no leak check under ptrace
  expect_status $? 1 "an ACL that cannot be copied"
  [ "$(cat err)" = "?KORVEX - Error: Unable to keep the access list of FAST151.LST: Input/output error" ] ||
    fail "messages: $(cat err)"
  [ "$(cat FAST151.LST)" = $'an earlier listing\r' ] || fail "the earlier listing was changed"
  rm -rf out err input folder
  expect_files "FAST151.LST"
  ;;
long-lines)
  # A megabyte-long place name is cut to 79 characters; a megabyte-long reply
  # is one bad reply, and none of it is read as the next one.
  long=$(head -c 1048576 /dev/zero | tr '\0' 'K')
  # TZ=MST7 offers MST, and the typed 7 is that zone, as Kalispell's is in the typical run.
  { echo "$long"; echo "48 11 45 N"; echo "$long"; echo "114 18 47 W"; echo "1995"; echo "7"; } |
    TZ=MST7 "$korvex" > out 2> err
  expect_status $? 0
  [ "$(cat err)" = "?KORVEX - Error: Bad or missing coordinate value" ] || fail "messages: $(head -c 300 err)"
  LC_ALL=C sed "s/Kalispell, MT/$(printf 'K%.0s' {1..79})/" "$typical_listing" > expected
  cmp -s FAST151.LST expected || fail "listing with the long name"
  rm -f out err expected
  expect_files "FAST151.LST"
  ;;
concurrent-files)
  # Two runs with /ics at once: each pair of files left is one run's listing
  # and calendar, never one's listing beside the other's calendar. The first
  # run is held up, by a slow sync, between its listing's rename and its
  # calendar's; the second starts meanwhile and, unlocked, would rename both
  # of its files in that gap.
  export ASAN_OPTIONS=${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0  # no leak check under ptrace
  printf '%s' "$typical_input" > input
  sed 's/Kalispell, MT/Other place, MT/' input > other_input
  for round in 1 2 3; do
    # The syncs: the listing, the directory, the calendar (held 0.6 s), the directory.
    strace -o /dev/null -e trace=fsync -e inject=fsync:delay_exit=600000:when=3 \
      "$korvex" /ics < input > out1 2>&1 &
    sleep 0.3
    "$korvex" /ics < other_input > out2 2>&1 &
    wait
    listing=$(grep -c "Other place" FAST151.LST)
    calendar=$(grep -c "Other place" FAST151.ics)
    [ "$listing" -gt 0 ] && [ "$calendar" -eq 0 ] && fail "round $round: the other's listing beside this calendar"
    [ "$listing" -eq 0 ] && [ "$calendar" -gt 0 ] && fail "round $round: this listing beside the other's calendar"
    grep -q 'Error' out1 out2 && fail "round $round: $(cat out1 out2)"
  done
  rm -f out1 out2 input other_input
  expect_files "FAST151.LST FAST151.ics"
  ;;
full-disk)
  # A full disk: the reason is shown, nothing is left half-written.
  mkdir disk
  mount -t tmpfs -o size=16k tmpfs disk || { echo "FAIL: a small tmpfs cannot be mounted (needs root)"; exit 1; }
  trap 'umount "$work/disk" 2>/dev/null; chmod -R u+w "$work" 2>/dev/null; rm -rf "$work"' EXIT
  cd disk || exit 99
  printf 'an earlier listing\r\n' > FAST151.LST
  dd if=/dev/zero of=filler bs=4k 2> /dev/null
  printf '%s' "$typical_input" | "$korvex" > ../out 2> ../err
  expect_status $? 1 "a full disk"
  [ "$(cat ../err)" = "?KORVEX - Error: Unable to write listing file: No space left on device" ] ||
    fail "messages: $(cat ../err)"
  [ "$(cat FAST151.LST)" = $'an earlier listing\r' ] || fail "the earlier listing was changed"
  expect_files "FAST151.LST filler"
  cd "$work" && umount disk && rmdir disk
  rm -f out err
  ;;
concurrent)
  # Two runs at once for the same year each leave a whole listing.
  sed 's/Kalispell, MT/Other place, MT/' <<< "$typical_input" > other_input
  LC_ALL=C sed 's/Kalispell, MT/Other place, MT/' "$typical_listing" > other_listing
  for round in 1 2 3 4 5; do
    # The other place is found nowhere: TZ=MST7 offers MST, the zone the typed 7 then is.
    printf '%s' "$typical_input" | "$korvex" > out1 2>&1 &
    TZ=MST7 "$korvex" < other_input > out2 2>&1 &
    wait
    cmp -s FAST151.LST "$typical_listing" || cmp -s FAST151.LST other_listing || fail "round $round: a mixed listing"
  done
  rm -f out1 out2 other_input other_listing
  expect_files "FAST151.LST"
  ;;
calendar-signals)
  # A signal while the calendar's new file is synced (the third fsync: the
  # listing, its directory, then the calendar) removes that file and ends
  # the run by the signal; the listing, complete before, stays.
  export ASAN_OPTIONS=${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0  # no leak check under ptrace
  printf '%s' "$typical_input" > input
  for signal in TERM INT; do
    printf 'an earlier calendar\r\n' > FAST151.ics
    { strace -o /dev/null -e trace=fsync -e inject=fsync:signal="SIG$signal":when=3 \
        env --default-signal "$korvex" /ics < input > out 2> err; } 2> /dev/null
    expect_status $? $((128 + $(kill -l "$signal"))) "SIG$signal"
    expect_typical_listing "SIG$signal"
    expect_earlier_calendar "SIG$signal"
    grep -q 'Writing calendar to FAST151.ics\.\.\.' out || fail "SIG$signal: the calendar was not begun"
    rm -f out err FAST151.LST
    expect_files "FAST151.ics input"
  done
  ;;
calendar-write-fails)
  # A full disk while the calendar is written: its new file goes, an earlier
  # calendar stays, the listing stays, and the run fails.
  export ASAN_OPTIONS=${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0  # no leak check under ptrace
  printf '%s' "$typical_input" > input
  write_number=$(first_call_matching write '^write\([0-9]+<[^>]*/FAST151\.ics\.tmp')
  [ -n "$write_number" ] || fail "no write to the calendar's new file"
  printf 'an earlier calendar\r\n' > FAST151.ics
  strace -o /dev/null -e trace=write -e inject=write:error=ENOSPC:when="${write_number:-1}" \
    "$korvex" /ics < input > out 2> err
  expect_status $? 1 "a full disk"
  expect_last_error "Unable to write calendar file: No space left on device"
  [ "$(wc -l < err)" -eq 1 ] || fail "more than one message: $(cat err)"
  expect_typical_listing "a full disk"
  expect_earlier_calendar "a full disk"
  # A failed sync of the calendar is a failed write too.
  printf 'an earlier calendar\r\n' > FAST151.ics
  strace -o /dev/null -e trace=fsync -e inject=fsync:error=EIO:when=3 "$korvex" /ics < input > out 2> err
  expect_status $? 1 "a failed fsync of the calendar"
  expect_last_error "Unable to write calendar file: Input/output error"
  expect_earlier_calendar "a failed fsync of the calendar"
  rm -f out err
  expect_files "FAST151.LST FAST151.ics input"
  ;;
calendar-cannot-create)
  # A new file for the calendar that cannot be created: the message, no
  # "Writing calendar" line, the listing in place, status 1.
  export ASAN_OPTIONS=${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0  # no leak check under ptrace
  printf '%s' "$typical_input" > input
  open_number=$(first_call_matching openat '"FAST151\.ics\.tmp')
  [ -n "$open_number" ] || fail "no creation of the calendar's new file"
  strace -o /dev/null -e trace=openat -e inject=openat:error=EACCES:when="${open_number:-1}" \
    "$korvex" /ics < input > out 2> err
  expect_status $? 1 "creation refused"
  [ "$(cat err)" = "?KORVEX - Error: Unable to write calendar file: Permission denied" ] || fail "messages: $(cat err)"
  grep -q 'Writing sunrise/sunset times to FAST151\.LST\.\.\.' out || fail "no listing line"
  grep -q 'Writing calendar' out && fail "claimed to write a calendar it could not create"
  expect_typical_listing "creation refused"
  rm -f out err FAST151.LST
  # A directory of the calendar's name refuses the new file's rename; it
  # stays as it was.
  mkdir FAST151.ics && touch FAST151.ics/inside
  printf '%s' "$typical_input" | "$korvex" /ics > out 2> err
  expect_status $? 1 "a directory of the calendar's name"
  [ "$(cat err)" = "?KORVEX - Error: Unable to write calendar file: Is a directory" ] || fail "messages: $(cat err)"
  expect_typical_listing "a directory of the calendar's name"
  [ "$(ls -A FAST151.ics)" = inside ] || fail "the directory was changed"
  rm -f out err
  expect_files "FAST151.LST FAST151.ics input"
  # When the listing fails, no calendar is tried.
  rm -r FAST151.ics FAST151.LST
  mkdir FAST151.LST
  printf '%s' "$typical_input" | "$korvex" /ics > out 2> err
  expect_status $? 1 "a directory of the listing's name"
  [ "$(cat err)" = "?KORVEX - Error: Unable to write listing file: Is a directory" ] || fail "messages: $(cat err)"
  grep -q 'calendar' out && fail "a calendar was begun after the listing failed"
  rm -f out err
  expect_files "FAST151.LST input"
  ;;
page-fails)
  # The page comes last, through the same safe replace: a full disk, a
  # refused new file or a directory of its name leaves an earlier page as it
  # was, the listing and the calendar complete, one message and status 1.
  export ASAN_OPTIONS=${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0  # no leak check under ptrace
  printf '%s' "$typical_input" > input
  "$korvex" /ics /html < input > out 2> err
  expect_status $? 0 "a page with a calendar"
  [ "$(grep -c '^Writing' out)" -eq 3 ] && [ "$(grep '^Writing' out | tail -n 1)" = "Writing page to FAST151.html..." ] ||
    fail "not the listing, the calendar, then the page: $(grep '^Writing' out)"
  [ -s err ] && fail "messages: $(cat err)"
  rm -f out err FAST151.*
  expect_page_kept() {  # what reason
    expect_last_error "Unable to write page file: $2"
    [ "$(wc -l < err)" -eq 1 ] || fail "$1: more than one message: $(cat err)"
    expect_typical_listing "$1"
    [ "$(cat FAST151.html)" = 'an earlier page' ] || fail "$1: the earlier page was changed"
    [ -s FAST151.ics ] || fail "$1: no calendar"
    rm -f out err FAST151.LST FAST151.ics
    expect_files "FAST151.html input"
  }
  strace -y -o calls -e trace=write,openat "$korvex" /ics /html < input > /dev/null 2>&1
  write_number=$(grep -E '^write\(' calls | grep -n -E '^write\([0-9]+<[^>]*/FAST151\.html\.tmp' | head -n 1 | cut -d: -f1)
  open_number=$(grep -E '^openat\(' calls | grep -n -E '"FAST151\.html\.tmp' | head -n 1 | cut -d: -f1)
  rm -f calls FAST151.*
  [ -n "$write_number" ] || fail "no write to the page's new file"
  [ -n "$open_number" ] || fail "no creation of the page's new file"
  printf 'an earlier page' > FAST151.html
  strace -o /dev/null -e trace=write -e inject=write:error=ENOSPC:when="${write_number:-1}" \
    "$korvex" /ics /html < input > out 2> err
  expect_status $? 1 "a full disk"
  grep -q 'Writing page to FAST151\.html\.\.\.' out || fail "a full disk: the page was not begun"
  expect_page_kept "a full disk" "No space left on device"
  strace -o /dev/null -e trace=openat -e inject=openat:error=EACCES:when="${open_number:-1}" \
    "$korvex" /ics /html < input > out 2> err
  expect_status $? 1 "creation refused"
  grep -q 'Writing page' out && fail "claimed to write a page it could not create"
  expect_page_kept "creation refused" "Permission denied"
  # A directory of the page's name refuses the new file's rename.
  rm FAST151.html
  mkdir FAST151.html
  "$korvex" /html < input > out 2> err
  expect_status $? 1 "a directory of the page's name"
  [ "$(cat err)" = "?KORVEX - Error: Unable to write page file: Is a directory" ] || fail "messages: $(cat err)"
  expect_typical_listing "a directory of the page's name"
  rm -f out err FAST151.LST
  rmdir FAST151.html
  # When the calendar fails, no page is tried.
  mkdir FAST151.ics
  "$korvex" /ics /html < input > out 2> err
  expect_status $? 1 "a directory of the calendar's name"
  [ "$(cat err)" = "?KORVEX - Error: Unable to write calendar file: Is a directory" ] || fail "messages: $(cat err)"
  grep -q 'page' out && fail "a page was begun after the calendar failed"
  rm -f out err
  expect_files "FAST151.LST FAST151.ics input"
  ;;
*)
  echo "unknown case $case_name"
  exit 2
  ;;
esac
exit $failed
