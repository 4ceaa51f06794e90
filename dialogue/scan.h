#ifndef KORVEX_DIALOGUE_SCAN_H
#define KORVEX_DIALOGUE_SCAN_H

// Small pieces for reading replies by hand, in the C locale whatever the
// process's locale is. The characters' classes (core/ascii) and the offset
// rule that TZ shares with typed zones (zone/offset) come with them.

#include <string>

#include "core/ascii.h"
#include "zone/offset.h"

namespace korvex {

/// Reads a plain decimal number at p: an optional '+' or '-', then digits
/// with at most one decimal point, one digit at least ("40.", ".5", "-33",
/// "+48.19"). A hex form, an exponent, inf and nan are no numbers; what may
/// follow the number is the caller's rule. Returns where the number ends,
/// with value set, or nullptr (value untouched) when p holds none.
[[nodiscard]] const char* readDecimal(const char* p, double& value);

/// text with each MINUS SIGN (U+2212), as phones type it, written as '-'
/// when text is well-formed UTF-8; any other text as it is.
[[nodiscard]] std::string withPlainMinus(const char* text);

/// Where a dash at p ends: '-', and when utf8 (the reply is well-formed
/// UTF-8) the EN DASH, the EM DASH and the MINUS SIGN (U+2013, U+2014,
/// U+2212) as well; nullptr when p holds none.
[[nodiscard]] const char* skipDash(const char* p, bool utf8);

}  // namespace korvex

#endif
