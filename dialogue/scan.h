#ifndef KORVEX_DIALOGUE_SCAN_H
#define KORVEX_DIALOGUE_SCAN_H

// Small pieces for reading replies and TZ values by hand, in the C locale
// whatever the process's locale is.

#include <string>

[[nodiscard]] bool isDigit(char c);
/// A to Z.
[[nodiscard]] bool isUpper(char c);
/// A to Z or a to z.
[[nodiscard]] bool isLetter(char c);
/// White space as the formatted-input conversions skip it.
[[nodiscard]] bool isSpace(char c);
/// p past any white space.
[[nodiscard]] const char* skipSpaces(const char* p);

/// Reads a plain decimal number at p: an optional '+' or '-', then digits
/// with at most one decimal point, one digit at least ("40.", ".5", "-33",
/// "+48.19"). A hex form, an exponent, inf and nan are no numbers; what may
/// follow the number is the caller's rule. Returns where the number ends,
/// with value set, or nullptr (value untouched) when p holds none.
[[nodiscard]] const char* readDecimal(const char* p, double& value);

/// text with each MINUS SIGN (U+2212), as phones type it, written as '-'
/// when text is well-formed UTF-8; any other text as it is.
[[nodiscard]] std::string withPlainMinus(const char* text);

/// An offset as TZ writes it: [+|-]h[:mm[:ss]].
struct ClockOffset {
    bool negative = false;   // a leading '-'
    long long hours = 0;     // digits saturate at a million: any more is out of range anyway
    long long minutes = 0;   // 0 when absent
    long long seconds = 0;   // 0 when absent
    bool hasMinutes = false; // ":" and digits followed the hours
};

/// The offset's size in seconds, its sign left out.
[[nodiscard]] long long offsetSeconds(const ClockOffset& offset);

/// The offset in seconds with its sign: west positive, as TZ and the zone
/// prompt both write it.
[[nodiscard]] long long signedOffsetSeconds(const ClockOffset& offset);

/// True when the offset's minutes and seconds are those of a clock, below
/// 60: "5:75" is no offset, whether typed or in TZ.
[[nodiscard]] bool hasClockParts(const ClockOffset& offset);

/// Reads an offset at p. Returns where it ends, or nullptr when no digit
/// follows the optional sign.
[[nodiscard]] const char* readClockOffset(const char* p, ClockOffset& offset);

#endif
