#ifndef KORVEX_DIALOGUE_DIALOGUE_H
#define KORVEX_DIALOGUE_DIALOGUE_H

#include <optional>

#include "core/clock_reading.h"
#include "core/run_settings.h"
#include "dialogue/console.h"
#include "core/zone.h"
#include "places/places.h"

namespace korvex {

// The dialogue: banner, place, latitude, longitude, year and time zone, in
// that order, each asked until its answer is valid. Each ask function
// returns true with its answer stored in the settings, or false when the
// dialogue must stop (the input ended or could not be read; already reported).

/// Outcome of a year reply.
enum class YearCheck { Accepted, NotANumber, TooEarly, TooLate };
/// Outcome of a time-zone reply.
enum class ZoneCheck { Accepted, NotANumber, OutOfRange };

/// Gregorian 1980..2080 or Bahá'í 136..236: reply is an integer (an
/// optional sign and digits) with nothing but blanks around it, else
/// NotANumber ("2031 AD", "2027.5"); 237..999 are TooLate (past the last
/// Bahá'í year), anything else below 1980 TooEarly. year is written only
/// when Accepted.
[[nodiscard]] YearCheck parseYear(const char* reply, int& year);

/// A year reply that may be a range: two numbers joined by a dash
/// (skipDash: '-', and in a well-formed UTF-8 reply the en dash, the em
/// dash and the minus sign) or by "to" in any case, blanks allowed around
/// the join and around the whole ("2027-2030", " 183 - 186 ", "2027–2030",
/// "2027 to 2030"); the last end is digits alone. Its first end is checked
/// as parseYear does, then its second, then both must be of one era with
/// the first not after the last (else NotANumber). A single year is
/// parseYear's, lastYear set to year; anything else after a year is
/// NotANumber. year and lastYear are written only when Accepted.
[[nodiscard]] YearCheck parseYearRange(const char* reply, int& year, int& lastYear);

/// Hours west of Greenwich, -14..12, from the start of reply: a plain
/// decimal number ("5.5", or "5,5" with a decimal comma; see readDecimal),
/// or hours and minutes as TZ writes them ("-5:30", "5:45:00"; minutes and
/// seconds below 60, the sign for the whole). Or, in any case, UTC or GMT
/// alone (0), or followed by a sign and such hours without a sign of their
/// own, east of Greenwich as the world writes them: "UTC+2" is -2,
/// "GMT-5:30" 5:30, and exactly four digits are hours and minutes,
/// "UTC+0200" (minutes of 60 or more are NotANumber); blanks may stand
/// around the sign. In a well-formed UTF-8 reply a MINUS SIGN is '-'. The
/// number is followed by the end or a blank ("5abc", "0x5", "5e3",
/// "UTC+5abc" are NotANumber); text after the blank is ignored, except
/// after UTC or GMT alone. A sign and exactly four digits are hours and
/// minutes as date +%z writes them, east positive: "+0330" is -210,
/// "-0500" 300. zoneMinutes (truncated toward zero) is written only when
/// Accepted. bareNumber (when not nullptr) says whether the reply was
/// hours west alone ("5", "-3:30", "+3.5"), the forms whose sign may be
/// typed the wrong way round; the others name east themselves.
[[nodiscard]] ZoneCheck parseZone(const char* reply, int& zoneMinutes, bool* bareNumber = nullptr);

/// Looks up the place that a place line names, or the names close to it:
/// places' lookUpPlace in a run, made-up places under test.
using PlaceFinder = PlaceLookup (*)(const PlaceQuery& query);

/// What the dialogue takes from outside besides its console, handed down
/// by the run, which alone reads the environment.
struct DialogueInputs {
    GivenAnswers answers;                   // the answers given as options (--place=TEXT)
    const char* tzValue = nullptr;          // TZ's value; nullptr: TZ unset. Read at the start,
                                            // before the clock sets TZ for the C library
    const char* zoneDirectory = nullptr;    // TZDIR's: where zone files are; nullptr or empty: the system's
    ZoneClock clock;                        // a zone file's clock, for its standard time in the year asked
    PlaceFinder findPlace = &lookUpPlace;  // the places by name
};

/// The whole dialogue: every answer, the coordinates signed (south and east
/// negative), into settings. A place found by its name offers its latitude,
/// longitude and zone as the next three answers' defaults. At the latitude
/// prompt, a typed reply that is exactly one of the close names' numbers
/// (blanks around it) picks that place when none was found, and one with no
/// digit that is not blank is the place's name typed again, looked up as at
/// the place's prompt; either way it becomes the place line ("Chicago" as
/// the table holds it, for a pick), and the latitude is asked again with
/// the defaults of the place found, or none. The prompt is "\nLatitude (or a
/// number above): " while close names are shown. Any other reply, and a
/// latitude given as an option, is a coordinate.
/// An answer given as an option is read when its turn comes; when any is
/// given, each question with a default and no option takes its default
/// without a prompt. refused (when not nullptr) is set when the dialogue
/// stopped at a given answer it refused.
[[nodiscard]] bool askRunSettings(const Console& console, const DialogueInputs& inputs, RunSettings& settings,
                                  bool* refused = nullptr);

/// The greeting line and the hint to ask for help.
void showBanner(const Console& console);
/// Reads the place name into code page 437 for the listing and into UTF-8
/// for the calendar file (see readPlaceLine); any text, empty included, is
/// accepted. A note follows when characters of the name have no code page
/// 437 form. When finder (not nullptr) finds the name, found is set and a
/// line names it in the screen's charset: "\nFound: Haifa, Haifa District,
/// Israel (Asia/Jerusalem)\n" (the state left out when empty or the name
/// itself); when its line would lose characters, the listing's name is the
/// place's as the table holds it ("Tehran"), and no note is shown. When the
/// name has a key but no place is found, the lines that say so follow:
/// "\nNot in the list of places.\n", and when there are names close to it,
/// "Names close to it:\n" and a line for each, numbered for the latitude
/// prompt to pick, "  1  Paris, Texas, United States of America\n"; those
/// lines belong to the question (shown under --quiet too).
/// Returns false only after a read error; inputEnded (when not nullptr)
/// says whether the input ended before the place's line, and shown (when not
/// nullptr) gets the lookup, whose close names are the numbers shown.
/// Each ask function takes, in source, an answer given as an option: read
/// once without its prompt, its messages naming the option, and false when
/// refused.
[[nodiscard]] bool askLocation(const Console& console, PlaceFinder finder, RunSettings& settings,
                               std::optional<Place>& found, const AnswerSource& source = AnswerSource{},
                               bool* inputEnded = nullptr, PlaceLookup* shown = nullptr);
/// A year, or a range of years (parseYearRange) into year and lastYear.
[[nodiscard]] bool askYear(const Console& console, RunSettings& settings, const AnswerSource& source = AnswerSource{});
/// Where the zone prompt's default comes from, handed down by the run.
struct ZoneSources {
    const char* tzValue = nullptr;        // TZ's value; nullptr: TZ unset
    const char* zoneDirectory = nullptr;  // TZDIR's: where zone files are; nullptr or empty: the system's
    const char* placeZone = nullptr;      // the found place's zone-database name; nullptr: no place
    ZoneClock clock;                      // a zone file's clock, for its standard time in the year asked
};

/// An empty reply, or the end of input, keeps the zone of the place found by
/// name (sources.placeZone, read by zoneOfFile) when it is usable, else the
/// zone from TZ (zoneOfTz) when there is one; TZ is not read at all when the
/// place gives the zone. The prompt names it as the listing would ("\nTime
/// Zone (Enter for EST): "). A zone named by a zone file is looked up for
/// settings.year, on sources.clock (standardTime). A
/// zone typed in hours whose minutes are the offered zone's is that zone,
/// its name and clock kept; any other typed zone has no name and no clock.
/// When TZ is set but gives no zone to keep and the place gives none
/// either, a line says so once, before the first prompt, and the zone must
/// be typed. A reply longer than REPLY_CAPACITY is refused. The label
/// offered typed ("est" at "Enter for EST", any case, blanks around it)
/// takes the default as Enter does. A reply with a '/' is a zone-database
/// name in any case ("asia/tehran" is the installed Asia/Tehran), read as a
/// place's is (its standard time for the year, its name, its clock), or
/// refused when it names no usable zone file. An abbreviation of the table
/// of common ones (EST, CST, CET, AEST; any case) is a fixed zone of that
/// name without a clock, or the default when it has the default's minutes.
/// Anything else is read by parseZone. Hours west alone (its bareNumber)
/// that are, with the sign turned and not 0, the default's standard time
/// or an offset its clock shows in the listed days are refused, naming the
/// default's zone: "Asia/Tehran is 3 hours 30 minutes east of Greenwich,
/// which is typed -3:30 here". Once a zone is taken, a note follows (under
/// --quiet too) when it is more than 3.5 hours from the sun's time at
/// settings.longitude (the date line aside): a sign typed the wrong way.
/// With source.takesDefault and no answer given, a zone offered is kept
/// without the prompt (the line about TZ belongs to the prompt).
[[nodiscard]] bool askTimeZone(const Console& console, const ZoneSources& sources, RunSettings& settings,
                               const AnswerSource& source = AnswerSource{});

}  // namespace korvex

#endif
