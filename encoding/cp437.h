#ifndef KORVEX_ENCODING_CP437_H
#define KORVEX_ENCODING_CP437_H

#include <string>

namespace korvex {

// Code page 437, the listing's character set, against Unicode: the standard
// mapping table (the one iconv's CP437 and Python's cp437 codec use), in
// which bytes below 0x80 are ASCII.

/// How the console shows the few non-ASCII letters of the banner and help.
enum class ScreenCharset {
    Cp437,  // as the bytes of the text (C, POSIX or no locale): as ever
    Utf8,   // the locale's character type has the UTF-8 codeset
};

/// Reads a code page 437 byte. Returns the Unicode character it stands for.
[[nodiscard]] char32_t codePointFromCp437(unsigned char byte);

/// Finds the code page 437 byte of a Unicode character. Returns true with
/// byte set, or false when code page 437 lacks the character.
[[nodiscard]] bool cp437FromCodePoint(char32_t codePoint, unsigned char& byte);

/// Writes a code page 437 text as the console shows it. Returns it
/// unchanged for a code page 437 screen, or in UTF-8.
[[nodiscard]] std::string screenText(const char* text, ScreenCharset screen);

}  // namespace korvex

#endif
