#!/usr/bin/env bash
# The calendar file in khal and in Python's icalendar (see calendar_clients.py), with
# the system's Python, where Debian's python3-icalendar is.
# Usage: calendar_clients.sh KORVEX FIXTURE_DIR
set -u
python=/usr/bin/python3
if [ ! -x "$python" ]; then
  echo "SKIP: no $python"
  [ "${KORVEX_REQUIRE_CALENDAR_CLIENTS:-}" = 1 ] && exit 1
  exit 77
fi
exec "$python" "$(dirname "$0")/calendar_clients.py" "$@"
