#!/usr/bin/env bash
# Extracts the template of the translations, po/korvex.pot, from the words
# of words/*.h: every word(), wordIn(), plural() and pluralIn() around an
# English text, with the comment above it that starts "Translators:" and
# the file it is in. The output depends on the sources alone (no creation
# date, the files in a fixed order), so that tools/po/check.sh can compare
# the committed template with a fresh one.
# Needs GNU gettext's xgettext. Usage:
# tools/po/extract.sh [SOURCE_DIR [OUTPUT]]   (OUTPUT defaults to SOURCE_DIR/po/korvex.pot)
set -euo pipefail
top=$(cd "${1:-$(dirname "$0")/../..}" && pwd)
output=${2:-$top/po/korvex.pot}
version_text=$(sed -n 's/^#define KORVEX_VERSION_TEXT "V0*\([0-9]*\)\.\([0-9]*\)"$/\1.\2/p' "$top/core/version.h")
[ -n "$version_text" ] || { echo "extract.sh: core/version.h has no KORVEX_VERSION_TEXT \"Vmm.nn\"" >&2; exit 1; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$top"
# The headers in bytewise order, named from the top folder as the template names them.
mapfile -t headers < <(LC_ALL=C ls words/*.h | LC_ALL=C sort)
# Its only warning on success, that a msgid is not ASCII, is what we mean: shown on failure alone.
LC_ALL=C.UTF-8 xgettext --language=C++ --from-code=UTF-8 \
  --keyword= --keyword=word --keyword=wordIn:1c,2 --keyword=plural:1,2 --keyword=pluralIn:1c,2,3 \
  --add-comments=Translators: --add-location=file \
  --output="$work/messages.pot" "${headers[@]}" 2> "$work/xgettext.log" || {
  echo "extract.sh: xgettext cannot read the words:" >&2
  cat "$work/xgettext.log" >&2
  exit 1
}

{
  cat <<EOF
# The messages of korvex: the template of its translations, extracted from
# words/*.h by tools/po/extract.sh (do not edit: change the words or their
# "Translators:" comments there, and run it again).
# Copyright (C) 2026 The korvex authors
# This file is distributed under the same license as korvex (MIT).
#
#, fuzzy
msgid ""
msgstr ""
"Project-Id-Version: korvex $version_text\\n"
"Report-Msgid-Bugs-To: \\n"
"PO-Revision-Date: YEAR-MO-DA HO:MI+ZONE\\n"
"Last-Translator: FULL NAME <EMAIL@ADDRESS>\\n"
"Language-Team: LANGUAGE <LL@li.org>\\n"
"Language: \\n"
"MIME-Version: 1.0\\n"
"Content-Type: text/plain; charset=UTF-8\\n"
"Content-Transfer-Encoding: 8bit\\n"
"Plural-Forms: nplurals=2; plural=(n != 1);\\n"

EOF
  # xgettext's own header (its dates and placeholders) left out: the messages follow the first empty line.
  sed '1,/^$/d' "$work/messages.pot"
} > "$work/korvex.pot"
mv "$work/korvex.pot" "$output"
