#!/usr/bin/env bash
# Checks that po/korvex.pot is the template the program's words give now
# (tools/po/extract.sh run again, compared byte for byte), checks the
# catalogues of po/ and regenerates the program's compiled ones
# (words/catalogue_LL.cpp) into a temporary directory, failing if any
# differs from the committed file. Each po/LL.po must pass msgfmt --check,
# be wholly translated (no fuzzy and no untranslated message) and hold
# every message of po/korvex.pot.
# Needs GNU gettext (xgettext, msgfmt, msgcmp) and python3. Usage:
# tools/po/check.sh [SOURCE_DIR]
set -euo pipefail
top=$(cd "${1:-$(dirname "$0")/../..}" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

failed=0
bash "$top/tools/po/extract.sh" "$top" "$work/korvex.pot" || exit 1
if cmp -s "$work/korvex.pot" "$top/po/korvex.pot"; then
  echo "po/korvex.pot: as extracted from words/"
else
  echo "FAIL: po/korvex.pot is not what tools/po/extract.sh extracts from words/ now:"
  diff "$top/po/korvex.pot" "$work/korvex.pot" | head -20 || true
  failed=1
fi
msgfmt --check -o /dev/null "$top/po/korvex.pot" 2> "$work/template.log" || {
  echo "FAIL: po/korvex.pot: msgfmt --check refuses it:"
  cat "$work/template.log"
  failed=1
}
for po in "$top"/po/*.po; do
  name=po/$(basename "$po")
  if ! statistics=$(LC_ALL=C msgfmt --check --statistics -o /dev/null "$po" 2>&1); then
    echo "FAIL: $name: msgfmt --check refuses it:"
    echo "$statistics"
    failed=1
  elif grep -q 'fuzzy\|untranslated' <<< "$statistics"; then
    echo "FAIL: $name is not wholly translated: $statistics"
    failed=1
  elif ! msgcmp "$po" "$top/po/korvex.pot" 2> "$work/msgcmp.log"; then
    echo "FAIL: $name lacks messages of po/korvex.pot:"
    head -20 "$work/msgcmp.log"
    failed=1
  else
    echo "$name: $statistics"
  fi
done

mkdir "$work/words"
/usr/bin/python3 "$top/tools/po/make_catalogues.py" "$top/po" "$work/words" || {
  echo "FAIL: tools/po/make_catalogues.py cannot compile the catalogues"
  exit 1
}
for file in "$work"/words/catalogue_*.cpp "$top"/words/catalogue_*.cpp; do
  name=$(basename "$file")
  [ -e "$work/words/$name" ] || { echo "FAIL: words/$name has no catalogue in po/"; failed=1; continue; }
  [ -e "$top/words/$name" ] || { echo "FAIL: words/$name is not committed"; failed=1; continue; }
  [ "$file" = "$work/words/$name" ] || continue
  if cmp -s "$file" "$top/words/$name"; then
    echo "words/$name: as generated"
  else
    echo "FAIL: words/$name differs from what tools/po generates now:"
    diff "$top/words/$name" "$file" | head -20 || true
    failed=1
  fi
done
exit $failed
