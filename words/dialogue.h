#ifndef KORVEX_WORDS_DIALOGUE_H
#define KORVEX_WORDS_DIALOGUE_H

// The dialogue's words: the banner, the prompts, the lines and notes that
// answer a reply, and the messages written after the error prefix. The
// line ends around them are the dialogue's. The names of the messages
// written after the error prefix end in _ERROR; the guide explains each of
// them (tests/docs.sh reads them from here).

#include "words/words.h"

namespace korvex {

/// Starts every error line, in every language, so that a user or a script
/// finds errors by it; not a word: it is never translated. The message said
/// follows it.
constexpr const char* ERROR_PREFIX = "?KORVEX - Error: ";

// The banner, after the program's name and version.
// Translators: The banner's first line, after "KORVEX V02.13  -- ". At most 58 characters.
constexpr Word BANNER_TITLE = word("Calculates sunrise/sunset for Bahá'í Fast");
// Translators: The banner's second line. KORVEX and ? stay as they are: the user types them.
constexpr Word BANNER_HELP_HINT = word("Type KORVEX ? for help.");

// The prompts; the reply is typed on the prompt's line.
// Translators: A prompt of the dialogue; the reply is typed after it on the same line, so it ends with ": ".
// It asks for the place's name.
constexpr Word LOCATION_PROMPT = word("Location: ");
// Translators: A prompt of the dialogue; the reply is typed after it on the same line, so it ends with ": ".
constexpr Word LATITUDE_PROMPT = word("Latitude: ");
// Translators: A prompt of the dialogue; the reply is typed after it on the same line, so it ends with ": ".
constexpr Word LONGITUDE_PROMPT = word("Longitude: ");
// Translators: A prompt of the dialogue; the reply is typed after it on the same line, so it ends with ": ".
// The reply is a year or a range of years.
constexpr Word YEAR_PROMPT = word("Year: ");
// Translators: A prompt of the dialogue; the reply is typed after it on the same line, so it ends with ": ".
constexpr Word ZONE_PROMPT = word("Time Zone: ");
/// printf: %s, the latitude that Enter takes, as typed.
// Translators: A prompt of the dialogue; the reply is typed after it on the same line, so it ends with ": ".
// %s is the latitude that Enter takes, as it would be typed: "32 49 6 N" (the hemisphere letters N, S, E and
// W stay in every language).
constexpr Word LATITUDE_DEFAULT_PROMPT = word("Latitude (Enter for %s): ");
/// printf: %s, the longitude that Enter takes, as typed.
// Translators: A prompt of the dialogue; the reply is typed after it on the same line, so it ends with ": ".
// %s is the longitude that Enter takes: "34 59 19 E".
constexpr Word LONGITUDE_DEFAULT_PROMPT = word("Longitude (Enter for %s): ");
/// printf: %s, the zone that Enter takes, by its name.
// Translators: A prompt of the dialogue; the reply is typed after it on the same line, so it ends with ": ".
// %s is the zone that Enter takes, by its name: "EST", "GMT+2".
constexpr Word ZONE_DEFAULT_PROMPT = word("Time Zone (Enter for %s): ");
/// While the names close to a place not found are shown, to pick from.
// Translators: A prompt of the dialogue; the reply is typed after it on the same line, so it ends with ": ".
// Shown after the numbered names close to a place not found: a number picks one of them, a name is looked up
// again, a latitude is read as one.
constexpr Word LATITUDE_PICK_PROMPT = word("Latitude (or a number above): ");

// The lines that follow the place's line.
/// printf: %s, the place's names; %s, its zone-database name.
// Translators: After the place's name is found: the first %s is the place as the list of places writes it
// ("Haifa, Haifa District, Israel"), the second its zone- database name ("Asia/Jerusalem").
constexpr Word FOUND_LINE = word("Found: %s (%s)");
// Translators: After a place's name that is not in the list of places.
constexpr Word NOT_FOUND_LINE = word("Not in the list of places.");
// Translators: Above a numbered list of places whose names are close to the one typed.
constexpr Word CLOSE_NAMES_LINE = word("Names close to it:");
/// printf: %d, the characters lost.
constexpr PluralWord LOST_CHARACTERS_NOTE =
    // Translators: A note after the place's name when the listing, written in code page 437, cannot show some
    // of its characters; %d counts them.
    plural("Note: %d character of the place name has no code page 437 form; the listing shows ? for it.",
           "Note: %d characters of the place name have no code page 437 form; the listing shows ? for them.");

// How a coordinate typed in decimal degrees was read.
/// printf: %s, the coordinate as degrees, minutes, seconds and letter.
// Translators: After a coordinate typed in decimal degrees: %s is how it was read, in degrees, minutes and
// seconds and a hemisphere letter: "40 42 46 N".
constexpr Word READ_AS_LINE = word("Read as %s.");
/// printf: %s, the latitude; %s, the longitude; each as READ_AS_LINE's.
// Translators: After a latitude and a longitude typed together: "40 42 46 N" and "74 0 22 W".
constexpr Word READ_AS_PAIR_LINE = word("Read as %s, %s.");

// The zone's lines.
// Translators: When the zone that the environment variable TZ names cannot be used. TZ stays.
constexpr Word TZ_UNUSABLE_LINE = word("The zone in TZ cannot be used; type the zone.");
/// printf: %d, the whole hours between the zone and the sun's time.
constexpr PluralWord FAR_ZONE_NOTE =
    // Translators: A note after the zone when it is far from the sun's time at the place: %d is 4 or more.
    // The zone is typed in hours west of Greenwich, so zones east of it are negative.
    plural("Note: this zone is %d hour from the sun's time here; zones east of Greenwich are negative.",
           "Note: this zone is %d hours from the sun's time here; zones east of Greenwich are negative.");

// The messages, each written after ERROR_PREFIX.
// Translators: An error message, written after "?KORVEX - Error: " on standard error (that prefix stays in
// English).
constexpr Word BAD_COORDINATE_ERROR = word("Bad or missing coordinate value");
// Translators: An error message, written after "?KORVEX - Error: " on standard error (that prefix stays in
// English). Degrees, minutes or seconds beyond their range.
constexpr Word COORDINATE_RANGE_ERROR = word("One or more values is out of range");
// Translators: An error message, written after "?KORVEX - Error: " on standard error (that prefix stays in
// English). N and S are the letters typed in every language.
constexpr Word LATITUDE_LETTER_ERROR = word("Latitude must be North (N) or South (S)");
// Translators: An error message, written after "?KORVEX - Error: " on standard error (that prefix stays in
// English). W and E are the letters typed in every language.
constexpr Word LONGITUDE_LETTER_ERROR = word("Longitude must be West (W) or East (E)");
// Translators: An error message, written after "?KORVEX - Error: " on standard error (that prefix stays in
// English). Degrees, minutes and seconds together are beyond 90 or 180 degrees.
constexpr Word COORDINATE_TOTAL_ERROR = word("Total of degrees+minutes+seconds too big");
// Translators: An error message, written after "?KORVEX - Error: " on standard error (that prefix stays in
// English).
constexpr Word BAD_YEAR_ERROR = word("Bad value for year");
// Translators: An error message, written after "?KORVEX - Error: " on standard error (that prefix stays in
// English). 136BE is the Bahá'í year (of the Badí' calendar) that begins in 1980.
constexpr Word YEAR_TOO_EARLY_ERROR = word("The year cannot be earlier than 136BE (1980)");
// Translators: An error message, written after "?KORVEX - Error: " on standard error (that prefix stays in
// English). 236BE is the Bahá'í year that begins in 2080.
constexpr Word YEAR_TOO_LATE_ERROR = word("The year cannot be later than 236BE (2080)");
// Translators: An error message, written after "?KORVEX - Error: " on standard error (that prefix stays in
// English).
constexpr Word BAD_ZONE_ERROR = word("Bad value for Time Zone");
// Translators: An error message, written after "?KORVEX - Error: " on standard error (that prefix stays in
// English). The zone is typed in hours west of Greenwich.
constexpr Word ZONE_RANGE_ERROR = word("The zone cannot be less than -14 or more than 12");
/// printf: %s, the zone's name; %s, how far it is; %s, the offset as typed.
// Translators: An error message, written after "?KORVEX - Error: " on standard error (that prefix stays in
// English). A zone typed with its sign turned: the first %s is the zone's name ("Asia/Tehran"), the second
// how far it is ("3 hours 30 minutes", made of the hour and minute entries), the third the offset as it is
// typed at the prompt ("-3:30").
constexpr Word TURNED_EAST_ERROR = word("%s is %s east of Greenwich, which is typed %s here");
/// printf: as TURNED_EAST_ERROR's, for a zone west of Greenwich.
// Translators: An error message, written after "?KORVEX - Error: " on standard error (that prefix stays in
// English). As the one above, for a zone west of Greenwich ("America/New_York is 4 hours west of Greenwich,
// which is typed 4 here").
constexpr Word TURNED_WEST_ERROR = word("%s is %s west of Greenwich, which is typed %s here");
// Translators: An error message, written after "?KORVEX - Error: " on standard error (that prefix stays in
// English). The input ended before every answer was read.
constexpr Word END_OF_INPUT_ERROR = word("Unexpected end of input; KORVEX will abort");
// Translators: An error message, written after "?KORVEX - Error: " on standard error (that prefix stays in
// English).
constexpr Word READ_ERROR = word("Read error; KORVEX will abort");

}  // namespace korvex

#endif
