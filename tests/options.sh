#!/usr/bin/env bash
# End-to-end runs of korvex with its answers as options, year ranges and the
# output directory, each in an empty directory. Usage: options.sh KORVEX FIXTURES CASE
set -u
. "$(dirname "$0")/e2e_work.sh"

case $case_name in
closed-input)
  # With standard input closed nothing can be read: every answer comes from
  # an option or a default.
  "$korvex" --place=Haifa --year=2027 <&- > out 2> err
  expect_status $? 0 "--place=Haifa --year=2027"
  cmp -s FAST183.LST "$fixtures/options-haifa/FAST183.LST" || fail "Haifa's listing"
  [ -s err ] && fail "errors: $(cat err)"
  rm -f out err FAST183.LST
  # A place not found, with its coordinates and zone: the typical listing.
  "$korvex" --place "Kalispell, MT" --lat="48 11 45 N" --longitude "114 18 47 W" --zone=7 --year 1995 \
    <&- > out 2> err
  expect_status $? 0 "every answer given"
  cmp -s FAST151.LST "$typical_listing" || fail "the typical listing from options"
  rm -f out err FAST151.LST
  "$korvex" --place="Our farm" --latitude="48 11 45 N" --longitude="114 18 47 W" --zone=7 --year=1995 \
    <&- > out 2> err
  expect_status $? 0 "a place not found"
  grep -q -a '   Location: Our farm' FAST151.LST || fail "the place not found is not the listing's"
  grep -q 'Location: \|Latitude: \|Year: ' out && fail "a prompt was written"
  rm -f out err FAST151.LST
  # A question without a default and without its option is asked, and the end of input stops there.
  "$korvex" --place="Our farm" --year=1995 <&- > out 2> err
  expect_status $? 1 "a question still asked"
  [ "$(cat err)" = "?KORVEX - Error: Unexpected end of input; KORVEX will abort" ] || fail "message: $(cat err)"
  rm -f out err
  # The place asked and the input ended there: the end of input, even when
  # every later answer is given, and no listing of a place never named.
  for input in "<&-" "< /dev/null"; do
    eval '"$korvex" --latitude="48 11 45 N" --longitude="114 18 47 W" --zone=7 --year=1995 --ics' "$input" \
      '> out 2> err'
    expect_status $? 1 "the input ended at the place ($input)"
    [ "$(cat err)" = "?KORVEX - Error: Unexpected end of input; KORVEX will abort" ] || fail "message: $(cat err)"
    rm -f out err
  done
  # A refused value: its messages, status 2, no file, and no second try.
  printf '32 49 6 N\n' | "$korvex" --place=Haifa --latitude="32 49 6" --year=2027 > out 2> err
  expect_status $? 2 "refused latitude"
  [ "$(cat err)" = "?KORVEX - Error: Bad or missing coordinate value (--latitude)" ] || fail "message: $(cat err)"
  rm -f out err
  expect_files ""
  ;;
