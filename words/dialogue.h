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
constexpr Word BANNER_TITLE = word("Calculates sunrise/sunset for Bahá'í Fast");
constexpr Word BANNER_HELP_HINT = word("Type KORVEX ? for help.");

// The prompts; the reply is typed on the prompt's line.
constexpr Word LOCATION_PROMPT = word("Location: ");
constexpr Word LATITUDE_PROMPT = word("Latitude: ");
constexpr Word LONGITUDE_PROMPT = word("Longitude: ");
constexpr Word YEAR_PROMPT = word("Year: ");
constexpr Word ZONE_PROMPT = word("Time Zone: ");
/// printf: %s, the latitude that Enter takes, as typed.
constexpr Word LATITUDE_DEFAULT_PROMPT = word("Latitude (Enter for %s): ");
/// printf: %s, the longitude that Enter takes, as typed.
constexpr Word LONGITUDE_DEFAULT_PROMPT = word("Longitude (Enter for %s): ");
/// printf: %s, the zone that Enter takes, by its name.
constexpr Word ZONE_DEFAULT_PROMPT = word("Time Zone (Enter for %s): ");
/// While the names close to a place not found are shown, to pick from.
constexpr Word LATITUDE_PICK_PROMPT = word("Latitude (or a number above): ");

// The lines that follow the place's line.
/// printf: %s, the place's names; %s, its zone-database name.
constexpr Word FOUND_LINE = word("Found: %s (%s)");
constexpr Word NOT_FOUND_LINE = word("Not in the list of places.");
constexpr Word CLOSE_NAMES_LINE = word("Names close to it:");
/// printf: %d, the characters lost.
constexpr PluralWord LOST_CHARACTERS_NOTE =
    plural("Note: %d character of the place name has no code page 437 form; the listing shows ? for it.",
           "Note: %d characters of the place name have no code page 437 form; the listing shows ? for them.");

// How a coordinate typed in decimal degrees was read.
/// printf: %s, the coordinate as degrees, minutes, seconds and letter.
constexpr Word READ_AS_LINE = word("Read as %s.");
/// printf: %s, the latitude; %s, the longitude; each as READ_AS_LINE's.
constexpr Word READ_AS_PAIR_LINE = word("Read as %s, %s.");

// The zone's lines.
constexpr Word TZ_UNUSABLE_LINE = word("The zone in TZ cannot be used; type the zone.");
/// printf: %d, the whole hours between the zone and the sun's time.
constexpr PluralWord FAR_ZONE_NOTE =
    plural("Note: this zone is %d hour from the sun's time here; zones east of Greenwich are negative.",
           "Note: this zone is %d hours from the sun's time here; zones east of Greenwich are negative.");

// The messages, each written after ERROR_PREFIX.
constexpr Word BAD_COORDINATE_ERROR = word("Bad or missing coordinate value");
constexpr Word COORDINATE_RANGE_ERROR = word("One or more values is out of range");
constexpr Word LATITUDE_LETTER_ERROR = word("Latitude must be North (N) or South (S)");
constexpr Word LONGITUDE_LETTER_ERROR = word("Longitude must be West (W) or East (E)");
constexpr Word COORDINATE_TOTAL_ERROR = word("Total of degrees+minutes+seconds too big");
constexpr Word BAD_YEAR_ERROR = word("Bad value for year");
constexpr Word YEAR_TOO_EARLY_ERROR = word("The year cannot be earlier than 136BE (1980)");
constexpr Word YEAR_TOO_LATE_ERROR = word("The year cannot be later than 236BE (2080)");
constexpr Word BAD_ZONE_ERROR = word("Bad value for Time Zone");
constexpr Word ZONE_RANGE_ERROR = word("The zone cannot be less than -14 or more than 12");
/// printf: %s, the zone's name; %s, how far it is; %s, the offset as typed.
constexpr Word TURNED_EAST_ERROR = word("%s is %s east of Greenwich, which is typed %s here");
/// printf: as TURNED_EAST_ERROR's, for a zone west of Greenwich.
constexpr Word TURNED_WEST_ERROR = word("%s is %s west of Greenwich, which is typed %s here");
constexpr Word END_OF_INPUT_ERROR = word("Unexpected end of input; KORVEX will abort");
constexpr Word READ_ERROR = word("Read error; KORVEX will abort");

}  // namespace korvex

#endif
