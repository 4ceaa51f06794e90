#!/usr/bin/env bash
# The page in a strict HTML5 parser and in headless chromium (see
# page_clients.py), with the system's Python, where Debian's python3-html5lib is.
# Usage: page_clients.sh KORVEX SOURCE_DIR CASE ARTIFACT_DIR
set -u
python=/usr/bin/python3
if [ ! -x "$python" ]; then
  echo "SKIP: no $python"
  [ "${KORVEX_REQUIRE_PAGE_CLIENTS:-}" = 1 ] && exit 1
  exit 77
fi
exec "$python" "$(dirname "$0")/page_clients.py" "$@"
