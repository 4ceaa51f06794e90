#ifndef KORVEX_CORE_ZONE_H
#define KORVEX_CORE_ZONE_H

#include <string>

namespace korvex {

// The zone a run lists its times in, as the dialogue settles it once: its
// standard time, its name and where its clock comes from. zone/ finds,
// reads and checks it; everything after the dialogue only reads this record.

/// Where a zone's clock comes from, when it has one of its own.
enum class ClockSource {
    None,        // one fixed offset: a typed zone, MST7, the empty TZ's PST
    ZoneFile,    // a zone file, read and checked once (fileBytes)
    PosixRules,  // a POSIX zone with its own daylight rules (rules)
};

/// A zone as the run uses it.
struct Zone {
    int minutes = 0;         // standard time, minutes west of Greenwich
    std::string name;        // its own name (TZ's, or its zone file's abbreviation), as given;
                             // the listing shows it through zoneDisplayName, else a GMT offset
    bool yearlyStandard = false;  // minutes and name are the zone file's standard time in the
                                  // Fast, looked up again for each year of a range
    ClockSource clock = ClockSource::None;
    std::string fileName;    // ZoneFile: the zone-database name, as "America/New_York"
    std::string fileBytes;   // ZoneFile: the file's bytes, read once and checked
    std::string rules;       // PosixRules: the TZ text, as "EST5EDT,M3.2.0,M11.1.0"
};

}  // namespace korvex

#endif
