"""The calendar file in real clients: one run of korvex /ics for an expected
run's answers, its FASTyyy.ics parsed with Python's icalendar and imported
into khal, each checked against the listing of the same run.

Usage: calendar_clients.py KORVEX FIXTURE_DIR
Exits 0 when every check passes, 1 otherwise, 77 when khal or icalendar is
missing (the test is then skipped), unless KORVEX_REQUIRE_CALENDAR_CLIENTS
is 1, as in .ci/run, which installs both.
"""

import datetime
import os
import re
import shutil
import subprocess
import sys
import tempfile

from listing_rows import ROW, minutes_of


def missing(what):
    """Skips the test, or fails it where the clients must be there (.ci/run)."""
    required = os.environ.get("KORVEX_REQUIRE_CALENDAR_CLIENTS") == "1"
    print("%s: %s is missing" % ("FAIL" if required else "SKIP", what))
    sys.exit(1 if required else 77)


try:
    import icalendar
except ImportError:
    missing("Python's icalendar (Debian package python3-icalendar)")
if shutil.which("khal") is None:
    missing("khal (Debian package khal)")

failures = []


def fail(message):
    failures.append(message)
    print("FAIL: " + message)


TITLE = re.compile(r"-- (\d+)BE \((\d{4})\)")
ZONE = re.compile(r"^  Time Zone: (GMT(?:([+-])(\d+))?)$")
# A zone shown by its name (MST): the zone offered, typed in whole hours west.
NAMED_ZONE = re.compile(r"^  Time Zone: ([A-Z]{3})$")



def read_listing(path, typed_hours_west):
    with open(path, "rb") as listing:
        lines = listing.read().decode("cp437").replace("\r\n", "\n").split("\n")
    rows, year, bahai_year, east_minutes, zone_text = [], None, None, None, None
    for line in lines:
        if (match := TITLE.search(line)) is not None:
            bahai_year, year = int(match.group(1)), int(match.group(2))
        if (match := ZONE.match(line)) is not None:
            zone_text = match.group(1)
            hours = int(match.group(3) or 0)
            east_minutes = 60 * hours * (-1 if match.group(2) == "-" else 1)
        if (match := NAMED_ZONE.match(line)) is not None and typed_hours_west is not None:
            zone_text = match.group(1)
            east_minutes = -60 * typed_hours_west
        if (match := ROW.match(line)) is not None:
            rows.append({"day": int(match.group(1)), "march": int(match.group(2)),
                         "sunrise": match.group(3), "sunset": match.group(4)})
    return rows, year, bahai_year, east_minutes, zone_text


def run_korvex(korvex, fixture, work):
    with open(os.path.join(fixture, "args")) as args_file:
        args = [line for line in args_file.read().split("\n") if line]
    if "/ics" not in args and "-ics" not in args:
        args.append("/ics")
    environment = {"LC_ALL": "C", "SOURCE_DATE_EPOCH": "1798761600"}
    for name, variable in (("locale", "LC_ALL"), ("tz", "TZ"), ("epoch", "SOURCE_DATE_EPOCH")):
        path = os.path.join(fixture, name)
        if os.path.exists(path):
            with open(path) as value:
                environment[variable] = value.read().rstrip("\n")
    with open(os.path.join(fixture, "stdin"), "rb") as answers:
        lines = answers.read().split(b"\n")
        place_line = lines[0]
        zone_line = lines[-2].strip() if len(lines) > 1 else b""
        answers.seek(0)
        result = subprocess.run([korvex] + args, stdin=answers, cwd=work, env=environment,
                                stdout=subprocess.DEVNULL, stderr=subprocess.PIPE)
    if result.returncode != 0:
        fail("korvex ended with %d: %s" % (result.returncode, result.stderr.decode(errors="replace")))
    # The place as the calendar keeps it: the line's characters less a BOM,
    # controls as blanks, the first 79.
    place = place_line.rstrip(b"\r").decode("utf-8")
    place = place[1:] if place.startswith("\ufeff") else place
    place = "".join(" " if ord(c) < 0x20 or c == "\x7f" else c for c in place)
    typed_hours_west = int(zone_line) if re.fullmatch(rb"-?\d+", zone_line) else None
    return place[:79], typed_hours_west


def expected_events(rows, year, east_minutes):
    """For each row, (date, start, end) in the listing's zone; start and end None for an all-day event."""
    events = []
    for row in rows:
        date = datetime.date(year, 3, row["march"])
        rise, set_ = minutes_of(row["sunrise"]), minutes_of(row["sunset"])
        if rise is not None and set_ is not None and set_ > rise:
            events.append((date, rise, set_))
        else:
            events.append((date, None, None))
    return events


