#ifndef KORVEX_WORDS_PROGRAM_H
#define KORVEX_WORDS_PROGRAM_H

#include "words/words.h"

namespace korvex {

// The program's words outside the dialogue and the files: the help text,
// the command line's errors, the run's progress lines and messages, and
// the lengths of time a zone's offset and the notes are said in.

// The help text's paragraphs, each line with its two leading blanks; the
// blank lines between them are the help's layout.
constexpr Word HELP_ABOUT = word(
    "  KORVEX produces a listing of the sunrise/sunset times for the\n"
    "  Bahá'í Fast. It needs to know your location name, latitude,\n"
    "  longitude, year and time zone (EST = 5, PST = 8, etc.). Here is\n"
    "  an example for Kalispell:\n");
constexpr Word HELP_EXAMPLE = word(
    "     Location: Kalispell, MT\n"
    "     Latitude: 48 11 45 N\n"
    "     Longitude: 114 18 47 W\n"
    "     Time Zone: 7\n"
    "     Year: 1995\n");
constexpr Word HELP_FILE = word(
    "  KORVEX will create a file named FASTyyy.LST (\"yyy\" is the Bahá'í\n"
    "  year) containing the sunrise/sunset table. In the example above,\n"
    "  the file would be named FAST151.LST.\n");
constexpr Word HELP_SWITCHES = word(
    "  If you want times in 24-hour format, type KORVEX /24.\n"
    "  For standard time where clocks change, type KORVEX /std.\n"
    "  For a calendar file FASTyyy.ics as well, type KORVEX /ics.\n");
constexpr Word HELP_MORE = word("  See the file KORVEX.TXT for more details.\n");
constexpr Word HELP_OPTIONS = word("  Options (a name may be shortened while it names one option only):\n");
// --help's options, each written after the option's name; one longer than
// the line leaves is carried on to the next line.
constexpr Word OPTION_PLACE = wordIn("option", "the place, as typed at the Location prompt");
constexpr Word OPTION_LATITUDE = wordIn("option", "the latitude, as typed at its prompt: 32 49 6 N");
constexpr Word OPTION_LONGITUDE = wordIn("option", "the longitude, as typed at its prompt: 34 59 19 E");
constexpr Word OPTION_YEAR = wordIn("option", "the year, or a range of years: 2027, 183, 2027-2030");
constexpr Word OPTION_ZONE = wordIn(
    "option", "the time zone, as typed at its prompt: 5, UTC+2, CST (North America's, 6 hours west), Europe/Berlin");
constexpr Word OPTION_24 = wordIn("option", "times in 24-hour format (/24)");
constexpr Word OPTION_STD = wordIn("option", "standard time where clocks change (/std)");
constexpr Word OPTION_DST = wordIn("option", "clock times with daylight saving time (/dst)");
constexpr Word OPTION_ICS = wordIn("option", "a calendar file FASTyyy.ics as well (/ics)");
constexpr Word OPTION_CSV = wordIn("option", "the table as CSV, FASTyyy.csv, as well (/csv)");
constexpr Word OPTION_JSON = wordIn("option", "the table as JSON, FASTyyy.json, as well (/json)");
constexpr Word OPTION_HTML = wordIn("option", "a page FASTyyy.html for printers and screens (/html)");
constexpr Word OPTION_REMIND = wordIn("option", "the calendar with alarms MINUTES before sunrise, sunset");
constexpr Word OPTION_OUTPUT_DIR = wordIn("option", "every file into the folder DIR");
constexpr Word OPTION_LANG = wordIn("option", "the language: fa, es, fr, pt, de, sw, hi, vi or en");
constexpr Word OPTION_QUIET = wordIn("option", "show nothing but the questions still asked");
constexpr Word OPTION_HELP = wordIn("option", "show this text");
constexpr Word OPTION_VERSION = wordIn("option", "show the version");
constexpr Word HELP_OPTIONS_NOTES = word(
    "  A value may also be the next argument: --year 2027. An answer given as\n"
    "  an option is not asked; with any, every default is taken unasked.\n"
    "  MINUTES is 0 to 240.\n"
    "  A range of years may be joined by to as well: --year=\"2027 to 2030\".\n"
    "  A latitude may be followed by its longitude, as maps copy them:\n"
    "  --latitude=\"40 42 46 N 74 0 22 W\".\n"
    "  Errors of the command line and refused answers end with status 2.\n"
    "  A --name that names no option is such an error, wherever it stands.\n");

// The command line's errors. printf: %s is the argument, or the option
// with its "--".
constexpr Word UNKNOWN_OPTION = word("Unknown option: %s");
constexpr Word MISSING_VALUE = word("Missing value for %s");
constexpr Word LINE_END_IN_VALUE = word("Line end in the value of %s");
constexpr Word BAD_REMIND_MINUTES = word("Bad value for reminder minutes (--remind)");

/// printf: %s is the folder, as given.
constexpr Word OUTPUT_FOLDER_UNUSABLE = word("Unable to use the output folder %s");
constexpr Word ZONE_NOT_HANDED_OVER = word("Unable to hand the zone to the C library");
constexpr Word WORKING = word("Working...");
// After the listing's Writing line in a language whose letters code page
// 437 lacks: the listing is written in English.
constexpr Word LISTING_STAYS_ENGLISH_NOTE = word(
    "Note: the listing is in English, as its code page has no letters for this language; the page (/html) and the "
    "calendar (/ics) are in this language.");

// The progress lines. printf: %s is the file's path.
constexpr Word WRITING_LISTING = word("Writing sunrise/sunset times to %s...");
constexpr Word WRITING_CALENDAR = word("Writing calendar to %s...");
constexpr Word WRITING_TABLE = word("Writing table to %s...");
constexpr Word WRITING_DATA = word("Writing data to %s...");
constexpr Word WRITING_PAGE = word("Writing page to %s...");

// A file not written; the system's reason follows.
constexpr Word LISTING_NOT_OPENED = word("Unable to open listing file");
constexpr Word LISTING_NOT_WRITTEN = word("Unable to write listing file");
constexpr Word CALENDAR_NOT_WRITTEN = word("Unable to write calendar file");
constexpr Word TABLE_NOT_WRITTEN = word("Unable to write table file");
constexpr Word DATA_NOT_WRITTEN = word("Unable to write data file");
constexpr Word PAGE_NOT_WRITTEN = word("Unable to write page file");
/// printf: %s is the file replaced.
constexpr Word ACCESS_LIST_NOT_KEPT = word("Unable to keep the access list of %s");

// A length of time, in the notes and the far zone's message. printf: %d is
// the count.
constexpr PluralWord DURATION_HOURS = plural("%d hour", "%d hours");
constexpr PluralWord DURATION_MINUTES = plural("%d minute", "%d minutes");
/// printf: the hours, then the minutes, each as its plural says it.
constexpr Word DURATION_HOURS_AND_MINUTES = wordIn("hours and minutes", "%s %s");

}  // namespace korvex

#endif
