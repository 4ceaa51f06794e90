#!/usr/bin/env bash
# Regenerates the committed places table and the decomposition table into a
# temporary directory and fails if either differs from the committed file.
# Needs libgeonames-dev (and so pkg-config) and unicode-data. Usage:
# tools/places/check.sh [SOURCE_DIR]
set -euo pipefail
top=$(cd "${1:-$(dirname "$0")/../..}" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# shellcheck disable=SC2046  # pkg-config's flags are words
c++ -std=c++17 -O1 -Wall -Wextra -Werror "$top/tools/places/make_table.cpp" \
    $(pkg-config --cflags --libs geonames) -o "$work/make_table"
# No locale: the library's names are its English ones.
env -u LANGUAGE LC_ALL=C "$work/make_table" > "$work/place_table.cpp"
/usr/bin/python3 "$top/tools/places/make_decompositions.py" /usr/share/unicode/UnicodeData.txt \
    > "$work/decompositions.cpp"

failed=0
for file in place_table.cpp decompositions.cpp; do
  if cmp -s "$work/$file" "$top/places/$file"; then
    echo "places/$file: as generated"
  else
    echo "FAIL: places/$file differs from what tools/places generates now:"
    diff "$top/places/$file" "$work/$file" | head -20 || true
    failed=1
  fi
done
exit $failed
