#include "dialogue/scan.h"

#include <charconv>
#include <cmath>
#include <cstring>
#include <system_error>

#include "core/units.h"
#include "encoding/utf8.h"

namespace korvex {
namespace {

constexpr const char* UTF8_MINUS_SIGN = "\xE2\x88\x92";  // U+2212
constexpr std::size_t UTF8_MINUS_SIGN_LENGTH = 3;
/// The dashes that join a range besides '-', each three bytes long.
constexpr const char* UTF8_DASHES[] = {"\xE2\x80\x93", "\xE2\x80\x94", UTF8_MINUS_SIGN};  // U+2013, U+2014
constexpr std::size_t UTF8_DASH_LENGTH = 3;

}  // namespace

const char* readDecimal(const char* p, double& value) {
    const bool negative = *p == '-';
    if (*p == '-' || *p == '+') ++p;
    const char* const first = p;
    bool digits = false;
    bool point = false;
    for (;; ++p) {
        if (isDigit(*p)) {
            digits = true;
        } else if (*p == '.' && !point) {
            point = true;
        } else {
            break;
        }
    }
    if (!digits) return nullptr;
    // The text is now digits and a point alone, which std::from_chars reads
    // the same in any locale. A reply is too short to overflow a double, but
    // a longer text would be out of range: too large, or too small for one.
    double read = 0.0;
    const std::from_chars_result result = std::from_chars(first, p, read, std::chars_format::fixed);
    if (result.ec == std::errc::result_out_of_range) {
        const char* leading = first;
        while (*leading == '0') ++leading;
        read = isDigit(*leading) ? HUGE_VAL : 0.0;
    } else if (result.ec != std::errc() || result.ptr != p) {
        return nullptr;
    }
    value = negative ? -read : read;
    return p;
}

std::string withPlainMinus(const char* text) {
    std::string plain(text);
    if (!isWellFormedUtf8(text)) return plain;
    for (std::size_t at = plain.find(UTF8_MINUS_SIGN); at != std::string::npos; at = plain.find(UTF8_MINUS_SIGN, at)) {
        plain.replace(at, UTF8_MINUS_SIGN_LENGTH, "-");
    }
    return plain;
}

const char* skipDash(const char* p, bool utf8) {
    if (*p == '-') return p + 1;
    if (!utf8) return nullptr;
    for (const char* dash : UTF8_DASHES) {
        if (std::strncmp(p, dash, UTF8_DASH_LENGTH) == 0) return p + UTF8_DASH_LENGTH;
    }
    return nullptr;
}

}  // namespace korvex
