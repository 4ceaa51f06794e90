#!/usr/bin/env bash
# Installs into a temporary prefix and runs the installed program once.
# Usage: install.sh CMAKE BUILD_DIR FIXTURES
set -u
cmake=$1
build=$2
fixtures=$3
prefix=$(mktemp -d)
work=$(mktemp -d)
trap 'rm -rf "$prefix" "$work"' EXIT
failed=0
fail() { echo "FAIL: $*"; failed=1; }

"$cmake" --install "$build" --prefix "$prefix" > /dev/null || { echo "FAIL: install"; exit 1; }
for file in bin/korvex share/man/man1/korvex.1 share/doc/korvex/KORVEX.TXT; do
  [ -f "$prefix/$file" ] || fail "not installed: $file"
done
[ -x "$prefix/bin/korvex" ] || fail "bin/korvex is not executable"
(cd "$work" && env -u TZ LC_ALL=C "$prefix/bin/korvex" < "$fixtures/typical/stdin" > out 2> err) || fail "the installed program failed"
cmp -s "$work/FAST151.LST" "$fixtures/typical/FAST151.LST" || fail "the installed program's listing differs"
cmp -s "$work/out" "$fixtures/typical/stdout" || fail "the installed program's output differs"
exit $failed
