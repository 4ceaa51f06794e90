#!/usr/bin/env bash
# Clock times or standard time, for each way of giving New York's zone and
# each order of /std and /dst: the listing's zone, its row for March 14 (the
# day the clocks go forward in 2027) and what the screen says after the
# listing is written. The expected texts are those of the expected runs
# clock-default, clock-std and clock-dst-no-clock.
# Usage: clock_times.sh KORVEX
set -u
korvex=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work" || exit 99

failed=0
fail() { echo "FAIL: $*"; failed=1; }

# What a run shows: the header's zone | the row for March 14 | the screen's last line.
clock_times='EST/EDT|13   Sun  14        7:10AM     7:02PM|  Times are clock times, 1 hour later than EST from Sunday, March 14 (EDT).'
standard_time='EST|13   Sun  14        6:10AM     6:02PM|  Clocks read 1 hour later than this table from Sunday, March 14 (EDT).'
need_name='  Clock times need a zone name, such as America/New_York; these times are standard time.'
gmt4='GMT-4|13   Sun  14        7:10AM     7:02PM|'
gmt5='GMT-5|13   Sun  14        6:10AM     6:02PM|'

# The switches, and what they ask for: clock times unasked, asked (by /dst), or standard time.
switch_sets=('|default' '/std|standard' '/dst|asked' '/std /dst|asked' '/dst /std|standard' '-std -dst|asked')

# Each zone's source: a name, TZ (or -), the answers, then what clock times,
# asked or not, and standard time show. A zone without a clock shows the
# same either way, and "need a name" only when /dst asked for clock times.
by_name=$'New York\n\n\n2027\n\n'
typed_at=$'Our house\n40 42 51 N\n74 0 21 W\n2027\n'
sources=(
  "New York by name|-|$by_name|$clock_times|$clock_times|$standard_time"
  "TZ=America/New_York|America/New_York|$typed_at"$'\n'"|$clock_times|$clock_times|$standard_time"
  "TZ=EST5EDT|EST5EDT|$typed_at"$'\n'"|$clock_times|$clock_times|$standard_time"
  "5 typed after New York|-|"$'New York\n\n\n2027\n5\n'"|$clock_times|$clock_times|$standard_time"
  "4 typed after New York|-|"$'New York\n\n\n2027\n4\n'"|$gmt4|$gmt4$need_name|$gmt4"
  "5 typed, no place|-|$typed_at"$'5\n'"|$gmt5|$gmt5$need_name|$gmt5"
)

for source in "${sources[@]}"; do
  IFS='|' read -r -d '' what tz answers default_zone default_row default_line \
    asked_zone asked_row asked_line standard_zone standard_row standard_line <<< "$source"
  standard_line=${standard_line%$'\n'}
  for set in "${switch_sets[@]}"; do
    switches=${set%|*}
    case ${set#*|} in
      default) zone=$default_zone row=$default_row line=$default_line ;;
      asked) zone=$asked_zone row=$asked_row line=$asked_line ;;
      standard) zone=$standard_zone row=$standard_row line=$standard_line ;;
    esac
    where="$what, switches '$switches'"
    environment=(LC_ALL=C)
    [ "$tz" != - ] && environment+=(TZ="$tz")
    # shellcheck disable=SC2086  # the switches split on purpose
    printf '%s' "$answers" | env -i "${environment[@]}" "$korvex" $switches > out 2> err
    [ $? -eq 0 ] || fail "$where: exit status"
    [ -s err ] && fail "$where: $(cat err)"
    LC_ALL=C grep -q -a -x -F "  Time Zone: $zone"$'\r' FAST183.LST || fail "$where: not '$zone' in the header"
    LC_ALL=C grep -q -a -F "$row"$'\r' FAST183.LST || fail "$where: March 14 is not '$row'"
    after=$(LC_ALL=C sed -n '/^Writing sunrise\/sunset times to FAST183.LST\.\.\.$/,$p' out | tail -n +2)
    [ "$after" = "$line" ] || fail "$where: the screen ends '$after', expected '$line'"
    rm -f out err FAST183.LST
  done
done
exit $failed
