#ifndef KORVEX_CORE_ASCII_H
#define KORVEX_CORE_ASCII_H

namespace korvex {

// Characters as the C locale classes them, whatever the process's locale is:
// replies, TZ values and zone names are read by hand with these.

/// Tells whether c is a digit. Returns true for 0 to 9.
[[nodiscard]] bool isDigit(char c);
/// Tells whether c is a capital. Returns true for A to Z.
[[nodiscard]] bool isUpper(char c);
/// Tells whether c is a letter. Returns true for A to Z and a to z.
[[nodiscard]] bool isLetter(char c);
/// Turns a small letter into its capital. Returns the capital of a to z,
/// and any other c as it is.
[[nodiscard]] char asciiUpper(char c);
/// Tells whether c is white space as the formatted-input conversions skip
/// it. Returns true for a blank, a tab, a line end, a vertical tab, a form
/// feed and a carriage return.
[[nodiscard]] bool isSpace(char c);
/// Skips the white space at p. Returns the first character after it.
[[nodiscard]] const char* skipSpaces(const char* p);

}  // namespace korvex

#endif
