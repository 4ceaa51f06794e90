#ifndef KORVEX_DIALOGUE_REPLIES_H
#define KORVEX_DIALOGUE_REPLIES_H

#include <string>

namespace korvex {

// The readers of the year's, the zone's and the latitude prompt's replies:
// a reply in, a value and an outcome out, with no console. The cases of
// each form are in replies_test.cpp.

/// Outcome of a year reply.
enum class YearCheck { Accepted, NotANumber, TooEarly, TooLate };
/// Outcome of a time-zone reply.
enum class ZoneCheck { Accepted, NotANumber, OutOfRange };

/// Reads a year, Gregorian 1980..2080 or Bahá'í 136..236: an integer (an
/// optional sign and digits) with nothing but blanks around it. Returns
/// Accepted with year set, NotANumber for any other text, TooLate for
/// 237..999 (past the last Bahá'í year) and above 2080, TooEarly for
/// anything else.
[[nodiscard]] YearCheck parseYear(const char* reply, int& year);

/// Reads a year or a range of years: a year as parseYear reads one, or two
/// joined by a dash (skipDash) or by "to" in any case, blanks allowed around
/// the join and the whole, the last end digits alone, both of one era and
/// the first not after the last. Returns Accepted with year and lastYear
/// set (lastYear is year for a single year), else the first end's outcome,
/// then the last's, then NotANumber.
[[nodiscard]] YearCheck parseYearRange(const char* reply, int& year, int& lastYear);

/// Reads a zone in hours west of Greenwich, -14..12: a plain decimal
/// number (readDecimal, a decimal comma as a point) or hours and minutes as
/// TZ writes them, followed by the end or a blank and then anything; UTC or
/// GMT alone, or with a sign and such hours, east positive as the world
/// writes them; a sign and exactly four digits, east positive as date +%z
/// writes them. Returns Accepted with zoneMinutes (truncated toward zero),
/// OutOfRange beyond the limits, NotANumber for any other text. bareNumber
/// (when not nullptr) is set when the reply was hours west alone, the forms
/// whose sign may be typed the wrong way round.
[[nodiscard]] ZoneCheck parseZone(const char* reply, int& zoneMinutes, bool* bareNumber = nullptr);

/// A zone's common abbreviation, read as a fixed zone of that name.
struct ZoneAbbreviation {
    const char* name;  // in capitals
    int minutesWest;   // its offset, as typed here
};

/// Looks reply up in the table of the abbreviations people type (North
/// America's CST, not China's or Cuba's; GMT and UTC are parseZone's),
/// blanks around it ignored, in any case. Returns the abbreviation, or
/// nullptr when reply is none of them.
[[nodiscard]] const ZoneAbbreviation* findZoneAbbreviation(const char* reply);

/// Compares reply with label, blanks around the reply ignored, A to Z in
/// any case, a MINUS SIGN as '-'. Returns true when they are the same.
[[nodiscard]] bool typesLabel(const char* reply, const std::string& label);

/// Cuts the blanks around reply. Returns what is left.
[[nodiscard]] std::string trimmedReply(const char* reply);

/// What a reply at the latitude prompt is.
enum class LatitudeReply {
    Coordinate,  // read as a coordinate
    Pick,        // one of the numbers of the close names shown
    PlaceName,   // a place's name typed again: no digit, not blank
};

/// Reads a reply at the latitude prompt while closeCount names close to a
/// place not found are shown (0: none, or a place was found). Returns Pick,
/// with picked set (1..closeCount), for one of their numbers alone with
/// blanks around it; PlaceName for a reply with no digit that is not blank;
/// Coordinate for any other.
[[nodiscard]] LatitudeReply readLatitudeReply(const char* reply, int closeCount, int& picked);

}  // namespace korvex

#endif
