#!/usr/bin/env bash
# Regenerates the committed places tables (the places, and their names in
# every language with the codes of iso-codes) and the decomposition table,
# with the composition data beside it, into a temporary directory and fails
# if any differs from the committed file.
# Needs libgeonames-dev (and so pkg-config), iso-codes, nlohmann-json3-dev,
# a C.UTF-8 locale (the C library has it) and unicode-data. Usage:
# tools/places/check.sh [SOURCE_DIR]
set -euo pipefail
top=$(cd "${1:-$(dirname "$0")/../..}" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# shellcheck disable=SC2046  # pkg-config's flags are words
c++ -std=c++17 -O1 -Wall -Wextra -Werror "$top/tools/places/make_table.cpp" \
    $(pkg-config --cflags --libs geonames) -o "$work/make_table"
# The English names are read before the tool sets a locale; it then sets
# LC_ALL=C.UTF-8 and LANGUAGE for each catalogue itself.
env -u LANGUAGE LC_ALL=C "$work/make_table" "$work/place_table.cpp" "$work/place_names.cpp"
/usr/bin/python3 "$top/tools/places/make_decompositions.py" /usr/share/unicode/UnicodeData.txt \
    /usr/share/unicode/CompositionExclusions.txt \
    > "$work/decompositions.cpp"

failed=0
for file in place_table.cpp place_names.cpp decompositions.cpp; do
  if cmp -s "$work/$file" "$top/places/$file"; then
    echo "places/$file: as generated"
  else
    echo "FAIL: places/$file differs from what tools/places generates now:"
    diff "$top/places/$file" "$work/$file" | head -20 || true
    failed=1
  fi
done
exit $failed
