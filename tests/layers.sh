#!/usr/bin/env bash
# Every include of the project's own headers must follow the layers, as
# CMake links them: LAYERS holds a line a folder, the folder and then every
# folder it may include (tests/CMakeLists.txt derives it from the link
# lines). A folder of the program's code with no library of its own fails,
# so that a new folder is checked from its first file. Tests, benchmarks and
# test helpers may reach further and are not checked.
# Usage: layers.sh SOURCE_DIR LAYERS
set -u
cd "$1" || exit 2
layers=$2
[ -s "$layers" ] || { echo "FAIL: no layers in $layers"; exit 1; }
declare -A allowed
while read -r folder uses; do
  allowed[$folder]="$folder $uses"
done < "$layers"
[ -n "${allowed[core]-}" ] || { echo "FAIL: $layers has no core"; exit 1; }
failed=0
checked=0
for dir in */; do
  folder=${dir%/}
  case $folder in tests | tools) continue ;; esac
  [ -e "$folder/CMakeCache.txt" ] && continue  # a build folder
  if [ -z "${allowed[$folder]-}" ]; then
    for file in "$folder"/*.h "$folder"/*.cpp; do
      if [ -e "$file" ]; then
        echo "FAIL: $folder holds the program's code but no library of its own"
        failed=1
        break
      fi
    done
    continue
  fi
  for file in "$folder"/*.h "$folder"/*.cpp; do
    [ -e "$file" ] || continue
    case $(basename "$file") in *_test.cpp | *_bench.cpp | test_*.h) continue ;; esac
    checked=$((checked + 1))
    while IFS= read -r included; do
      target=${included%%/*}
      if [ "$target" = "$included" ]; then
        echo "FAIL: $file includes \"$included\" without its folder"
        failed=1
      elif ! grep -qw -- "$target" <<< "${allowed[$folder]}"; then
        echo "FAIL: $file includes \"$included\": $folder may not use $target"
        failed=1
      fi
    done < <(sed -n 's/^[[:space:]]*#[[:space:]]*include[[:space:]]*"\([^"]*\)".*/\1/p' "$file")
  done
done
[ "$checked" -ge 10 ] || { echo "FAIL: only $checked files found"; failed=1; }
exit $failed
