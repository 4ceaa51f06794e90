#!/usr/bin/python3
"""Compares every sunrise and sunset that korvex lists with PyEphem.

Runs the real korvex with piped answers for a grid of places, zones and
years, reads the times back from each listing, and compares each with the
instant at which the geometric altitude of the sun's centre is -50 arc
minutes (no refraction), computed by PyEphem in the same local clock over the
same local day. Prints a table by 10-degree latitude band. Each row is
compared on its own date: the Fast is March 2 to 20 up to 2015 and, from
2016, the nineteen days before Naw-Rúz (March 1 to 19 when Naw-Rúz is March
20), and the first row's day of March must be the one of this file's own copy
of that calendar.

It also checks the calendar itself: for every year it reads the first day
of the Fast from a listing, compares it with this file's copy, and, from
2015, with Naw-Rúz worked out from PyEphem (the day on which the March
equinox falls before sunset in Tehran), wherever the equinox and that sunset
are more than ten minutes apart. A deliberately wrong entry must be caught;
the check shows that it is.

For the bands from 80 degrees it prints a second table: how many listed
times are a sunrise or a sunset of the reference itself, by the rule the
program lists them by (the height above the line goes from <= 0 to >= 0, or
the other way for a sunset, between the minute before and the listed minute,
or between it and the minute after).

    /usr/bin/python3 tools/accuracy/check.py --korvex build/korvex [--grid ci]

With --grid ci (a coarse grid, a few seconds) it exits 1 if any listed time
at latitudes up to 75 degrees is more than --limit minutes (0.75) from the
reference, or if a day has an event on one side only, away from a day on
which the reference itself starts or stops having that event, or if the calendar
check finds a disagreement.
"""

import argparse
import datetime
import math
import os
import re
import subprocess
import sys
import tempfile
from concurrent.futures import ProcessPoolExecutor

import ephem

DAYS = 19  # the days of the Fast
ERA = 1844  # Gregorian year minus this is the Bahá'í year

# From 2015 to 2080, the years whose Naw-Rúz is March 21 (the Fast is March 2
# to 20); in the others Naw-Rúz is March 20 and the Fast March 1 to 19. Before
# 2015 the Fast is listed as March 2 to 20. A copy of the program's own table,
# kept here so that a slip in the program's cannot pass unseen.
NAW_RUZ_ON_MARCH_21 = {2015, 2018, 2019, 2022, 2023, 2026, 2027, 2031, 2035, 2039, 2043, 2047,
                       2051, 2055}


def fast_first_day(year):
    """Day of March of day 1 of the Fast."""
    if year < 2015:
        return 2
    return 2 if year in NAW_RUZ_ON_MARCH_21 else 1
ROW = re.compile(rb"^ +(\d+) +\w{3} +(\d+) +( -?\d\d?:\d\d  | \(none\)) +( -?\d\d?:\d\d  | \(none\))\r$")


def latitudes(grid):
    if grid == "ci":
        north = [0, 15, 30, 45, 60, 75, 83, 89]
    else:
        north = list(range(0, 81, 5)) + [83, 86, 89]
    return sorted({s * lat for lat in north for s in (1, -1)})


# (longitude, degrees west positive; zone, hours west) pairs: zones of their
# own longitude and zones an hour or more away, both sides of Greenwich.
PLACES_FULL = [
    (0.0, 0), (114 + 18 / 60 + 47 / 3600, 7), (-13.4, -1), (-151.2, -10),
    (75.0, 3), (0.0, -6), (0.0, 6), (-120.0, -8), (179.5, 12), (-179.5, -12), (45.0, 4.5),
]
PLACES_CI = [(114 + 18 / 60 + 47 / 3600, 7), (-151.2, -10), (0.0, -6), (0.0, 6), (75.0, 3)]
YEARS_FULL = list(range(1980, 2081, 10)) + [1996, 2024, 2052]
YEARS_CI = [1980, 2001, 2027, 2052, 2080]


def dms(angle, positive, negative):
    a = abs(angle)
    d = int(a)
    m = int((a - d) * 60)
    s = round(((a - d) * 60 - m) * 60, 3)
    if s >= 60:
        s, m = 0, m + 1
    return f"{d} {m} {s:g} {positive if angle >= 0 else negative}"


