#!/usr/bin/env bash
# The calendar file in khal and in Python's icalendar (see calendar_clients.py), with
# the system's Python, where Debian's python3-icalendar is.
# Usage: calendar_clients.sh KORVEX FIXTURE_DIR
set -u
python=/usr/bin/python3
[ -x "$python" ] || { echo "SKIP: no $python"; exit 77; }
exec "$python" "$(dirname "$0")/calendar_clients.py" "$@"
