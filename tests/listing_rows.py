"""What the end-to-end clients read back from a listing: its rows and its
listed times, as the listing writes them."""

import re

# A row of the listing: day of Ala, weekday, day of March, sunrise, sunset.
ROW = re.compile(r"^ +(\d+) +[A-Z][a-z]{2} +(\d+) +(\S+) +(\S+) *$")


def minutes_of(text):
    """Minutes after midnight of a listed time: 7:17AM, 12:05PM, 07:17; None for (none)."""
    if text == "(none)":
        return None
    match = re.fullmatch(r"(\d+):(\d\d)(AM|PM)?", text)
    hour, minute, half = int(match.group(1)), int(match.group(2)), match.group(3)
    if half is not None:
        hour = hour % 12 + (12 if half == "PM" else 0)
    return hour * 60 + minute