def run_korvex(korvex, lat, lon, zone, year):
    """The listing's first day of March, and its times as minutes after local
    midnight, None for (none)."""
    answers = f"Check\n{dms(lat, 'N', 'S')}\n{dms(lon, 'W', 'E')}\n{year}\n{zone:g}\n"
    with tempfile.TemporaryDirectory() as work:
        env = {k: v for k, v in os.environ.items() if k != "TZ"}
        # /std: the check compares standard times, whatever zone a place may bring.
        done = subprocess.run([korvex, "/24", "/std"], input=answers.encode(), cwd=work, env=env,
                              capture_output=True, check=False)
        if done.returncode != 0 or done.stderr:
            raise RuntimeError(f"korvex failed for {answers!r}: {done.stderr!r}")
        with open(os.path.join(work, f"FAST{year - ERA}.LST"), "rb") as listing:
            lines = listing.read().split(b"\n")
    rise, sets, days = [], [], []
    for line in lines:
        match = ROW.match(line)
        if match:
            days.append((int(match.group(1)), int(match.group(2))))
            rise.append(minutes_of(match.group(3)))
            sets.append(minutes_of(match.group(4)))
    if len(rise) != DAYS:
        raise RuntimeError(f"listing for {answers!r} has {len(rise)} rows")
    first = days[0][1]
    if days != [(i + 1, first + i) for i in range(DAYS)]:
        raise RuntimeError(f"listing for {answers!r} has rows out of order: {days}")
    return first, rise, sets


def minutes_of(text):
    text = text.strip()
    if text == b"(none)":
        return None
    hours, minutes = text.split(b":")
    return int(hours) * 60 + int(minutes)


HORIZON = -50.0 / 60.0 * math.pi / 180.0  # radians
SAMPLE_DAYS = 15.0 / 1440.0  # altitude samples every 15 minutes
EDGE_DAYS = 0.5 / 1440.0  # half a minute
LAST_MINUTE = 1439  # 23:59


def height(observer, sun, when):
    """The sun centre's geometric altitude above the event line, radians."""
    observer.date = when
    sun.compute(observer)
    return sun.alt - HORIZON


def reference_observer(lat, lon):
    """An observer at sea level, without refraction (the geometric altitude)."""
    observer = ephem.Observer()
    observer.lat = str(lat)
    observer.lon = str(-lon)  # PyEphem counts east positive
    observer.elevation = 0
    observer.pressure = 0
    return observer


def local_midnight(year, day_of_march, zone):
    """00:00 of the local clock (zone hours west) on a day of March, as a
    PyEphem date; day 0 is the last day of February."""
    midnight = datetime.datetime(year, 3, 1) + datetime.timedelta(days=day_of_march - 1,
                                                                   minutes=zone * 60)
    return float(ephem.Date(midnight))


def reference_events(lat, lon, zone, year, day_of_march):
    """Rises and sets (minutes after local midnight) on the local day.

    PyEphem's own rising search can loop for ever near a polar transition,
    so the crossings are found here from its altitudes: samples every 15
    minutes, then bisection to a tenth of a second."""
    observer = reference_observer(lat, lon)
    sun = ephem.Sun()
    # The row of a day lists minutes 00:00 to 23:59, each the nearest minute
    # to its event: events from half a minute before midnight belong to it.
    start = local_midnight(year, day_of_march, zone)
    steps = round(1.0 / SAMPLE_DAYS)
    times = [start - EDGE_DAYS + k * SAMPLE_DAYS for k in range(steps + 1)]
    heights = [height(observer, sun, t) for t in times]
    rises, sets = [], []
    for k in range(steps):
        a, b = heights[k], heights[k + 1]
        rising = a < 0 <= b
        setting = a > 0 >= b
        if not (rising or setting):
            continue
        lo, hi = times[k], times[k + 1]
        while hi - lo > 0.1 / 86400.0:
            mid = 0.5 * (lo + hi)
            if (height(observer, sun, mid) >= 0) == rising:
                hi = mid
            else:
                lo = mid
        (rises if rising else sets).append((0.5 * (lo + hi) - start) * 1440.0)
    return rises, sets


POLAR_LATITUDE = 80.0  # from here on, each listed time is also checked by the rule


def reference_crossing(lat, lon, zone, year, day_of_march, rising, minutes):
    """True when the reference's sun crosses the line in the event's direction
    between the minute before the listed one and it, or between it and the
    minute after: the rule by which korvex lists a time."""
    observer = reference_observer(lat, lon)
    sun = ephem.Sun()
    start = local_midnight(year, day_of_march, zone)
    before, at, after = (height(observer, sun, start + (minutes + k) / 1440.0) for k in (-1, 0, 1))
    if rising:
        return before <= 0 <= at or at <= 0 <= after
    return before >= 0 >= at or at >= 0 >= after


