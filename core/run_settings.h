#ifndef KORVEX_CORE_RUN_SETTINGS_H
#define KORVEX_CORE_RUN_SETTINGS_H

#include <string>

#include "core/zone.h"

namespace korvex {

// What the run is asked for: the command line's options and the dialogue's
// answers, handed to the search, the listing and the calendar.

/// Longest place name kept, in characters.
constexpr int LOCATION_CAPACITY = 79;
/// Longest place name kept in UTF-8, in bytes: LOCATION_CAPACITY characters
/// of at most four bytes each.
constexpr int LOCATION_UTF8_CAPACITY = 4 * LOCATION_CAPACITY;

/// An answer given on the command line (--place=TEXT): read when its
/// question's turn comes, in place of a reply line.
struct GivenAnswer {
    bool given = false;  // the option was given; otherwise the question is asked
    std::string text;    // its value, as the reply line it stands for
};

/// The dialogue's answers that the command line gives.
struct GivenAnswers {
    GivenAnswer place;      // --place
    GivenAnswer latitude;   // --latitude
    GivenAnswer longitude;  // --longitude
    GivenAnswer year;       // --year
    GivenAnswer zone;       // --zone
};

/// The files a run writes, one bit for each row of the formats' table
/// (formats/formats.h), in its order. The listing, its first row, is always
/// written.
struct FormatSet {
    unsigned rows = 1;  // bit i: the table's row i
};

/// What the command line asked for; fixed for the whole run.
struct RunOptions {
    bool twelveHourClock = true;   // false after a 24-hour switch (/24, -24, 24, --24)
    bool clockTimes = true;        // times as the zone's clock shows them, where it has one;
                                   // false after /std or --std, true again after /dst or --dst
    bool clockTimesAsked = false;  // /dst or --dst decided clockTimes (the later of it and /std)
    FormatSet formats{};           // the files each year gets: the listing, and those asked for
                                   // (/ics, /csv, /json, /html and their long options; --remind
                                   // asks for the calendar)
    int remindMinutes = -1;        // --remind: alarms this many minutes before each event,
                                   // 0..240; -1: none
    std::string outputDirectory{};  // --output-dir: where the files go, as given; empty: the current one
    bool quiet = false;            // --quiet, -q: only the prompts of questions still asked
    GivenAnswers answers{};        // --place, --latitude, --longitude, --year, --zone
};

/// The dialogue's answers: the place, where it is, the year and the zone.
/// The search and the listing take what they need from here.
struct RunSettings {
    char locationName[LOCATION_CAPACITY + 1] = {};  // place in code page 437, NUL-terminated
    char locationNameUtf8[LOCATION_UTF8_CAPACITY + 1] = {};  // the same place in UTF-8 (as typed, or
                                                             // the listing's bytes read as code
                                                             // page 437), NUL-terminated
    double latitude = 0.0;                          // degrees, north positive, -90..90
    double longitude = 0.0;                         // degrees, west positive, -180..180
    int year = 0;                                   // Gregorian, 1980..2080; a range's first
    int lastYear = 0;                               // a range's last year, year..2080; 0: year alone
    std::string foundPlace;                         // the place found by name, UTF-8, as the Found
                                                    // line names it without its zone ("Haifa,
                                                    // Haifa District, Israel"); empty: none found
    Zone zone;                                      // the zone: minutes west of Greenwich (-840..720
                                                    // typed, up to a day either way from TZ), its
                                                    // name, its clock; a typed zone has no name and
                                                    // no clock
};

}  // namespace korvex

#endif