quiet)
  # Nothing on the screen but the prompts still asked.
  "$korvex" -q --place=Haifa --year=2027 --ics --csv --json < /dev/null > out 2> err
  expect_status $? 0 "quiet"
  [ -s out ] && fail "quiet run wrote: $(cat out)"
  [ -s err ] && fail "errors: $(cat err)"
  expect_files "FAST183.LST FAST183.csv FAST183.ics FAST183.json err out"
  rm -f ./*
  printf 'Our farm\n48 11 45 N\n114 18 47 W\n1995\n7\n' | "$korvex" --quiet > out 2> err
  expect_status $? 0 "quiet, every question asked"
  [ "$(cat out)" = $'\nLocation: \nLatitude: \nLongitude: \nYear: \nTime Zone: ' ] || fail "quiet prompts: $(cat -A out)"
  rm -f ./*
  ;;
year-range)
  # A range at the prompt: one listing a year, the screen's lines in year order.
  printf 'Kalispell, MT\n48 11 45 N\n114 18 47 W\n1995 - 1997\n7\n' | "$korvex" > out 2> err
  expect_status $? 0 "range at the prompt"
  expect_files "FAST151.LST FAST152.LST FAST153.LST err out"
  cmp -s FAST151.LST "$typical_listing" || fail "the range's first year is not the typical listing"
  grep -q -a 'Fast -- 153BE (1997)' FAST153.LST || fail "the last year's title"
  [ "$(grep -c 'Working' out)" = 1 ] || fail "Working... more than once"
  [ "$(grep 'Writing' out | tr '\n' ' ')" = "Writing sunrise/sunset times to FAST151.LST... Writing sunrise/sunset \
times to FAST152.LST... Writing sunrise/sunset times to FAST153.LST... " ] || fail "the Writing lines: $(cat out)"
  rm -f ./*
  # In Bahá'í years, with every file of each year.
  SOURCE_DATE_EPOCH=1798761600 "$korvex" --place=Haifa --year=183-184 --ics --csv --json < /dev/null > out 2> err
  expect_status $? 0 "range in --year"
  expect_files "FAST183.LST FAST183.csv FAST183.ics FAST183.json FAST184.LST FAST184.csv FAST184.ics FAST184.json err out"
  grep -q 'DTSTART:20280301T' FAST184.ics || fail "the second year's calendar is not 2028's"
  rm -f ./*
  # A zone from a zone name gets each year's standard time: Casablanca's moved in 2018.
  "$korvex" --place=Casablanca --year=2017-2019 --std < /dev/null > out 2> err
  expect_status $? 0 "Casablanca"
  grep -q -a $'Time Zone: GMT\r' FAST173.LST || fail "2017's zone: $(grep -a 'Time Zone' FAST173.LST)"
  grep -q -a $'Time Zone: GMT+1\r' FAST175.LST || fail "2019's zone: $(grep -a 'Time Zone' FAST175.LST)"
  rm -f ./*
  # Refused ranges, with their messages, in the order of the checks.
  printf '1979-2030\n2027-2081\n2027-186\n2030-2027\n2027-2028\n' > answers
  "$korvex" --place="Kalispell, MT" --zone=7 < answers > out 2> err
  expect_status $? 0 "refused ranges at the prompt"
  [ "$(cat err)" = "?KORVEX - Error: The year cannot be earlier than 136BE (1980)
?KORVEX - Error: The year cannot be later than 236BE (2080)
?KORVEX - Error: Bad value for year
?KORVEX - Error: Bad value for year" ] || fail "refusals: $(cat err)"
  expect_files "FAST183.LST FAST184.LST answers err out"
  rm -f ./*
  "$korvex" --place=Haifa --year="2027 - 2081" < /dev/null > out 2> err
  expect_status $? 2 "refused range in --year"
  [ "$(cat err)" = "?KORVEX - Error: The year cannot be later than 236BE (2080) (--year)" ] || fail "$(cat err)"
  rm -f ./*
  # A year that cannot be written stops the run there; the years before stay.
  mkdir FAST184.LST
  "$korvex" --place=Haifa --year=2027-2029 < /dev/null > out 2> err
  expect_status $? 1 "second year unwritable"
  [ "$(tail -n 1 err)" = "?KORVEX - Error: Unable to write listing file: Is a directory" ] || fail "message: $(cat err)"
  expect_files "FAST183.LST FAST184.LST err out"
  rm -rf ./*
  ;;
output-dir)
  mkdir tables
  "$korvex" --place=Haifa --year=2027 --output-dir=tables --csv < /dev/null > out 2> err
  expect_status $? 0 "--output-dir"
  grep -q '^Writing sunrise/sunset times to tables/FAST183.LST...$' out || fail "the screen: $(cat out)"
  grep -q '^Writing table to tables/FAST183.csv...$' out || fail "the screen: $(cat out)"
  cmp -s tables/FAST183.LST "$fixtures/options-haifa/FAST183.LST" || fail "the listing in the folder"
  [ "$(ls -A tables | tr '\n' ' ')" = "FAST183.LST FAST183.csv " ] || fail "the folder holds $(ls -A tables)"
  rm -f tables/* out err
  "$korvex" --place=Haifa --year=2027 --output-dir "$work/tables/" < /dev/null > out 2> err
  grep -q "^Writing sunrise/sunset times to $work/tables/FAST183.LST...\$" out || fail "one slash: $(cat out)"
  rm -rf tables out err
  # Control characters of the folder's name are shown as '?'.
  mkdir $'tab\tfolder'
  "$korvex" --place=Haifa --year=2027 --output-dir=$'tab\tfolder' < /dev/null > out 2> err
  expect_status $? 0 "a folder with a tab in its name"
  grep -q '^Writing sunrise/sunset times to tab?folder/FAST183.LST...$' out || fail "the screen: $(cat out)"
  rm -rf $'tab\tfolder' out err
  # A folder the run cannot write in is refused once the command line is
  # read, before the banner or any question, even with every answer typed.
  refused_folder() {  # what folder reason [setpriv...]
    local what=$1 folder=$2 reason=$3
    shift 3
    printf 'Haifa\n\n\n2027\n\n' | "$@" "$korvex" --output-dir="$folder" > out 2> err
    expect_status $? 2 "$what"
    [ -s out ] && fail "$what: the screen: $(cat out)"
    [ "$(cat err)" = "?KORVEX - Error: Unable to use the output folder $(printf '%s' "$folder" | tr '\001-\037' '?'): $reason" ] ||
      fail "$what: message: $(cat err)"
    rm -f out err
  }
  refused_folder "a missing folder" missing "No such file or directory"
  refused_folder "a missing folder, a control character in its name" $'miss\001ing' "No such file or directory"
  touch plain
  refused_folder "a file" plain "Not a directory"
  mkdir locked
  chmod 755 locked "$work"
  refused_folder "a folder of root's, not root" locked "Permission denied" setpriv --reuid=nobody --regid=nogroup --clear-groups
  rm -r plain locked
  expect_files ""
  ;;
line-ends)
  # A line feed or a carriage return in an option's value would cut it short
  # where it is read as a reply: refused before any other check of it.
  while IFS='|' read -r option value; do
    value=$(printf '%bx' "$value")  # the x keeps a line end at the end
    value=${value%x}
    "$korvex" "--$option=$value" < /dev/null > out 2> err
    expect_status $? 2 "--$option"
    [ "$(cat err)" = "?KORVEX - Error: Line end in the value of --$option" ] || fail "--$option: message: $(cat err)"
    [ -s out ] && fail "--$option: the screen: $(cat out)"
    rm -f out err
    expect_files ""
  done <<'EOF_VALUES'
place|Haifa\nLondon
year|2027\n2030
latitude|\n10 0 0 N
longitude|34 59 19 E\r
zone|2\r\n
remind|10\n
output-dir|.\n
EOF_VALUES
  # As the next argument too, and under a shortened name.
  "$korvex" --pl $'Haifa\r' < /dev/null > out 2> err
  expect_status $? 2 "--pl"
  [ "$(cat err)" = "?KORVEX - Error: Line end in the value of --place" ] || fail "--pl: message: $(cat err)"
  rm -f out err
  expect_files ""
  ;;
files-fail)
  # The CSV and the JSON file come after the listing and the calendar; one
  # that cannot be written stops the run, and the files before it stay.
  mkdir FAST183.csv
  "$korvex" --place=Haifa --year=2027 --csv --json < /dev/null > out 2> err
  expect_status $? 1 "the CSV file cannot be written"
  [ "$(cat err)" = "?KORVEX - Error: Unable to write table file: Is a directory" ] || fail "message: $(cat err)"
  grep -q 'Writing data' out && fail "the JSON file was written after a failed CSV file"
  expect_files "FAST183.LST FAST183.csv err out"
  rm -rf ./*
  mkdir FAST183.json
  "$korvex" --place=Haifa --year=2027 --csv --json < /dev/null > out 2> err
  expect_status $? 1 "the JSON file cannot be written"
  [ "$(cat err)" = "?KORVEX - Error: Unable to write data file: Is a directory" ] || fail "message: $(cat err)"
  expect_files "FAST183.LST FAST183.csv FAST183.json err out"
  [ -d FAST183.json ] || fail "the directory in the JSON file's place was replaced"
  rm -rf ./*
  ;;
*)
  echo "unknown case $case_name"; exit 2 ;;
esac
exit $failed