def check_case(args):
    korvex, lat, lon, zone, year = args
    first, rise, sets = run_korvex(korvex, lat, lon, zone, year)
    if first != fast_first_day(year):
        return [], [f"{year}: the listing starts on March {first}, the calendar on March {fast_first_day(year)}"]
    results = []
    # From the day before the Fast to the day after, to know where the
    # reference starts or stops having events. Day 0 of March is the last of February.
    both = [reference_events(lat, lon, zone, year, d) for d in range(first - 1, first + DAYS + 1)]
    for rising, listed in ((True, rise), (False, sets)):
        reference = [day[0] if rising else day[1] for day in both]
        for i, minutes in enumerate(listed):
            events = reference[i + 1]
            transition = any(bool(reference[j]) != bool(events) for j in (i, i + 2))
            crossing = None
            if minutes is not None and abs(lat) >= POLAR_LATITUDE:
                crossing = reference_crossing(lat, lon, zone, year, first + i, rising, minutes)
            if minutes is None or not events:
                results.append((lat, None, (minutes is None) != (not events), transition, crossing,
                                (lon, zone, year, first + i, rising, minutes, events)))
                continue
            nearest = min(events, key=lambda e: abs(e - minutes))
            # An event in the last half minute of the day can only be listed as 23:59.
            nearest = min(max(nearest, 0.0), LAST_MINUTE)
            results.append((lat, minutes - nearest, False, transition, crossing,
                            (lon, zone, year, first + i, rising, minutes, nearest)))
    return results, []


TEHRAN = ("35.69", "51.42", 3.5)  # latitude N, longitude E, zone in hours east
CALL_MARGIN = 10.0  # minutes between equinox and sunset below which a year is too close to call


def naw_ruz(year):
    """Naw-Rúz from PyEphem, as (day of March, minutes between the equinox and
    the sunset that decides it): the day on which the March equinox falls
    before sunset in Tehran, sunset being the sun's centre 50' below the
    geometric horizon (no refraction)."""
    lat, lon, zone = TEHRAN
    equinox = ephem.next_vernal_equinox(f"{year}/1/1")
    local_date = ephem.Date(equinox + zone / 24.0).datetime().date()
    observer = ephem.Observer()
    observer.lat, observer.lon = lat, lon
    observer.elevation = 0
    observer.pressure = 0
    observer.horizon = "-0:50"
    observer.date = ephem.Date(datetime.datetime(local_date.year, local_date.month, local_date.day)
                               - datetime.timedelta(hours=zone))
    sunset = observer.next_setting(ephem.Sun(), use_center=True)
    day = local_date.day if equinox < sunset else local_date.day + 1
    if local_date.month != 3:
        raise RuntimeError(f"{year}: the equinox falls on {local_date}")
    return day, abs(sunset - equinox) * 1440.0


def calendar_failures(listed, reference):
    """listed: year -> first day of March of the listings; reference: year ->
    (Naw-Rúz day of March, margin in minutes) from 2015."""
    failures = []
    for year, first in sorted(listed.items()):
        if first != fast_first_day(year):
            failures.append(f"{year}: listed from March {first}, the table says March {fast_first_day(year)}")
        if year in reference:
            day, margin = reference[year]
            if margin > CALL_MARGIN and first != day - DAYS:
                failures.append(f"{year}: listed from March {first}, but Naw-Rúz is March {day} "
                                f"(equinox {margin:.0f} min from sunset)")
    return failures


def check_calendar(korvex, jobs):
    years = list(range(1980, 2081))
    lat, lon, zone = TEHRAN
    cases = [(korvex, float(lat), -float(lon), -zone, year) for year in years]
    with ProcessPoolExecutor(max_workers=jobs) as pool:
        firsts = [first for first, _, _ in pool.map(run_korvex_case, cases)]
    listed = dict(zip(years, firsts))
    reference = {year: naw_ruz(year) for year in years if year >= 2015}
    failures = calendar_failures(listed, reference)
    close = [f"{year} ({margin:.1f} min)" for year, (_, margin) in reference.items() if margin <= CALL_MARGIN]
    print(f"Calendar: the first day of the Fast in {len(years)} listings; from 2015 against Naw-Rúz "
          f"from PyEphem, except the years too close to call: {', '.join(close)}")
    # The check must be able to fail: a table with one year moved is caught.
    wrong = dict(listed)
    wrong[2024] = 3 - wrong[2024]
    if not calendar_failures(wrong, reference):
        failures.append("the calendar check did not catch a wrong first day in 2024")
    return failures


