#!/usr/bin/env bash
# Every include of the project's own headers must follow the layers:
# app may use dialogue, solar, formats, shown, clock, zone, encoding, core
# and words; dialogue places, zone, encoding and core; places
# encoding and core; formats shown, clock, zone, encoding, core and words;
# shown clock, zone, core and words; solar and clock only core; zone core
# and words; core, encoding and words nothing but themselves. Tests,
# benchmarks and test helpers may reach further and are not checked.
# Usage: layers.sh SOURCE_DIR
set -u
cd "$1" || exit 2
allowed() {  # folder -> the folders it may include
  case $1 in
    app) echo "app dialogue solar formats shown clock zone encoding core words" ;;
    dialogue) echo "dialogue places zone encoding core" ;;
    places) echo "places encoding core" ;;
    encoding) echo "encoding" ;;
    solar) echo "solar core" ;;
    formats) echo "formats shown clock zone encoding core words" ;;
    shown) echo "shown clock zone core words" ;;
    clock) echo "clock core" ;;
    zone) echo "zone core words" ;;
    core) echo "core" ;;
    words) echo "words" ;;
  esac
}
failed=0
checked=0
for folder in app clock core dialogue encoding formats places shown solar words zone; do
  for file in "$folder"/*.h "$folder"/*.cpp; do
    [ -e "$file" ] || continue
    case $(basename "$file") in *_test.cpp | *_bench.cpp | test_*.h) continue ;; esac
    checked=$((checked + 1))
    while IFS= read -r included; do
      target=${included%%/*}
      if [ "$target" = "$included" ]; then
        echo "FAIL: $file includes \"$included\" without its folder"
        failed=1
      elif ! grep -qw "$target" <<< "$(allowed "$folder")"; then
        echo "FAIL: $file includes \"$included\": $folder may not use $target"
        failed=1
      fi
    done < <(sed -n 's/^[[:space:]]*#[[:space:]]*include[[:space:]]*"\([^"]*\)".*/\1/p' "$file")
  done
done
[ "$checked" -ge 10 ] || { echo "FAIL: only $checked files found"; failed=1; }
exit $failed
