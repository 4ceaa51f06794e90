#ifndef KORVEX_DIALOGUE_COORDINATE_H
#define KORVEX_DIALOGUE_COORDINATE_H

#include <string>

#include "dialogue/console.h"
#include "words/words.h"

namespace korvex {

/// Which coordinate is asked for: it sets the limit (90 or 180 degrees), the
/// hemisphere letters (N/S or W/E) and the letter of an all-zero reply.
enum class CoordinateKind { Latitude, Longitude };

/// Outcome of degrees, minutes and seconds.
enum class DmsCheck {
    Accepted,
    OutOfRange,  // a component out of range
    TooBig,      // the total is above the limit
};

/// Degrees, minutes and seconds as decimal degrees, with their outcome.
struct DmsDegrees {
    DmsCheck check = DmsCheck::Accepted;
    double degrees = 0.0;  // decimal degrees, 0..limit, when Accepted; 0 otherwise
};

/// Longest hemisphere word kept; only its first character matters.
constexpr int HEMISPHERE_WORD_CAPACITY = 9;

/// Turns degrees, minutes and seconds into decimal degrees. Returns them
/// Accepted, or OutOfRange unless 0 <= degrees <= limit, 0 <= minutes < 60
/// and 0 <= seconds < 60, or TooBig when their total is above the limit.
[[nodiscard]] DmsDegrees dmsToDegrees(double degrees, double minutes, double seconds, CoordinateKind kind);

/// One coordinate read as "degrees minutes seconds word", "degrees minutes
/// word" or "degrees word".
struct CoordinateAttempt {
    double degrees = 0.0;
    double minutes = 0.0;                          // 0 when not given
    double seconds = 0.0;                          // 0 when not given
    char word[HEMISPHERE_WORD_CAPACITY + 1] = {};  // first characters of the hemisphere word;
                                                   // empty: none was read
    int count = 0;          // items read, 0..4; 0 for an empty or blank reply too
    bool followed = false;  // more than blanks follows what was read
};

/// Reads up to three numbers and a word, each after optional blanks, as a
/// formatted scan does: the count stops at the first item that is missing
/// or not a number, and one or two numbers count with the word that follows
/// them. A word ends at a blank, a comma, a digit or a sign; a letter glued
/// to a number is a word of its own. Numbers are plain decimals
/// (readDecimal; a MINUS SIGN reads as '-'), each followed by the end, a
/// blank or a letter; a number followed by anything else makes the whole
/// reply unreadable. Symbols count as blanks: ' and " always; in a reply
/// that is well-formed UTF-8 the degree sign, the masculine ordinal, the
/// prime and the double prime; in any other, code page 437's degree sign
/// and ordinal (0xF8, 0xA7). Returns what was read (count 0 when the reply
/// is unreadable), and whether anything but blanks follows it.
[[nodiscard]] CoordinateAttempt scanCoordinate(const char* reply);

/// A reply of decimal degrees, as maps and phones give them (ISO 6709:
/// north and east positive).
struct DecimalDegreesReply {
    int count = 0;        // 0: not this form; 1: one number; 2: a pair, latitude then longitude
    double first = 0.0;   // degrees as typed, when count is 1 or 2
    double second = 0.0;  // degrees as typed, when count is 2
};

/// Reads reply as decimal degrees: one number with a decimal point or a
/// sign (a bare whole number is not this form), or two such numbers
/// separated by a comma (blanks around it allowed) or by blanks alone, with
/// nothing else but blanks and the symbols that scanCoordinate takes as
/// blanks. A sign stands right before the digits; a MINUS SIGN in a
/// well-formed UTF-8 reply is one. Returns the numbers read, count 0 when
/// reply is not this form.
[[nodiscard]] DecimalDegreesReply scanDecimalDegrees(const char* reply);

/// What one reply comes to: an accepted value and sign, or up to two messages
/// to report, in order.
struct CoordinateCheck {
    bool accepted = false;
    double value = 0.0;                  // decimal degrees, >= 0, when accepted
    int sign = 0;                        // +1 north or west, -1 south or east, when accepted
    Word messages[2] = {};               // to report when not accepted
    int messageCount = 0;
    bool readBack = false;               // decimal degrees or a pair: say how it was read
    double typedDegrees = 0.0;           // the value read, north or east positive, when readBack
    bool pair = false;                   // a latitude typed with its longitude, when readBack
    double pairLongitude = 0.0;          // that longitude as typed, east positive, when pair
};

/// Reads reply as a pair copied from a map: a whole latitude with N or S
/// (as scanCoordinate reads one) and, after blanks and at most one comma, a
/// whole longitude with E or W or decimal degrees (scanDecimalDegrees' one
/// number, east positive), and nothing after but blanks. Returns false,
/// check untouched, when reply has not that shape; otherwise true, with
/// check holding the latitude's range message, else the longitude's, else
/// the pair accepted: the latitude as value and sign, the longitude exactly
/// as typed in pairLongitude.
[[nodiscard]] bool checkMapPair(const char* reply, CoordinateCheck& check);

/// Checks a reply: decimal degrees (scanDecimalDegrees; a pair only when
/// pairAllowed and kind is Latitude), each within the kind's limit (a
/// pair's longitude within 180); then, where a pair is allowed, a pair as a
/// map writes it (checkMapPair); otherwise degrees, minutes, seconds and
/// the hemisphere's letter, with nothing after them but blanks. Returns
/// the value taken, or the messages of its refusal.
[[nodiscard]] CoordinateCheck checkCoordinate(const char* reply, CoordinateKind kind, bool pairAllowed = false);

/// A valid answer: value in decimal degrees and the hemisphere's sign.
struct Coordinate {
    double value = 0.0;          // >= 0
    int sign = 1;                // +1 north or west, -1 south or east
    bool pairGiven = false;      // a latitude reply that gave the longitude too
    double pairLongitude = 0.0;  // that longitude, degrees east positive, when pairGiven
};

/// Turns decimal degrees (north or east positive) into an answer. Returns
/// their size with the sign of S or W below zero, N for a latitude of zero
/// or more, E for a longitude above zero and W for zero, as
/// coordinateReplyText writes the letter.
[[nodiscard]] Coordinate coordinateFromDegrees(double degrees, CoordinateKind kind);

/// Writes degrees north or east positive (a place's latitude or longitude)
/// as a reply would give them, rounded to whole seconds (s = floor(|degrees|
/// * 3600 + 0.5)). Returns "d m s L", L being S for a negative latitude,
/// else N, and E for a positive longitude, else W.
[[nodiscard]] std::string coordinateReplyText(double degrees, CoordinateKind kind);

/// Judges one reply line at a coordinate's prompt (askUntilValid's take):
/// a line too long is refused as no coordinate; an empty line reads as
/// defaultReply when there is one (not nullptr), or, when defaultDegrees is
/// given too, takes those degrees (north or east positive) exactly; any
/// other is read by checkCoordinate, a pair allowed at the latitude's. A
/// reply of decimal degrees or a pair is followed by the line that says how
/// it was read (READ_AS_LINE, READ_AS_PAIR_LINE), as a place's default is
/// shown. Returns true with result set, or false after reporting why the
/// reply is refused (naming the option of source.given).
[[nodiscard]] bool takeCoordinateReply(const Console& console, CoordinateKind kind, const Reply& read,
                                       const char* reply, const char* defaultReply, const double* defaultDegrees,
                                       const AnswerSource& source, Coordinate& result);

/// Writes prompt and reads replies until one is valid, each judged by
/// takeCoordinateReply (an answer given as source.given is read once,
/// without the prompt). Returns true with result set, or false when the
/// input ended or could not be read, or the given answer was refused
/// (already reported).
[[nodiscard]] bool askCoordinate(const Console& console, CoordinateKind kind, const char* prompt, Coordinate& result,
                                 const char* defaultReply = nullptr, const double* defaultDegrees = nullptr,
                                 const AnswerSource& source = AnswerSource{});

}  // namespace korvex

#endif
