#!/usr/bin/env bash
# The files of a run in one language are the same whether the language is
# chosen by --lang or by the environment: through LANG alone (a locale that
# need not be installed), and through LANGUAGE's first language we have
# under an English LANG. The listing, the calendar and the page are compared
# byte for byte with those of --lang (whose words language_files.py checks),
# and the calendar must differ from the English one, so that a language left
# unread cannot pass.
# Usage: language_environment.sh KORVEX LANGUAGE
set -u
korvex=$1
code=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failed=0
fail() { echo "FAIL: $*"; failed=1; }

# Runs korvex in the folder $1 with only the settings of $2 (blank
# separated) and the argument $3 before /ics /html, Haifa's answers on its input.
run_in() {  # folder settings [argument]
  local folder=$work/$1
  local settings
  read -r -a settings <<< "$2"
  mkdir "$folder"
  (cd "$folder" && printf 'Haifa\n\n\n2027\n\n' |
     env -i TZ=Asia/Jerusalem SOURCE_DATE_EPOCH=1798761600 "${settings[@]}" "$korvex" ${3:+"$3"} /ics /html \
       > .screen 2>&1) || fail "$1: status $?: $(cat "$folder/.screen")"
}

run_in chosen LC_ALL=C.UTF-8 --lang="$code"
run_in lang LANG="${code}_XX.UTF-8"
run_in language "LANG=en_US.UTF-8 LANGUAGE=xx:${code}:de"
run_in english LC_ALL=C.UTF-8

for file in FAST183.LST FAST183.ics FAST183.html; do
  [ -f "$work/chosen/$file" ] || { fail "--lang=$code left no $file"; continue; }
  for route in lang language; do
    cmp -s "$work/chosen/$file" "$work/$route/$file" || fail "$file through $route is not the one --lang=$code gives"
  done
done
cmp -s "$work/chosen/FAST183.ics" "$work/english/FAST183.ics" && fail "the calendar in $code is the English one"
exit $failed
