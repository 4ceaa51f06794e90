#!/usr/bin/env bash
# Runs korvex as a user would, in an empty directory, with the arguments, TZ,
# locale, SOURCE_DATE_EPOCH and standard input of one expected run, and
# nothing else in its environment, and compares every byte it leaves:
# standard output, standard error, exit status, the listing and the calendar
# file (or their absence).
# Usage: run_fixture.sh KORVEX FIXTURE_DIR
set -u
korvex=$1
fixture=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

args=()
if [ -s "$fixture/args" ]; then
  mapfile -t args < "$fixture/args"
fi
(
  cd "$work" || exit 99
  environment=(LC_ALL="$(cat "$fixture/locale" 2>/dev/null || echo C)")
  if [ -f "$fixture/tz" ]; then environment+=(TZ="$(cat "$fixture/tz")"); fi
  if [ -f "$fixture/epoch" ]; then environment+=(SOURCE_DATE_EPOCH="$(cat "$fixture/epoch")"); fi
  env -i "${environment[@]}" "$korvex" "${args[@]}" < "$fixture/stdin" > "$work/.stdout" 2> "$work/.stderr"
  echo $? > "$work/.status"
)

failed=0
check() {  # expected actual what
  if ! cmp -s "$1" "$2"; then
    echo "FAIL: $3 differs from $1"
    diff <(od -c "$1") <(od -c "$2") | head -20
    failed=1
  fi
}
check "$fixture/stdout" "$work/.stdout" "standard output"
check "$fixture/stderr" "$work/.stderr" "standard error"
check "$fixture/status" "$work/.status" "exit status"

# The files the run leaves: those named in the fixture's "files" when it has
# one, else the listing and calendar files it holds. Every named file that
# the fixture holds is compared byte for byte; a page is only named (it has
# tests of its own).
if [ -f "$fixture/files" ]; then
  expected_files=$(sort "$fixture/files")
else
  expected_files=$(cd "$fixture" && ls -1 | grep -E '^FAST[0-9]{3}\.(LST|ics)$' || true)
fi
actual_files=$(cd "$work" && ls -1 | sort)
if [ "$expected_files" != "$actual_files" ]; then
  echo "FAIL: files left: '$actual_files', expected: '$expected_files'"
  failed=1
fi
for f in $expected_files; do
  [ -f "$fixture/$f" ] && [ -f "$work/$f" ] && check "$fixture/$f" "$work/$f" "file $f"
done
exit $failed
