#!/usr/bin/env bash
# Checks the user guide, the man page and the README's commands.
# Usage: docs.sh SOURCE_DIR CASE
set -u
top=$1
failed=0
fail() { echo "FAIL: $*"; failed=1; }

case $2 in
guide)
  guide=$top/doc/KORVEX.TXT
  [ -s "$guide" ] || { echo "FAIL: no $guide"; exit 1; }
  # UTF-8, well formed, with no control bytes but CR and LF; the accented
  # letters of the names as they are written.
  iconv -f UTF-8 -t UTF-8 "$guide" > /dev/null 2>&1 || fail "not well-formed UTF-8"
  controls=$(LC_ALL=C tr -d '\040-\377\r\n' < "$guide" | wc -c)
  [ "$controls" -eq 0 ] || fail "$controls control bytes"
  grep -q "Bahá'í" "$guide" || fail "Bahá'í is not written in UTF-8"
  # CR LF line ends, every one, and the last line ended.
  bare_lf=$(LC_ALL=C grep -c -v $'\r$' "$guide")
  [ "$bare_lf" -eq 0 ] || fail "$bare_lf lines end without CR"
  [ "$(tail -c 2 "$guide" | od -An -tx1 | tr -d ' ')" = 0d0a ] || fail "the last line has no CR LF"
  cr_inside=$(LC_ALL=C sed 's/\r$//' "$guide" | LC_ALL=C grep -c $'\r')
  [ "$cr_inside" -eq 0 ] || fail "$cr_inside lines hold a CR before their end"
  # awk counts bytes: a line of at most 78 bytes is at most 78 characters.
  long=$(LC_ALL=C sed 's/\r$//' "$guide" | LC_ALL=C awk 'length($0) > 78' | head -n 3)
  [ -z "$long" ] || fail "lines longer than 78 characters: $long"
  # Every message the program can print is explained, taken from the code
  # so that a new message without its explanation fails here: the program's
  # words of one line (its messages and progress lines; the help's
  # paragraphs and option lines are the help itself), each up to its first
  # printf conversion, the dialogue's words whose names end in _ERROR (those
  # with printf conversions are explained in a form of their own), and the
  # messages still written in the dialogue's code.
  words=$(cd "$top" && grep -h -o -E '\bword\("[^"]+"\)' words/program.h | sed -E 's/^word\("//; s/"\)$//' |
    grep -v -F '\n' | sed -E 's/%.*//; s/ +$//')
  errors=$(cd "$top" && grep -h -o -E 'constexpr Word [A-Z0-9_]+_ERROR = word(In)?\(("[^"]*", )?"[^"%]+"\)' words/dialogue.h |
    sed -E 's/\)$//; s/^.*[^\\]"([^"]+)"$/"\1"/; s/^[^"]*"//; s/"$//')
  literals=$(cd "$top" && grep -h -o -E '(reportError\(console, (withReason\()?|reportAnswerError\(console, [a-zA-Z]+, |messages\[check\.messageCount\+\+\] = )"[^"]+"' \
    app/*.cpp dialogue/*.cpp dialogue/*.h | sed -E 's/^[^"]*"//; s/"$//')
  messages=$(printf '%s\n%s\n%s\n' "$words" "$errors" "$literals" | grep . | sort -u)
  count=$(printf '%s\n' "$messages" | grep -c .)
  [ "$count" -ge 14 ] || fail "found only $count messages in the code"
  while IFS= read -r message; do
    LC_ALL=C grep -q -F -- "$message" "$guide" || fail "not explained: $message"
  done <<< "$messages"
  for progress in 'Working...' 'Writing sunrise/sunset times to' 'Writing calendar to' 'Writing table to' \
                  'Writing data to' 'Writing page to' 'Unknown option:' 'Missing value for' \
                  'Bad value for reminder minutes' 'Unable to write table file' 'Unable to write data file'; do
    LC_ALL=C grep -q -F -- "$progress" "$guide" || fail "not explained: $progress"
  done
  ;;
man)
  warnings=$(groff -man -Tutf8 -ww -z "$top/doc/korvex.1" 2>&1)
  [ -z "$warnings" ] || fail "groff: $warnings"
  for section in NAME SYNOPSIS DESCRIPTION OPTIONS ENVIRONMENT FILES 'EXIT STATUS' EXAMPLES; do
    grep -q "^\.SH \"\?$section\"\?$" "$top/doc/korvex.1" || fail "no $section section"
  done
  ;;
version)
  # The version has one home; the docs that show it must agree with it.
  version=$(sed -n 's/^#define KORVEX_VERSION_TEXT "\(V[0-9.]*\)"$/\1/p' "$top/core/version.h")
  [ -n "$version" ] || fail "no KORVEX_VERSION_TEXT in core/version.h"
  number=$(sed -E 's/^V0*([0-9]+)\.([0-9]+)$/\1.\2/' <<< "$version")
  for doc in README.md doc/KORVEX.TXT; do
    shown=$(LC_ALL=C grep -a -o -E 'KORVEX +V[0-9]{2}\.[0-9]{2}' "$top/$doc" | sed -E 's/.* //' | sort -u)
    [ -n "$shown" ] || fail "$doc shows no version"
    [ "$shown" = "$version" ] || fail "$doc shows $shown, the program $version"
  done
  grep -q "^\.TH KORVEX 1 \"[^\"]*\" \"korvex $number\"" "$top/doc/korvex.1" || fail "the man page is not for korvex $number"
  # The Debian package is version-1 of the same number, and its changelog says so.
  head -n 1 "$top/packaging/debian/changelog.Debian" | grep -q "^korvex ($number-1) " ||
    fail "packaging/debian/changelog.Debian's latest entry is not korvex $number-1"
  debs=$(grep -o -E 'korvex_[0-9.]+-[0-9]+_amd64\.deb' "$top/README.md" | sort -u)
  [ "$debs" = "korvex_$number-1_amd64.deb" ] || fail "README.md names the package as $debs"
  ;;
readme)
  # The quick start's two commands, each from the package install on; CI
  # runs the test command exactly, less the install.
  readme=$top/README.md
  run=$(grep -E '^    apt-get update && .* build/korvex$' "$readme")
  tests=$(grep -E '^    apt-get update && .* ctest ' "$readme")
  [ "$(printf '%s\n' "$run" | grep -c .)" -eq 1 ] || fail "not one build-and-run command"
  [ "$(printf '%s\n' "$tests" | grep -c .)" -eq 1 ] || fail "not one test command"
  case $run in *-DKORVEX_TESTS=OFF*) ;; *) fail "the run command builds the tests" ;; esac
  case $tests in *-DKORVEX_TESTS=ON*--no-tests=error*) ;; *) fail "the test command may find no tests: $tests" ;; esac
  without_install=$(printf '%s\n' "$tests" | sed -E 's/^ *apt-get update && [^&]*&& //')
  grep -q -x -F -- "$without_install" "$top/.ci/run" || fail ".ci/run does not run: $without_install"
  ci_packages=$(sed -n '/^for package in/,/; do$/p' "$top/.ci/run" | tr -s ' \\;' '\n\n\n')
  for package in $(printf '%s\n' "$tests" | sed -E 's/.* install -y ([^&]*)&&.*/\1/'); do
    grep -q -x -F -- "$package" <<< "$ci_packages" || fail ".ci/run does not install $package"
  done
  ;;
*)
  echo "unknown case $2"; exit 2 ;;
esac
exit $failed
