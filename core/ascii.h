#ifndef KORVEX_CORE_ASCII_H
#define KORVEX_CORE_ASCII_H

namespace korvex {

// Characters as the C locale classes them, whatever the process's locale is:
// replies, TZ values and zone names are read by hand with these.

bool isDigit(char c);
/// A to Z.
bool isUpper(char c);
/// A to Z or a to z.
bool isLetter(char c);
/// White space as the formatted-input conversions skip it.
bool isSpace(char c);
/// p past any white space.
const char* skipSpaces(const char* p);

}  // namespace korvex

#endif
