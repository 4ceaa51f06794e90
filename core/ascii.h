#ifndef KORVEX_CORE_ASCII_H
#define KORVEX_CORE_ASCII_H

namespace korvex {

// Characters as the C locale classes them, whatever the process's locale is:
// replies, TZ values and zone names are read by hand with these.

[[nodiscard]] bool isDigit(char c);
/// A to Z.
[[nodiscard]] bool isUpper(char c);
/// A to Z or a to z.
[[nodiscard]] bool isLetter(char c);
/// c as a capital when it is a to z, else c itself.
[[nodiscard]] char asciiUpper(char c);
/// White space as the formatted-input conversions skip it.
[[nodiscard]] bool isSpace(char c);
/// p past any white space.
[[nodiscard]] const char* skipSpaces(const char* p);

}  // namespace korvex

#endif