def check_icalendar(path, rows, events, bahai_year, east_minutes, zone_text, place):
    with open(path, "rb") as ics:
        data = ics.read()
    if b"\r\n" not in data or data.replace(b"\r\n", b"").find(b"\n") >= 0:
        fail("line ends are not all CR LF")
    calendar = icalendar.Calendar.from_ical(data)
    title = "Bah\u00e1'\u00ed Fast %d BE" % bahai_year + (", " + place if place.strip() else "")
    if str(calendar.get("X-WR-CALNAME")) != title:
        fail("calendar name %r, expected %r" % (str(calendar.get("X-WR-CALNAME")), title))
    found = calendar.walk("VEVENT")
    if len(found) != 19:
        fail("%d events, expected 19" % len(found))
    zone = datetime.timezone(datetime.timedelta(minutes=east_minutes))
    uids = set()
    for event, row, (date, start, end) in zip(found, rows, events):
        where = "day %d" % row["day"]
        uids.add(str(event["UID"]))
        if str(event["SUMMARY"]) != "Fast, day %d of \u02bbAl\u00e1" % row["day"]:
            fail("%s: summary %r" % (where, str(event["SUMMARY"])))
        description = "Sunrise %s, sunset %s, %s" % (row["sunrise"], row["sunset"], zone_text)
        if place.strip():
            description += ", " + place
        if str(event["DESCRIPTION"]) != description:
            fail("%s: description %r, expected %r" % (where, str(event["DESCRIPTION"]), description))
        dtstart, dtend = event["DTSTART"].dt, event["DTEND"].dt
        if start is None:
            if isinstance(dtstart, datetime.datetime) or dtstart != date or dtend != date + datetime.timedelta(1):
                fail("%s: not an all-day event on %s: %s to %s" % (where, date, dtstart, dtend))
            continue
        if not isinstance(dtstart, datetime.datetime) or dtstart.utcoffset() != datetime.timedelta(0):
            fail("%s: start %r is not a UTC time" % (where, dtstart))
            continue
        midnight = datetime.datetime(date.year, date.month, date.day, tzinfo=zone)
        for name, value, minutes in (("start", dtstart, start), ("end", dtend, end)):
            if value != midnight + datetime.timedelta(minutes=minutes):
                fail("%s: %s %s, expected %s" % (where, name, value.astimezone(zone), minutes))
    if len(uids) != len(found):
        fail("the UIDs are not all different")


def check_khal(path, events, year, east_minutes, work):
    # Etc/GMT+7 is seven hours west: the sign is the other way round.
    hours = -east_minutes // 60
    zone_name = "Etc/GMT%+d" % hours if hours != 0 else "Etc/GMT"
    home = os.path.join(work, "khal")
    os.makedirs(os.path.join(home, "calendar"))
    config = os.path.join(home, "config")
    with open(config, "w") as out:
        out.write("[calendars]\n[[fast]]\npath = %s\ntype = calendar\n"
                  "[locale]\ntimeformat = %%H:%%M\ndateformat = %%Y-%%m-%%d\n"
                  "longdateformat = %%Y-%%m-%%d\ndatetimeformat = %%Y-%%m-%%d %%H:%%M\n"
                  "longdatetimeformat = %%Y-%%m-%%d %%H:%%M\nlocal_timezone = %s\ndefault_timezone = %s\n"
                  "[sqlite]\npath = %s\n" % (os.path.join(home, "calendar"), zone_name, zone_name,
                                              os.path.join(home, "khal.db")))
    environment = dict(os.environ, HOME=home, XDG_CONFIG_HOME=home, XDG_DATA_HOME=home, LC_ALL="C.UTF-8")
    imported = subprocess.run(["khal", "-c", config, "import", "--batch", "-a", "fast", path],
                              env=environment, capture_output=True, text=True)
    if imported.returncode != 0:
        fail("khal import: %s" % imported.stderr)
        return
    listed = subprocess.run(["khal", "-c", config, "list", "--format",
                             "{start-date}|{start-time}|{end-date}|{end-time}|{title}", "--day-format", "",
                             "%d-02-20" % year, "40d"], env=environment, capture_output=True, text=True)
    lines = [line for line in listed.stdout.split("\n") if line]
    expected = []
    for day, (date, start, end) in enumerate(events, 1):
        title = "Fast, day %d of \u02bbAl\u00e1" % day
        if start is None:
            expected.append("%s||%s||%s" % (date, date, title))
        else:
            expected.append("%s|%02d:%02d|%s|%02d:%02d|%s" % (date, start // 60, start % 60, date, end // 60,
                                                              end % 60, title))
    if lines != expected:
        fail("khal list under %s:\n%s\nexpected:\n%s" % (zone_name, "\n".join(lines), "\n".join(expected)))


def main():
    korvex, fixture = os.path.abspath(sys.argv[1]), sys.argv[2]
    work = tempfile.mkdtemp()
    try:
        place, typed_hours_west = run_korvex(korvex, fixture, work)
        names = sorted(os.listdir(work))
        listings = [name for name in names if name.endswith(".LST")]
        calendars = [name for name in names if name.endswith(".ics")]
        if len(listings) != 1 or len(calendars) != 1 or listings[0][:-4] != calendars[0][:-4]:
            fail("files left: %s" % names)
            return
        rows, year, bahai_year, east_minutes, zone_text = read_listing(os.path.join(work, listings[0]), typed_hours_west)
        if len(rows) != 19 or year is None or east_minutes is None:
            fail("the listing could not be read: %d rows, year %s, zone %s" % (len(rows), year, east_minutes))
            return
        events = expected_events(rows, year, east_minutes)
        path = os.path.join(work, calendars[0])
        check_icalendar(path, rows, events, bahai_year, east_minutes, zone_text, place)
        check_khal(path, events, year, east_minutes, work)
    finally:
        shutil.rmtree(work)


main()
sys.exit(1 if failures else 0)
