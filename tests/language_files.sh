#!/usr/bin/env bash
# A run in one language and its files in real clients (see language_files.py),
# with the system's Python, where Debian's python3-html5lib is.
# Usage: language_files.sh KORVEX SOURCE_DIR LANGUAGE ARTIFACT_DIR
set -u
python=/usr/bin/python3
if [ ! -x "$python" ]; then
  echo "SKIP: no $python"
  [ "${KORVEX_REQUIRE_PAGE_CLIENTS:-}" = 1 ] && exit 1
  exit 77
fi
exec "$python" "$(dirname "$0")/language_files.py" "$@"