def run_korvex_case(args):
    return run_korvex(*args)


def band_of(lat):
    low = min(int(abs(lat)) // 10 * 10, 80)
    return (0 if lat >= 0 else 1, low), f"{low:2d}-{low + 9 if low < 80 else 89} {'N' if lat >= 0 else 'S'}"


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--korvex", default="build/korvex")
    parser.add_argument("--grid", choices=["full", "ci"], default="full")
    parser.add_argument("--limit", type=float, default=0.75, help="minutes, checked up to --limit-latitude")
    parser.add_argument("--limit-latitude", type=float, default=75.0)
    parser.add_argument("--jobs", type=int, default=os.cpu_count() or 1)
    parser.add_argument("--show", type=int, default=15, help="failures to print")
    options = parser.parse_args()

    korvex = os.path.abspath(options.korvex)
    places = PLACES_CI if options.grid == "ci" else PLACES_FULL
    years = YEARS_CI if options.grid == "ci" else YEARS_FULL
    cases = [(korvex, lat, lon, zone, year) for lat in latitudes(options.grid)
             for lon, zone in places for year in years]

    failures = check_calendar(korvex, options.jobs)
    with ProcessPoolExecutor(max_workers=options.jobs) as pool:
        results = []
        for case_results, case_failures in pool.map(check_case, cases, chunksize=4):
            results += case_results
            failures += case_failures

    bands = {}
    for lat, difference, disagrees, transition, crossing, detail in results:
        key, name = band_of(lat)
        band = bands.setdefault(key, {"name": name, "events": 0, "within": 0, "largest": 0.0,
                                      "none": 0, "disagree": 0, "excused": 0,
                                      "listed": 0, "crossings": 0})
        if crossing is not None:
            band["listed"] += 1
            band["crossings"] += crossing
        if difference is None:
            band["none"] += 1
            if disagrees:
                band["disagree"] += 1
                if transition:
                    band["excused"] += 1
                else:
                    failures.append(f"event on one side only: lat {lat} {detail}")
            continue
        band["events"] += 1
        band["within"] += abs(difference) <= 1.0
        band["largest"] = max(band["largest"], abs(difference))
        if abs(lat) <= options.limit_latitude and abs(difference) > options.limit:
            failures.append(f"{difference:+.2f} min at lat {lat} {detail}")

    print(f"{len(cases)} runs of korvex, {len(results)} days compared with PyEphem {ephem.__version__}")
    print("(the sun's centre 50' below the geometric horizon; grid: " + options.grid + ")")
    print()
    print("| latitude | events | within ±1 min | largest difference (min) | none-days | none-days that disagree |")
    print("|---|---:|---:|---:|---:|---:|")
    for key in sorted(bands, key=lambda k: (-1 if k[0] == 0 else 1) * (k[1] + 5)):
        b = bands[key]
        share = f"{100.0 * b['within'] / b['events']:.1f} %" if b["events"] else "-"
        disagree = f"{b['disagree']}" + (f" ({b['excused']} at a transition)" if b["disagree"] else "")
        print(f"| {b['name']} | {b['events']} | {share} | {b['largest']:.2f} | {b['none']} | {disagree} |")

    polar = [key for key in sorted(bands, key=lambda k: k[0]) if bands[key]["listed"]]
    if polar:
        print()
        print(f"From {POLAR_LATITUDE:g} degrees, each listed time against the rule, with the reference's altitudes:")
        print()
        print("| latitude | listed times | a sunrise or sunset of the reference |")
        print("|---|---:|---:|")
        for key in polar:
            b = bands[key]
            print(f"| {b['name']} | {b['listed']} | {b['crossings']} ({100.0 * b['crossings'] / b['listed']:.1f} %) |")

    if failures:
        print(f"\n{len(failures)} failures; the first ones:", file=sys.stderr)
        for line in failures[:options.show]:
            print("  " + line, file=sys.stderr)
        return 1 if options.grid == "ci" else 0
    return 0


if __name__ == "__main__":
    sys.exit(main())
