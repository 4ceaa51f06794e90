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

/// Asks the whole dialogue, every answer into settings, the coordinates
/// signed (south and east negative). A place found by its name offers its
/// latitude, longitude and zone as the next three answers' defaults. At the
/// latitude prompt (LATITUDE_PICK_PROMPT while close names are shown), a
/// typed reply may pick a close name or name the place again
/// (readLatitudeReply): it becomes the place line (a pick as the table
/// holds it), and the latitude is asked again with the defaults of the
/// place found, or none. An answer given as an option is read when its
/// turn comes; when any is given, each question with a default and no
/// option takes its default without a prompt. Returns true with every
/// answer taken, or false when the dialogue stopped; refused (when not
/// nullptr) is set when it stopped at a given answer it refused.
[[nodiscard]] bool askRunSettings(const Console& console, const DialogueInputs& inputs, RunSettings& settings,
                                  bool* refused = nullptr);

/// Writes the banner: the program's name and version, BANNER_TITLE, and
/// BANNER_HELP_HINT, in the screen's charset.
void showBanner(const Console& console);

// Each ask function below takes, in source, an answer given as an option:
// read once without its prompt, its messages naming the option, and false
// when refused.

/// Reads the place name into code page 437 for the listing and into UTF-8
/// for the calendar file (see readPlaceLine); any text, empty included, is
/// accepted. LOST_CHARACTERS_NOTE follows when characters of the name have
/// no code page 437 form. When finder (not nullptr) finds the name, found
/// is set and FOUND_LINE names it in the screen's charset, the state left
/// out when empty or the name itself; when its line would lose characters,
/// the listing's name is the place's as the table holds it, and no note is
/// shown. When the name has a key but no place is found, NOT_FOUND_LINE
/// follows, and when there are names close to it CLOSE_NAMES_LINE and a
/// line for each, numbered for the latitude prompt to pick; those lines
/// belong to the question (shown under --quiet too). Returns false only
/// after a read error; inputEnded (when not nullptr) says whether the input
/// ended before the place's line, and shown (when not nullptr) gets the
/// lookup, whose close names are the numbers shown.
[[nodiscard]] bool askLocation(const Console& console, PlaceFinder finder, RunSettings& settings,
                               std::optional<Place>& found, const AnswerSource& source = AnswerSource{},
                               bool* inputEnded = nullptr, PlaceLookup* shown = nullptr);
/// Asks a year, or a range of years (parseYearRange), until one is valid.
/// Returns true with it in year and lastYear, or false when the dialogue
/// stops.
[[nodiscard]] bool askYear(const Console& console, RunSettings& settings, const AnswerSource& source = AnswerSource{});
/// Where the zone prompt's default comes from, handed down by the run.
struct ZoneSources {
    const char* tzValue = nullptr;        // TZ's value; nullptr: TZ unset
    const char* zoneDirectory = nullptr;  // TZDIR's: where zone files are; nullptr or empty: the system's
    const char* placeZone = nullptr;      // the found place's zone-database name; nullptr: no place
    ZoneClock clock;                      // a zone file's clock, for its standard time in the year asked
};

/// Asks the zone until one is valid. An empty reply, or the end of input
/// before any refusal, keeps the zone of the place found by name
/// (sources.placeZone, read by zoneOfFile) when it is usable, else the zone
/// from TZ (zoneOfTz) when there is one; TZ is not read at all when the
/// place gives the zone. ZONE_DEFAULT_PROMPT names it as the listing would.
/// A zone named by a zone file is looked up for settings.year, on
/// sources.clock (standardTime). A zone typed in hours whose minutes are
/// the offered zone's is that zone, its name and clock kept; any other
/// typed zone has no name and no clock. When TZ is set but gives no zone to
/// keep and the place gives none either, TZ_UNUSABLE_LINE comes once,
/// before the first prompt, and the zone must be typed. A reply longer than
/// REPLY_CAPACITY is refused. The label offered typed (typesLabel) takes
/// the default as Enter does. A reply with a '/' is a zone-database name in
/// any case, read as a place's is (its standard time for the year, its
/// name, its clock), or refused when it names no usable zone file. An
/// abbreviation (findZoneAbbreviation) is a fixed zone of that name without
/// a clock, or the default when it has the default's minutes. Anything else
/// is read by parseZone. Hours west alone (its bareNumber) that are, with
/// the sign turned and not 0, the default's standard time or an offset its
/// clock shows in the listed days are refused, naming the default's zone
/// (TURNED_EAST_ERROR, TURNED_WEST_ERROR). Once a zone is taken,
/// FAR_ZONE_NOTE follows (under --quiet too) when it is more than 3.5 hours
/// from the sun's time at settings.longitude (the date line aside): a sign
/// typed the wrong way. With source.takesDefault and no answer given, a
/// zone offered is kept without the prompt (the line about TZ belongs to
/// the prompt). Returns true with the zone in settings, or false when the
/// dialogue stops.
[[nodiscard]] bool askTimeZone(const Console& console, const ZoneSources& sources, RunSettings& settings,
                               const AnswerSource& source = AnswerSource{});

}  // namespace korvex

#endif
