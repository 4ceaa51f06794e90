#ifndef KORVEX_DIALOGUE_DIALOGUE_H
#define KORVEX_DIALOGUE_DIALOGUE_H

#include <optional>

#include "core/clock_reading.h"
#include "core/run_settings.h"
#include "dialogue/console.h"
#include "dialogue/tz.h"
#include "places/places.h"

// The dialogue: banner, place, latitude, longitude, year and time zone, in
// that order, each asked until its answer is valid. Each ask function
// returns true with its answer stored in the settings, or false when the
// dialogue must stop (the input ended or could not be read; already reported).

/// Outcome of a year reply.
enum class YearCheck { Accepted, NotANumber, TooEarly, TooLate };
/// Outcome of a time-zone reply.
enum class ZoneCheck { Accepted, NotANumber, OutOfRange };

/// Gregorian 1980..2080 or Bahá'í 136..236, from the leading integer of
/// reply; year is written only when Accepted.
YearCheck parseYear(const char* reply, int& year);

/// Hours west of Greenwich, -14..12, from the start of reply: a number with
/// fractions ("5.5", or "5,5" with a decimal comma), or hours and minutes
/// as TZ writes them ("-5:30", "5:45:00"; minutes and seconds below 60, the
/// sign for the whole). Or, in any case, UTC or GMT alone (0), or followed by
/// a sign and such hours without a sign of their own, east of Greenwich as
/// the world writes them: "UTC+2" is -2, "GMT-5:30" 5:30; blanks may stand
/// around the sign. Trailing text is ignored, except after UTC or GMT alone.
/// zoneMinutes (truncated toward zero) is written only when Accepted.
ZoneCheck parseZone(const char* reply, int& zoneMinutes);

/// Looks up the place that a place line names, or the names close to it:
/// places' lookUpPlace in a run, made-up places under test.
using PlaceFinder = PlaceLookup (*)(const PlaceQuery& query);

/// What the dialogue takes from outside besides its console, handed down
/// by the run, which alone reads the environment.
struct DialogueInputs {
    const char* tzValue = nullptr;          // TZ's value; nullptr: TZ unset. Read at the start,
                                            // before the clock sets TZ for the C library
    const char* zoneDirectory = nullptr;    // TZDIR's: where zone files are; nullptr or empty: the system's
    ZoneClock clock;                        // a zone file's clock, for its standard time in the year asked
    PlaceFinder findPlace = &::lookUpPlace;  // the places by name
};

/// The whole dialogue: every answer, the coordinates signed (south and east
/// negative), into settings. A place found by its name offers its latitude,
/// longitude and zone as the next three answers' defaults.
bool askRunSettings(const Console& console, const DialogueInputs& inputs, RunSettings& settings);

/// The greeting line and the hint to ask for help.
void showBanner(const Console& console);
/// Reads the place name into code page 437 for the listing and into UTF-8
/// for the calendar file (see readPlaceLine); any text, empty included, is
/// accepted. A note follows when characters of the name have no code page
/// 437 form. When finder (not nullptr) finds the name, found is set and a
/// line names it in the screen's charset: "\nFound: Haifa, Haifa District,
/// Israel (Asia/Jerusalem)\n" (the state left out when empty or the name
/// itself). When the name has a key but no place is found, the lines that
/// say so follow: "\nNot in the list of places.\n", and when there are
/// names close to it, "Names close to it:\n" and a line for each,
/// "  Paris, Texas, United States of America\n".
/// Returns false only after a read error.
bool askLocation(const Console& console, PlaceFinder finder, RunSettings& settings, std::optional<Place>& found);
bool askYear(const Console& console, RunSettings& settings);
/// An empty reply, or the end of input, keeps the zone of the place found by
/// name (fromPlace, when not nullptr, see zoneFromPlace) when it is usable,
/// else the zone from TZ when there is one; the prompt then names it as the
/// listing would ("\nTime Zone (Enter for EST): "). A zone named by a zone
/// file is looked up first, for settings.year, on clock (standardTime). When
/// TZ is set but gives no zone to keep and the place gives none either, a
/// line says so once, before the first prompt, and the zone must be typed.
/// A reply longer than REPLY_CAPACITY is refused. Once a zone is taken, a
/// note follows when it is more than 3.5 hours from the sun's time at
/// settings.longitude (the date line aside): a sign typed the wrong way.
bool askTimeZone(const Console& console, const ZoneClock& clock, TzDefault& fromTz, RunSettings& settings,
                 TzDefault* fromPlace = nullptr);

#endif
