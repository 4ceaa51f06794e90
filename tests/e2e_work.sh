# Sourced by the end-to-end scripts that run korvex in an empty directory:
# sets korvex, fixtures and case_name from the script's arguments
# (KORVEX FIXTURES CASE), moves into a new directory that is removed at the
# end, leaves only LC_ALL=C and no TZ nor language, and defines the checks they share.
korvex=$1
fixtures=$2
case_name=$3
work=$(mktemp -d)
trap 'chmod -R u+w "$work" 2>/dev/null; rm -rf "$work"' EXIT
cd "$work" || exit 99
unset TZ LANGUAGE LC_MESSAGES LANG
export LC_ALL=C  # the screen follows the locale and its language; these runs compare its bytes

failed=0
fail() { echo "FAIL: $*"; failed=1; }
expect_status() { [ "$1" = "$2" ] || fail "exit status $1, expected $2${3:+ ($3)}"; }
expect_files() {  # the names left in the directory, space separated
  local left
  left=$(ls -A | tr '\n' ' ' | sed 's/ $//')
  [ "$left" = "$1" ] || fail "files left: '$left', expected '$1'"
}
typical_listing=$fixtures/typical/FAST151.LST
