#!/usr/bin/env bash
# The README's picture of the page: korvex /html for Haifa's Fast of 2027
# (the place found by name, its defaults taken), shown by headless chromium
# through browser.sh. The page's browser test runs this same script and keeps
# its picture as an artifact.
# Usage: screenshot.sh KORVEX OUT.png     (the README's: doc/page.png)
set -u
korvex=$(cd "$(dirname "$1")" && pwd)/$(basename "$1")
out=$2
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
(cd "$work" && printf 'Haifa\n\n\n2027\n\n' | env -i LC_ALL=C "$korvex" /html > /dev/null) ||
  { echo "screenshot.sh: korvex failed" >&2; exit 1; }
bash "$here/browser.sh" screenshot "$work/FAST183.html" "$work/page.png" 860,1100 || exit $?
mv "$work/page.png" "$out"
