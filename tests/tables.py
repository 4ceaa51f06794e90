"""The CSV and JSON files against the listing of the same run: for clock and
standard listings, a polar Fast and a half-hour zone, every row's times, its
zone offset (from Python's own zone database for a zone name), the JSON
parsed back, and the reminders of the calendar file read by Python's
icalendar and imported into khal.

Usage: tables.py KORVEX
"""

import datetime
import json
import os
import re
import shutil
import subprocess
import sys
import tempfile
import zoneinfo

from listing_rows import ROW, minutes_of

failures = []


def fail(message):
    failures.append(message)
    print("FAIL: " + message)


def missing(what):
    """The calendar clients are missing: the reminders' checks are skipped
    (status 77, when all else passed), or failed where they must be there (.ci/run)."""
    if os.environ.get("KORVEX_REQUIRE_CALENDAR_CLIENTS") == "1":
        fail("%s is missing" % what)
        return
    print("SKIP: %s is missing" % what)
    sys.exit(1 if failures else 77)


ANGLE = re.compile(r"^ +(Latitude|Longitude): +(\d+)\xba (\d+)' +([\d.]+)\" ([NSWE])$")



def run(korvex, args, work):
    environment = {"LC_ALL": "C"}
    result = subprocess.run([korvex] + args, stdin=subprocess.DEVNULL, cwd=work, env=environment,
                            capture_output=True)
    if result.returncode != 0:
        fail("%s: status %d: %s" % (args, result.returncode, result.stderr.decode(errors="replace")))
    return result


def read_listing(path):
    with open(path, "rb") as listing:
        lines = listing.read().decode("cp437").replace("\r\n", "\n").split("\n")
    rows, angles = [], {}
    for line in lines:
        if (match := ROW.match(line)) is not None:
            rows.append((int(match.group(1)), int(match.group(2)), minutes_of(match.group(3)),
                         minutes_of(match.group(4))))
        if (match := ANGLE.match(line)) is not None:
            value = int(match.group(2)) + int(match.group(3)) / 60 + float(match.group(4)) / 3600
            angles[match.group(1)] = -value if match.group(5) in "SW" else value
    return rows, angles


def hhmm(minutes):
    return "" if minutes is None else "%02d:%02d" % divmod(minutes, 60)


def offset_text(delta):
    minutes = int(delta.total_seconds()) // 60
    sign = "-" if minutes < 0 else "+"
    return "%s%02d:%02d" % ((sign,) + divmod(abs(minutes), 60))


def check_case(korvex, name, args, year, zone, clock_times):
    """zone: a zone-database name whose clock the rows follow (clock_times), or
    a fixed datetime.timezone."""
    work = tempfile.mkdtemp()
    try:
        run(korvex, args + ["--csv", "--json", "--quiet"], work)
        bahai = year - 1844
        rows, angles = read_listing(os.path.join(work, "FAST%d.LST" % bahai))
        if len(rows) != 19:
            fail("%s: %d listing rows" % (name, len(rows)))
            return
        with open(os.path.join(work, "FAST%d.csv" % bahai), "rb") as table:
            data = table.read()
        if not data.endswith(b"\r\n") or data.replace(b"\r\n", b"").find(b"\n") >= 0:
            fail("%s: CSV lines do not all end in CR LF" % name)
        lines = data.decode("utf-8").split("\r\n")[:-1]
        if lines[0] != "day,date,weekday,sunrise,sunset,zone,utc_offset" or len(lines) != 20:
            fail("%s: CSV header or length: %r" % (name, lines[:2]))
            return
        with open(os.path.join(work, "FAST%d.json" % bahai), encoding="utf-8") as document_file:
            document = json.load(document_file)
        if document["clock_times"] != clock_times:
            fail("%s: clock_times %r" % (name, document["clock_times"]))
        for key in ("Latitude", "Longitude"):
            shown = angles[key]  # north and east positive
            if abs(document[key.lower()] - shown) > 6e-7:
                fail("%s: %s %r, the listing shows %r" % (name, key, document[key.lower()], shown))
        for (day, march, rise, set_), line, entry in zip(rows, lines[1:], document["days"]):
            fields = line.split(",")
            date = datetime.date(year, 3, march)
            where = "%s day %d" % (name, day)
            expected = [str(day), date.isoformat(), date.strftime("%A"), hhmm(rise), hhmm(set_)]
            if fields[:5] != expected:
                fail("%s: CSV %r, the listing's row %r" % (where, fields[:5], expected))
            # The offset of the day's shown time, from the zone database.
            moment = rise if rise is not None else set_ if set_ is not None else 12 * 60
            local = datetime.datetime(year, 3, march) + datetime.timedelta(minutes=moment)
            if isinstance(zone, str):
                offset = local.replace(tzinfo=zoneinfo.ZoneInfo(zone)).utcoffset()
                if not clock_times:  # standard time: the zone's offset without daylight saving
                    offset -= local.replace(tzinfo=zoneinfo.ZoneInfo(zone)).dst()
            else:
                offset = zone.utcoffset(None)
            if fields[6] != offset_text(offset):
                fail("%s: offset %s, the zone's %s" % (where, fields[6], offset_text(offset)))
            if entry["day"] != day or entry["date"] != date.isoformat() or entry["zone"] != fields[5]:
                fail("%s: JSON day %r" % (where, entry))
            for key, minutes in (("sunrise", rise), ("sunset", set_)):
                if minutes is None:
                    if entry[key] is not None:
                        fail("%s: JSON %s %r, expected null" % (where, key, entry[key]))
                    continue
                instant = datetime.datetime.fromisoformat(entry[key])
                if (instant.hour * 60 + instant.minute != minutes or instant.utcoffset() != offset or
                        instant.date() not in (date, date + datetime.timedelta(1))):
                    fail("%s: JSON %s %r, the listing %s at %s" % (where, key, entry[key], hhmm(minutes),
                                                                  offset_text(offset)))
    finally:
        shutil.rmtree(work)


