#ifndef KORVEX_WORDS_PROGRAM_H
#define KORVEX_WORDS_PROGRAM_H

#include "words/words.h"

namespace korvex {

// The program's words outside the dialogue and the files: the help text,
// the command line's errors, the run's progress lines and messages, and
// the lengths of time a zone's offset and the notes are said in.

// The help text's paragraphs, each line with its two leading blanks; the
// blank lines between them are the help's layout.
// Translators: Part of the help text (KORVEX ?, --help), for an 80-column screen: keep each line within 70
// characters and the two blanks that start it. KORVEX, the switches (/24, /std, /ics) and the file names stay
// as they are. EST = 5, PST = 8 stay: they are typed so.
constexpr Word HELP_ABOUT = word(
    "  KORVEX produces a listing of the sunrise/sunset times for the\n"
    "  Bahá'í Fast. It needs to know your location name, latitude,\n"
    "  longitude, year and time zone (EST = 5, PST = 8, etc.). Here is\n"
    "  an example for Kalispell:\n");
// Translators: Part of the help text (KORVEX ?, --help), for an 80-column screen: keep each line within 70
// characters and the two blanks that start it. KORVEX, the switches (/24, /std, /ics) and the file names stay
// as they are. The example's answers: the words before each colon are the prompts as translated above
// (Location, Latitude, Longitude, Time Zone, Year); the answers stay.
constexpr Word HELP_EXAMPLE = word(
    "     Location: Kalispell, MT\n"
    "     Latitude: 48 11 45 N\n"
    "     Longitude: 114 18 47 W\n"
    "     Time Zone: 7\n"
    "     Year: 1995\n");
// Translators: Part of the help text (KORVEX ?, --help), for an 80-column screen: keep each line within 70
// characters and the two blanks that start it. KORVEX, the switches (/24, /std, /ics) and the file names stay
// as they are. "yyy" stands for the Bahá'í year's three digits.
constexpr Word HELP_FILE = word(
    "  KORVEX will create a file named FASTyyy.LST (\"yyy\" is the Bahá'í\n"
    "  year) containing the sunrise/sunset table. In the example above,\n"
    "  the file would be named FAST151.LST.\n");
// Translators: Part of the help text (KORVEX ?, --help), for an 80-column screen: keep each line within 70
// characters and the two blanks that start it. KORVEX, the switches (/24, /std, /ics) and the file names stay
// as they are.
constexpr Word HELP_SWITCHES = word(
    "  If you want times in 24-hour format, type KORVEX /24.\n"
    "  For standard time where clocks change, type KORVEX /std.\n"
    "  For a calendar file FASTyyy.ics as well, type KORVEX /ics.\n");
// Translators: Part of the help text (KORVEX ?, --help), for an 80-column screen: keep each line within 70
// characters and the two blanks that start it. KORVEX, the switches (/24, /std, /ics) and the file names stay
// as they are. KORVEX.TXT is the guide's file name.
constexpr Word HELP_MORE = word("  See the file KORVEX.TXT for more details.\n");
// Translators: Part of the help text (KORVEX ?, --help), for an 80-column screen: keep each line within 70
// characters and the two blanks that start it. KORVEX, the switches (/24, /std, /ics) and the file names stay
// as they are. Heads --help's list of options.
constexpr Word HELP_OPTIONS = word("  Options (a name may be shortened while it names one option only):\n");
// --help's options, each written after the option's name; one longer than
// the line leaves is carried on to the next line.
// Translators: A line of --help's options: the description written after the option's name (which stays in
// English, as TEXT, MINUTES and DIR do). A description longer than the line leaves is carried on to the next
// line.
constexpr Word OPTION_PLACE = wordIn("option", "the place, as typed at the Location prompt");
// Translators: A line of --help's options: the description written after the option's name (which stays in
// English, as TEXT, MINUTES and DIR do). A description longer than the line leaves is carried on to the next
// line. The example stays as typed.
constexpr Word OPTION_LATITUDE = wordIn("option", "the latitude, as typed at its prompt: 32 49 6 N");
// Translators: A line of --help's options: the description written after the option's name (which stays in
// English, as TEXT, MINUTES and DIR do). A description longer than the line leaves is carried on to the next
// line.
constexpr Word OPTION_LONGITUDE = wordIn("option", "the longitude, as typed at its prompt: 34 59 19 E");
// Translators: A line of --help's options: the description written after the option's name (which stays in
// English, as TEXT, MINUTES and DIR do). A description longer than the line leaves is carried on to the next
// line.
constexpr Word OPTION_YEAR = wordIn("option", "the year, or a range of years: 2027, 183, 2027-2030");
constexpr Word OPTION_ZONE = wordIn(
    // Translators: A line of --help's options: the description written after the option's name (which stays
    // in English, as TEXT, MINUTES and DIR do). A description longer than the line leaves is carried on to
    // the next line. The examples stay as typed; CST is North America's Central Standard Time.
    "option", "the time zone, as typed at its prompt: 5, UTC+2, CST (North America's, 6 hours west), Europe/Berlin");
// Translators: A line of --help's options: the description written after the option's name (which stays in
// English, as TEXT, MINUTES and DIR do). A description longer than the line leaves is carried on to the next
// line.
constexpr Word OPTION_24 = wordIn("option", "times in 24-hour format (/24)");
// Translators: A line of --help's options: the description written after the option's name (which stays in
// English, as TEXT, MINUTES and DIR do). A description longer than the line leaves is carried on to the next
// line.
constexpr Word OPTION_STD = wordIn("option", "standard time where clocks change (/std)");
// Translators: A line of --help's options: the description written after the option's name (which stays in
// English, as TEXT, MINUTES and DIR do). A description longer than the line leaves is carried on to the next
// line.
constexpr Word OPTION_DST = wordIn("option", "clock times with daylight saving time (/dst)");
// Translators: A line of --help's options: the description written after the option's name (which stays in
// English, as TEXT, MINUTES and DIR do). A description longer than the line leaves is carried on to the next
// line.
constexpr Word OPTION_ICS = wordIn("option", "a calendar file FASTyyy.ics as well (/ics)");
// Translators: A line of --help's options: the description written after the option's name (which stays in
// English, as TEXT, MINUTES and DIR do). A description longer than the line leaves is carried on to the next
// line.
constexpr Word OPTION_CSV = wordIn("option", "the table as CSV, FASTyyy.csv, as well (/csv)");
// Translators: A line of --help's options: the description written after the option's name (which stays in
// English, as TEXT, MINUTES and DIR do). A description longer than the line leaves is carried on to the next
// line.
constexpr Word OPTION_JSON = wordIn("option", "the table as JSON, FASTyyy.json, as well (/json)");
// Translators: A line of --help's options: the description written after the option's name (which stays in
// English, as TEXT, MINUTES and DIR do). A description longer than the line leaves is carried on to the next
// line.
constexpr Word OPTION_HTML = wordIn("option", "a page FASTyyy.html for printers and screens (/html)");
// Translators: A line of --help's options: the description written after the option's name (which stays in
// English, as TEXT, MINUTES and DIR do). A description longer than the line leaves is carried on to the next
// line.
constexpr Word OPTION_REMIND = wordIn("option", "the calendar with alarms MINUTES before sunrise, sunset");
// Translators: A line of --help's options: the description written after the option's name (which stays in
// English, as TEXT, MINUTES and DIR do). A description longer than the line leaves is carried on to the next
// line.
constexpr Word OPTION_OUTPUT_DIR = wordIn("option", "every file into the folder DIR");
// Translators: A line of --help's options: the description written after the option's name (which stays in
// English, as TEXT, MINUTES and DIR do). A description longer than the line leaves is carried on to the next
// line. The codes stay as they are.
constexpr Word OPTION_LANG = wordIn("option", "the language: fa, es, fr, pt, de, sw, hi, vi or en");
// Translators: A line of --help's options: the description written after the option's name (which stays in
// English, as TEXT, MINUTES and DIR do). A description longer than the line leaves is carried on to the next
// line.
constexpr Word OPTION_QUIET = wordIn("option", "show nothing but the questions still asked");
// Translators: A line of --help's options: the description written after the option's name (which stays in
// English, as TEXT, MINUTES and DIR do). A description longer than the line leaves is carried on to the next
// line.
constexpr Word OPTION_HELP = wordIn("option", "show this text");
// Translators: A line of --help's options: the description written after the option's name (which stays in
// English, as TEXT, MINUTES and DIR do). A description longer than the line leaves is carried on to the next
// line.
constexpr Word OPTION_VERSION = wordIn("option", "show the version");
constexpr Word HELP_OPTIONS_NOTES = word(
    // Translators: Part of the help text (KORVEX ?, --help), for an 80-column screen: keep each line within
    // 74 characters and the two blanks that start it. The option names and their values (--year 2027,
    // --year="2027 to 2030", --latitude="40 42 46 N 74 0 22 W", MINUTES) and the status 2 stay as they are;
    // the word "to" in "2027 to 2030" is read in English.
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
// Translators: An error message, written after "?KORVEX - Error: " on standard error (that prefix stays in
// English). %s is the argument as given: "--plce=Haifa".
constexpr Word UNKNOWN_OPTION = word("Unknown option: %s");
// Translators: An error message, written after "?KORVEX - Error: " on standard error (that prefix stays in
// English). %s is the option: "--year".
constexpr Word MISSING_VALUE = word("Missing value for %s");
// Translators: An error message, written after "?KORVEX - Error: " on standard error (that prefix stays in
// English). An option's value holds a line end; %s is the option: "--year".
constexpr Word LINE_END_IN_VALUE = word("Line end in the value of %s");
// Translators: An error message, written after "?KORVEX - Error: " on standard error (that prefix stays in
// English). --remind stays as it is.
constexpr Word BAD_REMIND_MINUTES = word("Bad value for reminder minutes (--remind)");

/// printf: %s is the folder, as given.
// Translators: An error message, written after "?KORVEX - Error: " on standard error (that prefix stays in
// English). %s is the folder given as --output-dir. The system's reason follows after ": ", as the C library
// gives it in English.
constexpr Word OUTPUT_FOLDER_UNUSABLE = word("Unable to use the output folder %s");
// Translators: An error message, written after "?KORVEX - Error: " on standard error (that prefix stays in
// English). The program could not pass the checked zone to the C library. The system's reason follows after
// ": ", as the C library gives it in English.
constexpr Word ZONE_NOT_HANDED_OVER = word("Unable to hand the zone to the C library");
// Translators: A progress line, once the questions are answered.
constexpr Word WORKING = word("Working...");
// Translators: After the listing's Writing line, in Persian, Hindi and
// Vietnamese, whose letters code page 437 lacks: the listing is written in
// English, the page and the calendar in the language.
constexpr Word LISTING_STAYS_ENGLISH_NOTE = word(
    "Note: the listing is in English, as its code page has no letters for this language; the page (/html) and the "
    "calendar (/ics) are in this language.");

// The progress lines. printf: %s is the file's path.
// Translators: A progress line: %s is the file's path, "FAST183.LST".
constexpr Word WRITING_LISTING = word("Writing sunrise/sunset times to %s...");
// Translators: A progress line: %s is the calendar file's path, "FAST183.ics".
constexpr Word WRITING_CALENDAR = word("Writing calendar to %s...");
// Translators: A progress line: %s is the CSV file's path, "FAST183.csv".
constexpr Word WRITING_TABLE = word("Writing table to %s...");
// Translators: A progress line: %s is the JSON file's path, "FAST183.json".
constexpr Word WRITING_DATA = word("Writing data to %s...");
// Translators: A progress line: %s is the page's path, "FAST183.html".
constexpr Word WRITING_PAGE = word("Writing page to %s...");

// A file not written; the system's reason follows.
// Translators: An error message, written after "?KORVEX - Error: " on standard error (that prefix stays in
// English). The system's reason follows after ": ", as the C library gives it in English.
constexpr Word LISTING_NOT_OPENED = word("Unable to open listing file");
// Translators: An error message, written after "?KORVEX - Error: " on standard error (that prefix stays in
// English). The system's reason follows after ": ", as the C library gives it in English.
constexpr Word LISTING_NOT_WRITTEN = word("Unable to write listing file");
// Translators: An error message, written after "?KORVEX - Error: " on standard error (that prefix stays in
// English). The system's reason follows after ": ", as the C library gives it in English.
constexpr Word CALENDAR_NOT_WRITTEN = word("Unable to write calendar file");
// Translators: An error message, written after "?KORVEX - Error: " on standard error (that prefix stays in
// English). The table is the CSV file. The system's reason follows after ": ", as the C library gives it in
// English.
constexpr Word TABLE_NOT_WRITTEN = word("Unable to write table file");
// Translators: An error message, written after "?KORVEX - Error: " on standard error (that prefix stays in
// English). The data are the JSON file. The system's reason follows after ": ", as the C library gives it in
// English.
constexpr Word DATA_NOT_WRITTEN = word("Unable to write data file");
// Translators: An error message, written after "?KORVEX - Error: " on standard error (that prefix stays in
// English). The system's reason follows after ": ", as the C library gives it in English.
constexpr Word PAGE_NOT_WRITTEN = word("Unable to write page file");
/// printf: %s is the file replaced.
// Translators: An error message, written after "?KORVEX - Error: " on standard error (that prefix stays in
// English). %s is the file replaced; its access list (ACL) could not be copied to the new file. The system's
// reason follows after ": ", as the C library gives it in English.
constexpr Word ACCESS_LIST_NOT_KEPT = word("Unable to keep the access list of %s");

// A length of time, in the notes and the far zone's message. printf: %d is
// the count.
// Translators: A length of time in notes and messages: "1 hour later", "3 hours 30 minutes".
constexpr PluralWord DURATION_HOURS = plural("%d hour", "%d hours");
// Translators: A length of time in notes and messages: "30 minutes".
constexpr PluralWord DURATION_MINUTES = plural("%d minute", "%d minutes");
/// printf: the hours, then the minutes, each as its plural says it.
// Translators: Joins the hours and the minutes of one length of time: "3 hours" and "30 minutes" make "3
// hours 30 minutes".
constexpr Word DURATION_HOURS_AND_MINUTES = wordIn("hours and minutes", "%s %s");

}  // namespace korvex

#endif
