#include "dialogue/dialogue.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "core/calendar.h"
#include "core/events.h"
#include "core/text_format.h"
#include "core/units.h"
#include "core/version.h"
#include "dialogue/coordinate.h"
#include "dialogue/place.h"
#include "dialogue/replies.h"
#include "words/dialogue.h"
#include "zone/name.h"
#include "zone/tz.h"

namespace korvex {
namespace {

/// The banner's first line starts with the program's name and version.
constexpr const char* BANNER_NAME = "KORVEX " KORVEX_VERSION_TEXT;
/// Farther than this from the longitude's own time, a zone is noted.
constexpr double FAR_ZONE_HOURS = 3.5;

static_assert(FIRST_YEAR == 1980 && LAST_YEAR == 2080, "the year messages name the range");

/// Where a zone that an empty answer may keep stands.
enum class OfferState {
    None,      // nothing to offer: TZ unset, or no place found
    Unusable,  // TZ set, or a place found, but it gives no zone to keep
    Offered,   // a zone an empty answer keeps
};

/// A zone that an empty answer may keep.
struct ZoneOffer {
    OfferState state = OfferState::None;
    Zone zone;          // when Offered
    std::string owner;  // when Offered: who gives it, as a turned sign's refusal names it: the
                        // place's zone-database name, TZ's value without a leading ':', or the label
};

/// The found place's zone (placeZone: its zone-database name; nullptr: no place found).
[[nodiscard]] ZoneOffer placeOffer(const ZoneSources& sources, int year) {
    ZoneOffer offer;
    if (sources.placeZone == nullptr || sources.placeZone[0] == '\0') return offer;
    offer.state = zoneOfFile(sources.placeZone, sources.zoneDirectory, year, sources.clock, offer.zone)
                      ? OfferState::Offered
                      : OfferState::Unusable;
    offer.owner = sources.placeZone;
    return offer;
}

/// TZ's zone: unset, unusable, or offered.
[[nodiscard]] ZoneOffer tzOffer(const ZoneSources& sources, int year) {
    ZoneOffer offer;
    if (sources.tzValue == nullptr) return offer;
    offer.state = zoneOfTz(sources.tzValue, sources.zoneDirectory, year, sources.clock, offer.zone)
                      ? OfferState::Offered
                      : OfferState::Unusable;
    offer.owner = sources.tzValue[0] == ':' ? sources.tzValue + 1 : sources.tzValue;
    if (offer.owner.empty()) offer.owner = zoneDisplayName(offer.zone);  // the empty TZ's PST
    return offer;
}

/// Makes the zone prompt, ZONE_DEFAULT_PROMPT naming the zone an empty
/// answer keeps as the listing would show it, else ZONE_PROMPT. Returns it,
/// on its own line.
[[nodiscard]] std::string zonePrompt(Language language, const ZoneOffer& offer) {
    if (offer.state != OfferState::Offered) return std::string("\n") + say(language, ZONE_PROMPT);
    return "\n" + formatted(say(language, ZONE_DEFAULT_PROMPT), zoneDisplayName(offer.zone).c_str());
}

/// Compares reply with the label that the prompt offers, as typesLabel
/// does. Returns true when it is that label: it takes the default, as
/// Enter does.
[[nodiscard]] bool typesOfferedLabel(const char* reply, const ZoneOffer& offered) {
    return offered.state == OfferState::Offered && typesLabel(reply, zoneDisplayName(offered.zone));
}

/// What a reply with a '/' comes to.
enum class ZoneNameCheck {
    NotAName,  // no '/': read as hours or UTC and GMT forms
    Usable,    // a zone file's zone, its standard time for the year looked up
    Unusable,  // refused: no such zone file, a damaged one, ':' before it, or beyond the range
};

/// Reads reply (blanks around it ignored) as a zone-database name when it
/// holds a '/': "America/New_York", a zone file as TZ may name one
/// (zoneOfFile for year), in any case: "asia/tehran" is the installed
/// name that matches it, Asia/Tehran. A leading ':' is TZ's way, not a reply's.
[[nodiscard]] ZoneNameCheck readZoneName(const char* reply, const ZoneSources& sources, int year, Zone& named) {
    const std::string name = trimmedReply(reply);
    if (name.find('/') == std::string::npos) return ZoneNameCheck::NotAName;
    if (name[0] == ':') return ZoneNameCheck::Unusable;
    std::string installed;
    if (!installedZoneName(name.c_str(), sources.zoneDirectory, installed)) return ZoneNameCheck::Unusable;
    return zoneOfFile(installed.c_str(), sources.zoneDirectory, year, sources.clock, named) ? ZoneNameCheck::Usable
                                                                                            : ZoneNameCheck::Unusable;
}

/// The typed form of a zone, as the prompt reads hours west: "-1", "5",
/// "-5:30", "9:30".
[[nodiscard]] std::string typedZoneText(int zoneMinutes) {
    const int size = std::abs(zoneMinutes);
    char text[32];
    if (size % MINUTES_PER_HOUR == 0) {
        std::snprintf(text, sizeof text, "%s%d", zoneMinutes < 0 ? "-" : "", size / MINUTES_PER_HOUR);
    } else {
        std::snprintf(text, sizeof text, "%s%d:%.2d", zoneMinutes < 0 ? "-" : "", size / MINUTES_PER_HOUR,
                      size % MINUTES_PER_HOUR);
    }
    return text;
}

/// The offsets, in minutes west, that a zone typed with its sign turned
/// would mirror: offered's standard time, then each offset its clock shows
/// from 00:00 standard time of the first listed day of year to 24:00 of the
/// last (a clock that cannot be read adds none).
[[nodiscard]] std::vector<int> turnableOffsets(const ZoneOffer& offered, int year, const ZoneClock& clock) {
    std::vector<int> minutesWest{offered.zone.minutes};
    const int firstDay = fastFirstDayOfYear(year);
    const long long from = utcSecondsOf(year, firstDay, 0, offered.zone.minutes);
    const long long until = utcSecondsOf(year, firstDay + FAST_DAYS, 0, offered.zone.minutes);
    std::vector<long> offsetsEast;
    if (!clockOffsetsBetween(offered.zone, from, until, clock, offsetsEast)) return minutesWest;
    for (const long east : offsetsEast) {
        const int west = static_cast<int>(-(east / SECONDS_PER_MINUTE));
        if (std::find(minutesWest.begin(), minutesWest.end(), west) == minutesWest.end()) minutesWest.push_back(west);
    }
    return minutesWest;
}

/// Makes the refusal of typedMinutes when it is one of offsets (minutes
/// west) with the sign turned, and not 0: TURNED_EAST_ERROR or
/// TURNED_WEST_ERROR, naming owner. Returns it, or an empty text when it is
/// not one of them.
[[nodiscard]] std::string turnedSignMessage(Language language, const std::string& owner,
                                            const std::vector<int>& offsets, int typedMinutes) {
    for (const int offset : offsets) {
        if (offset == 0 || typedMinutes != -offset) continue;
        return formatted(say(language, offset < 0 ? TURNED_EAST_ERROR : TURNED_WEST_ERROR), owner.c_str(),
                         durationText(offset, language).c_str(), typedZoneText(offset).c_str());
    }
    return "";
}

/// Notes a zone far from the sun's time at the longitude: most likely a
/// zone typed with the wrong sign, since no real zone is that far from its
/// land (the widest, western China's, is about 3 hours).
void noteFarZone(const Console& console, const RunSettings& settings) {
    const double zoneHours = settings.zone.minutes / static_cast<double>(MINUTES_PER_HOUR);
    double difference = std::fmod(zoneHours - settings.longitude / DEGREES_PER_HOUR, HOURS_PER_DAY);
    if (difference > HOURS_PER_DAY / 2) difference -= HOURS_PER_DAY;  // the date line does not count
    if (difference < -HOURS_PER_DAY / 2) difference += HOURS_PER_DAY;
    if (!(std::fabs(difference) > FAR_ZONE_HOURS)) return;
    const int hours = static_cast<int>(std::floor(std::fabs(difference) + 0.5));
    writeWarning(console, ("\n" + formatted(say(console.language, FAR_ZONE_NOTE, hours), hours) + "\n").c_str());
}

/// Takes zone as the run's and notes it when it is far from the sun's time.
/// Returns true: the answer is taken.
[[nodiscard]] bool takeZone(const Console& console, const Zone& zone, RunSettings& settings) {
    settings.zone = zone;
    noteFarZone(console, settings);
    return true;
}

/// A coordinate's default: a place's value, or one typed before.
struct CoordinateOffer {
    std::optional<double> degrees;  // north or east positive; none: no default
    bool exact = false;             // a decimal typed before: Enter takes it as it is, not
                                    // as its text rounded to whole seconds
};

/// One coordinate's question: what askUntilValid and takeCoordinateReply need.
struct CoordinateQuestion {
    CoordinateKind kind = CoordinateKind::Latitude;
    std::string prompt;          // on its own line, naming the default when there is one
    std::string defaultReply;    // the default as it would be typed; empty: none
    const double* exact = nullptr;  // the default's degrees, taken as they are; nullptr: its text is read
    AnswerSource source;         // with "" given when the default is taken unasked
};

/// Makes the question of a coordinate of kind with offer as its default:
/// its prompt (LATITUDE_PICK_PROMPT when picking), the default's text, and
/// the source, which takes the default as if Enter were pressed when other
/// answers are given as options. Returns it; it points into offer.
[[nodiscard]] CoordinateQuestion coordinateQuestion(Language language, CoordinateKind kind, bool picking,
                                                    const CoordinateOffer& offer, const AnswerSource& source) {
    const bool latitude = kind == CoordinateKind::Latitude;
    CoordinateQuestion question;
    question.kind = kind;
    question.source = source;
    if (offer.degrees) {
        question.defaultReply = coordinateReplyText(*offer.degrees, kind);
        question.prompt = "\n" + formatted(say(language, latitude ? LATITUDE_DEFAULT_PROMPT : LONGITUDE_DEFAULT_PROMPT),
                                           question.defaultReply.c_str());
        if (offer.exact) question.exact = &*offer.degrees;
        if (source.given == nullptr && source.takesDefault) question.source.given = "";
    } else {
        const Word prompt = !latitude ? LONGITUDE_PROMPT : picking ? LATITUDE_PICK_PROMPT : LATITUDE_PROMPT;
        question.prompt = std::string("\n") + say(language, prompt);
    }
    return question;
}

/// Judges one reply to question, as takeCoordinateReply does. Returns true
/// with result set, or false after reporting the refusal.
[[nodiscard]] bool takeCoordinate(const Console& console, const CoordinateQuestion& question, const Reply& read,
                                  const char* reply, Coordinate& result) {
    return takeCoordinateReply(console, question.kind, read, reply,
                               question.defaultReply.empty() ? nullptr : question.defaultReply.c_str(),
                               question.exact, question.source, result);
}

/// Stores a coordinate answer with its hemisphere's sign (north and west
/// positive) in value, and a pair's longitude in pairLongitude (when not
/// nullptr).
void storeCoordinate(const Coordinate& coordinate, double& value, std::optional<double>* pairLongitude) {
    value = coordinate.sign < 0 ? -coordinate.value : coordinate.value;
    if (pairLongitude != nullptr && coordinate.pairGiven) *pairLongitude = coordinate.pairLongitude;
}

/// Asks the longitude, with the place's own as its default when one was
/// found, or a pair's longitude typed at the latitude. Returns true with
/// it in settings, or false when the dialogue stops.
[[nodiscard]] bool askLongitude(const Console& console, const std::optional<Place>& place,
                                const std::optional<double>& pairLongitude, RunSettings& settings,
                                const AnswerSource& source) {
    CoordinateOffer offer{place ? std::optional<double>(place->longitude) : std::nullopt, false};
    if (pairLongitude) offer = CoordinateOffer{pairLongitude, true};
    const CoordinateQuestion question =
        coordinateQuestion(console.language, CoordinateKind::Longitude, false, offer, source);
    Coordinate coordinate;
    if (!askUntilValid(console, question.source, question.prompt.c_str(), false,
                       [&](const Reply& read, const char* reply) {
                           return takeCoordinate(console, question, read, reply, coordinate);
                       })) {
        return false;
    }
    storeCoordinate(coordinate, settings.longitude, nullptr);
    return true;
}

/// Makes the answer source of a question: its option's value, when given.
/// Returns it.
[[nodiscard]] AnswerSource answerSource(const GivenAnswer& answer, const char* option, bool anyGiven) {
    AnswerSource source;
    source.given = answer.given ? answer.text.c_str() : nullptr;
    source.option = option;
    source.takesDefault = anyGiven;
    return source;
}

/// Joins a place's names as the found line and the close names show them,
/// in UTF-8: its name, its state unless that is empty or the name itself,
/// its country. Returns them.
[[nodiscard]] std::string placeNames(const Place& place) {
    std::string names = std::string(place.name) + ", ";
    if (place.state[0] != '\0' && std::strcmp(place.state, place.name) != 0) names += std::string(place.state) + ", ";
    return names + place.country;
}

/// Writes FOUND_LINE, naming the place found, on a line of its own in the
/// screen's charset.
void writeFoundLine(const Console& console, const Place& place) {
    const std::string line =
        formatted(say(console.language, FOUND_LINE), placeNames(place).c_str(), place.zoneName);
    writeOut(console, screenLine(console, "\n" + line + "\n").c_str());
}

/// Makes the lines that say that no place was found, in UTF-8, with the
/// names close to it, numbered from 1 for the latitude prompt to pick.
/// Returns them.
[[nodiscard]] std::string notFoundLines(Language language, const PlaceLookup& lookup) {
    std::string lines = std::string("\n") + say(language, NOT_FOUND_LINE) + "\n";
    if (lookup.closeCount > 0) lines += std::string(say(language, CLOSE_NAMES_LINE)) + "\n";
    for (int i = 0; i < lookup.closeCount; ++i) {
        lines += "  " + std::to_string(i + 1) + "  " + placeNames(lookup.close[i]) + "\n";
    }
    return lines;
}

/// Reads a text as the place line typed, into line.
void feedText(PlaceLine& line, const char* text) {
    line = PlaceLine{};
    for (; *text != '\0'; ++text) feedPlaceLine(line, static_cast<unsigned char>(*text));
}

/// Writes the listing's name of a place found into settings: its name as
/// the table holds it, in code page 437 as a typed line would be.
void takeTableName(const Place& place, RunSettings& settings) {
    PlaceLine line;
    feedText(line, place.name);
    finishPlaceLine(line, settings.locationName);
}

/// Says everything a place line says once read: the lost-characters note,
/// and the place found (its line) or the lines that say none was, with the
/// names close to it. A found place whose line would lose characters is
/// listed by its table name instead, without the note. found and shown
/// (the lookup, for the close names' numbers) are set.
void takePlaceLine(const Console& console, PlaceFinder finder, const PlaceLine& line, bool read, RunSettings& settings,
                   std::optional<Place>& found, PlaceLookup& shown) {
    shown = PlaceLookup{};
    found.reset();
    if (read && finder != nullptr) shown = finder(line.query);
    const int lost = lostCharacterCount(line);
    if (shown.found && lost > 0) {
        takeTableName(shown.place, settings);  // the table's Latin name, not a row of question marks
    } else if (lost > 0) {
        const std::string note = formatted(say(console.language, LOST_CHARACTERS_NOTE, lost), lost);
        writeWarning(console, ("\n" + note + "\n").c_str());
    }
    if (shown.found) {
        found = shown.place;
        writeFoundLine(console, shown.place);
    } else if (shown.named) {
        const std::string lines = screenLine(console, notFoundLines(console.language, shown));
        // The names to pick from belong to the question, as its prompt does.
        if (shown.closeCount > 0) {
            writePrompt(console, lines.c_str());
        } else {
            writeOut(console, lines.c_str());
        }
    }
}

/// Asks the latitude, with the place's own as its default when one was
/// found; a pair typed at the latitude offers its longitude instead. A
/// typed reply may also pick a close name shown by its number, or name the
/// place again (readLatitudeReply): the place is then found or not as at
/// the place's prompt, it becomes the place line, and the latitude is asked
/// again with what it gives. Returns true with the latitude in settings, or
/// false when the dialogue stops.
[[nodiscard]] bool askLatitude(const Console& console, PlaceFinder finder, std::optional<Place>& place,
                               PlaceLookup& shown, RunSettings& settings, std::optional<double>& pairLongitude,
                               const AnswerSource& source) {
    for (;;) {
        const int closeCount = place ? 0 : shown.closeCount;  // with a place found, numbers are no picks
        const CoordinateOffer offer{place ? std::optional<double>(place->latitude) : std::nullopt, false};
        const CoordinateQuestion question =
            coordinateQuestion(console.language, CoordinateKind::Latitude, closeCount > 0, offer, source);
        LatitudeReply kind = LatitudeReply::Coordinate;
        int picked = 0;
        std::string name;
        Coordinate coordinate;
        const bool asked = askUntilValid(
            console, question.source, question.prompt.c_str(), false, [&](const Reply& read, const char* reply) {
                // Only a line typed may be a place; an answer given as an option is a coordinate.
                const bool typed = finder != nullptr && question.source.given == nullptr &&
                                   read.outcome == ReplyOutcome::Line && read.length > 0;
                kind = typed ? readLatitudeReply(reply, closeCount, picked) : LatitudeReply::Coordinate;
                if (kind == LatitudeReply::PlaceName) name = reply;
                return kind != LatitudeReply::Coordinate || takeCoordinate(console, question, read, reply, coordinate);
            });
        if (!asked) return false;
        if (kind == LatitudeReply::Coordinate) {
            storeCoordinate(coordinate, settings.latitude, &pairLongitude);
            return true;
        }
        if (kind == LatitudeReply::Pick) {
            const Place chosen = shown.close[picked - 1];
            shown = PlaceLookup{};
            place = chosen;
            PlaceLine table;  // the place line is now the picked name, everywhere
            feedText(table, chosen.name);
            finishPlaceLine(table, settings.locationName);
            finishPlaceLineUtf8(table, settings.locationNameUtf8);
            writeFoundLine(console, chosen);
            continue;
        }
        PlaceLine line;
        feedText(line, name.c_str());
        finishPlaceLine(line, settings.locationName);
        finishPlaceLineUtf8(line, settings.locationNameUtf8);
        takePlaceLine(console, finder, line, true, settings, place, shown);
    }
}

/// Judges one reply at the year's prompt (askUntilValid's take). Returns
/// true with the year or range in settings, or false after reporting why
/// the reply is refused.
[[nodiscard]] bool takeYearReply(const Console& console, const AnswerSource& source, const Reply& read,
                                 const char* reply, RunSettings& settings) {
    // An over-long reply, cut, could read as another year.
    const YearCheck check = read.outcome == ReplyOutcome::TooLong
                                ? YearCheck::NotANumber
                                : parseYearRange(reply, settings.year, settings.lastYear);
    switch (check) {
        case YearCheck::Accepted: return true;
        case YearCheck::NotANumber: reportAnswerError(console, source, BAD_YEAR_ERROR); break;
        case YearCheck::TooEarly: reportAnswerError(console, source, YEAR_TOO_EARLY_ERROR); break;
        case YearCheck::TooLate: reportAnswerError(console, source, YEAR_TOO_LATE_ERROR); break;
    }
    return false;
}

/// The zone an empty answer keeps, and what a typed zone is read against.
struct ZoneQuestion {
    const ZoneSources* sources = nullptr;
    ZoneOffer kept;        // the place's zone, else TZ's
    bool offered = false;  // kept is a zone to keep (Offered)
    AnswerSource source;   // with "" given when the zone offered is taken unasked
};

/// Judges one reply at the zone's prompt (askUntilValid's take): an empty
/// line, or the label offered, keeps the zone offered; then a zone-database
/// name, an abbreviation, and hours (parseZone), refused when they are the
/// default's offset with its sign turned. Returns true with the zone in
/// settings, or false after reporting why the reply is refused.
[[nodiscard]] bool takeZoneReply(const Console& console, const ZoneQuestion& question, const Reply& read,
                                 const char* reply, RunSettings& settings) {
    const ZoneOffer& kept = question.kept;
    const bool offered = question.offered;
    // An over-long reply, cut, could read as another zone.
    const bool tooLong = read.outcome == ReplyOutcome::TooLong;
    if (!tooLong && offered && (read.length == 0 || typesOfferedLabel(reply, kept))) {
        return takeZone(console, kept.zone, settings);
    }
    Zone named;
    const ZoneNameCheck name =
        tooLong ? ZoneNameCheck::NotAName : readZoneName(reply, *question.sources, settings.year, named);
    if (name == ZoneNameCheck::Usable) return takeZone(console, named, settings);
    const ZoneAbbreviation* abbreviation = tooLong ? nullptr : findZoneAbbreviation(reply);
    if (abbreviation != nullptr) {
        // "EST" at New York's EST keeps its clock, as "5" does.
        if (offered && abbreviation->minutesWest == kept.zone.minutes) return takeZone(console, kept.zone, settings);
        Zone fixed;  // a fixed zone of that name: no clock
        fixed.minutes = abbreviation->minutesWest;
        fixed.name = abbreviation->name;
        return takeZone(console, fixed, settings);
    }
    int typedMinutes = 0;
    bool bareNumber = false;
    const ZoneCheck check = tooLong || name == ZoneNameCheck::Unusable ? ZoneCheck::NotANumber
                                                                       : parseZone(reply, typedMinutes, &bareNumber);
    switch (check) {
        case ZoneCheck::Accepted: {
            // Hours west alone that are the default with the sign turned: a zone written as the world writes it.
            const bool mayBeTurned = bareNumber && offered && typedMinutes != kept.zone.minutes && typedMinutes != 0;
            const std::string turned =
                mayBeTurned ? turnedSignMessage(console.language, kept.owner,
                                                turnableOffsets(kept, settings.year, question.sources->clock),
                                                typedMinutes)
                            : std::string();
            if (!turned.empty()) {
                reportAnswerError(console, question.source, turned.c_str());
                return false;
            }
            // Hours that are the offered zone's are that zone, clock and all.
            if (offered && typedMinutes == kept.zone.minutes) return takeZone(console, kept.zone, settings);
            Zone typed;  // any other typed zone is shown as its GMT offset, one fixed offset: no clock of its own
            typed.minutes = typedMinutes;
            return takeZone(console, typed, settings);
        }
        case ZoneCheck::NotANumber: reportAnswerError(console, question.source, BAD_ZONE_ERROR); break;
        case ZoneCheck::OutOfRange: reportAnswerError(console, question.source, ZONE_RANGE_ERROR); break;
    }
    return false;
}

}  // namespace

void showBanner(const Console& console) {
    const std::string banner = std::string("\n  ") + BANNER_NAME + "  -- " + say(console.language, BANNER_TITLE) +
                               "\n  " + say(console.language, BANNER_HELP_HINT) + "\n\n";
    writeOut(console, screenLine(console, banner).c_str());
}

bool askLocation(const Console& console, PlaceFinder finder, RunSettings& settings, std::optional<Place>& found,
                 const AnswerSource& source, bool* inputEnded, PlaceLookup* shown) {
    // At the end of input the name stays empty; the next prompt stops the run,
    // or, when every later answer is given, the dialogue at its end.
    PlaceLine line;
    const auto readLine = [&](const Console& from) { return readPlaceLine(from, settings.locationName, line); };
    if (source.given == nullptr) writePrompt(console, (std::string("\n") + say(console.language, LOCATION_PROMPT)).c_str());
    const Reply read = source.given == nullptr ? readLine(console) : readGivenLine(console, source.given, readLine);
    if (read.outcome == ReplyOutcome::ReadError) return false;
    if (inputEnded != nullptr) *inputEnded = read.outcome == ReplyOutcome::EndOfInput;
    finishPlaceLineUtf8(line, settings.locationNameUtf8);  // empty at the end of input, as the name
    PlaceLookup lookup;
    takePlaceLine(console, finder, line, read.outcome == ReplyOutcome::Line, settings, found, lookup);
    if (shown != nullptr) *shown = lookup;
    return true;
}

bool askYear(const Console& console, RunSettings& settings, const AnswerSource& source) {
    const std::string prompt = std::string("\n") + say(console.language, YEAR_PROMPT);
    return askUntilValid(console, source, prompt.c_str(), false, [&](const Reply& read, const char* reply) {
        return takeYearReply(console, source, read, reply, settings);
    });
}

bool askTimeZone(const Console& console, const ZoneSources& sources, RunSettings& settings,
                 const AnswerSource& source) {
    // The place's zone first: a table for Haifa made in New York wants Haifa's.
    const ZoneOffer place = placeOffer(sources, settings.year);
    const bool placeGives = place.state == OfferState::Offered;
    const ZoneOffer fromTz = placeGives ? ZoneOffer{} : tzOffer(sources, settings.year);  // TZ's file unopened
    ZoneQuestion question;
    question.sources = &sources;
    question.kept = placeGives ? place : fromTz;
    question.offered = question.kept.state == OfferState::Offered;
    question.source = source;
    // With answers given as options, the zone offered is taken as if Enter were pressed.
    if (source.given == nullptr && source.takesDefault && question.offered) question.source.given = "";
    if (fromTz.state == OfferState::Unusable && question.source.given == nullptr) {
        // The prompt's own line.
        writePrompt(console, (std::string("\n") + say(console.language, TZ_UNUSABLE_LINE) + "\n").c_str());
    }
    const std::string prompt = zonePrompt(console.language, question.kept);
    // An empty reply, or the end of input before any refusal, keeps the zone offered.
    return askUntilValid(console, question.source, prompt.c_str(), question.offered,
                         [&](const Reply& read, const char* reply) {
                             return takeZoneReply(console, question, read, reply, settings);
                         });
}

bool askRunSettings(const Console& console, const DialogueInputs& inputs, RunSettings& settings, bool* refused) {
    const GivenAnswers& answers = inputs.answers;
    const bool anyGiven = answers.place.given || answers.latitude.given || answers.longitude.given ||
                          answers.year.given || answers.zone.given;
    const AnswerSource placeSource = answerSource(answers.place, "--place", anyGiven);
    const AnswerSource latitudeSource = answerSource(answers.latitude, "--latitude", anyGiven);
    const AnswerSource longitudeSource = answerSource(answers.longitude, "--longitude", anyGiven);
    const AnswerSource yearSource = answerSource(answers.year, "--year", anyGiven);
    const AnswerSource zoneSource = answerSource(answers.zone, "--zone", anyGiven);
    // A step that stops with its answer given as an option has refused that answer.
    const auto stop = [refused](const AnswerSource& source) {
        if (refused != nullptr) *refused = source.given != nullptr;
        return false;
    };
    // TZ's value is kept as it was at the start: the clock sets TZ for the C library.
    const std::string tzValue = inputs.tzValue != nullptr ? inputs.tzValue : "";
    ZoneSources sources;
    sources.tzValue = inputs.tzValue != nullptr ? tzValue.c_str() : nullptr;
    sources.zoneDirectory = inputs.zoneDirectory;
    sources.clock = inputs.clock;
    showBanner(console);
    std::optional<Place> place;
    PlaceLookup shown;        // the names close to a place not found, to pick from
    bool placeEnded = false;  // the input ended at the place's prompt
    if (!askLocation(console, inputs.findPlace, settings, place, placeSource, &placeEnded, &shown)) {
        return stop(placeSource);
    }
    std::optional<double> pairLongitude;
    if (!askLatitude(console, inputs.findPlace, place, shown, settings, pairLongitude, latitudeSource)) {
        return stop(latitudeSource);
    }
    if (!askLongitude(console, place, pairLongitude, settings, longitudeSource)) return stop(longitudeSource);
    if (!askYear(console, settings, yearSource)) return stop(yearSource);
    if (place) {
        sources.placeZone = place->zoneName;
        settings.foundPlace = placeNames(*place);
    }
    if (!askTimeZone(console, sources, settings, zoneSource)) return stop(zoneSource);
    // Every later answer was given or a default: no prompt met the end of the
    // input, which must still end the run rather than list a place never named.
    return !(placeEnded && reportIfDialogueEnds(console, ReplyOutcome::EndOfInput));
}

}  // namespace korvex