def check_reminders(korvex):
    try:
        import icalendar
    except ImportError:
        missing("Python's icalendar (Debian package python3-icalendar)")
        return
    work = tempfile.mkdtemp()
    try:
        for minutes, description in ((15, " in 15 minutes"), (1, " in 1 minute"), (0, "")):
            for name in os.listdir(work):
                if name.startswith("FAST"):
                    os.remove(os.path.join(work, name))
            run(korvex, ["--place=Haifa", "--year=2027", "--remind=%d" % minutes, "-q"], work)
            with open(os.path.join(work, "FAST183.ics"), "rb") as ics:
                calendar = icalendar.Calendar.from_ical(ics.read())
            events = calendar.walk("VEVENT")
            for event in events:
                alarms = event.walk("VALARM")
                got = [(str(a["ACTION"]), str(a["DESCRIPTION"]), a["TRIGGER"].dt,
                        a["TRIGGER"].params.get("RELATED", "START")) for a in alarms]
                want = [("DISPLAY", "Sunrise" + description, datetime.timedelta(minutes=-minutes), "START"),
                        ("DISPLAY", "Sunset" + description, datetime.timedelta(minutes=-minutes), "END")]
                if got != want:
                    fail("--remind=%d: %s: alarms %r" % (minutes, event["SUMMARY"], got))
                    break
        if shutil.which("khal") is None:
            missing("khal (Debian package khal)")
            return
        home = os.path.join(work, "khal")
        os.makedirs(os.path.join(home, "calendar"))
        config = os.path.join(home, "config")
        with open(config, "w") as out:
            out.write("[calendars]\n[[fast]]\npath = %s\ntype = calendar\n[locale]\n"
                      "local_timezone = Asia/Jerusalem\ndefault_timezone = Asia/Jerusalem\n"
                      "timeformat = %%H:%%M\ndateformat = %%Y-%%m-%%d\nlongdateformat = %%Y-%%m-%%d\n"
                      "datetimeformat = %%Y-%%m-%%d %%H:%%M\nlongdatetimeformat = %%Y-%%m-%%d %%H:%%M\n"
                      "[sqlite]\npath = %s\n" % (os.path.join(home, "calendar"), os.path.join(home, "khal.db")))
        environment = dict(os.environ, HOME=home, XDG_CONFIG_HOME=home, XDG_DATA_HOME=home, LC_ALL="C.UTF-8")
        imported = subprocess.run(["khal", "-c", config, "import", "--batch", "-a", "fast",
                                   os.path.join(work, "FAST183.ics")], env=environment, capture_output=True, text=True)
        if imported.returncode != 0:
            fail("khal import: %s" % imported.stderr)
            return
        listed = subprocess.run(["khal", "-c", config, "list", "--format", "{start-time}{alarm-symbol}|{title}",
                                 "--day-format", "", "2027-03-01", "25d"], env=environment, capture_output=True,
                                text=True)
        lines = [line for line in listed.stdout.split("\n") if line]
        if len(lines) != 19 or not all("\u23f0" in line or "alarm" in line.lower() for line in lines):
            fail("khal does not show 19 events with alarms:\n%s%s" % (listed.stdout, listed.stderr))
    finally:
        shutil.rmtree(work)


def main():
    korvex = os.path.abspath(sys.argv[1])
    new_york = ["--place=New York", "--year=2027"]
    check_case(korvex, "New York, clock times", new_york + ["--dst", "--24"], 2027, "America/New_York", True)
    check_case(korvex, "New York, standard time", new_york + ["--std"], 2027, "America/New_York", False)
    polar = ["--place=Near the pole", "--latitude=87 30 0 N", "--longitude=10 0 0 E", "--zone=-1", "--year=2027"]
    check_case(korvex, "polar", polar, 2027, datetime.timezone(datetime.timedelta(hours=1)), False)
    india = ["--place=Our office", "--latitude=28 36 50 N", "--longitude=77 12 32 E", "--zone=-5:30", "--year=2030"]
    check_case(korvex, "half-hour zone", india, 2030, datetime.timezone(datetime.timedelta(minutes=330)), False)
    check_reminders(korvex)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
