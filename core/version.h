#ifndef KORVEX_CORE_VERSION_H
#define KORVEX_CORE_VERSION_H

// The version as the help text, the banner and the listing show it. The
// build reads its project version (2.13) from this line, so change it here;
// the docs check then names every page that still shows the old one. A
// macro, so that it joins the fixed texts at compile time.
#define KORVEX_VERSION_TEXT "V02.13"

#include <string>

namespace korvex {

/// Writes the version as a number, the leading V and the leading zeros of
/// the major number dropped. Returns "2.13" for "V02.13".
[[nodiscard]] inline std::string korvexVersionNumber() {
    std::string number = std::string(KORVEX_VERSION_TEXT).substr(1);  // less its V
    while (number.size() > 1 && number[0] == '0' && number[1] != '.') number.erase(0, 1);
    return number;
}

}  // namespace korvex

#endif
