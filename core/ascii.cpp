/*
 * Tests characters by comparing their codes with fixed ranges.
 */
#include "core/ascii.h"

namespace korvex {
bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

bool isUpper(char c) {
    return c >= 'A' && c <= 'Z';
}

bool isLetter(char c) {
    return isUpper(c) || (c >= 'a' && c <= 'z');
}

char asciiUpper(char c) {
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

bool isSpace(char c) {
    return c == ' ' || (c >= '\t' && c <= '\r');
}

// Stops at the terminating null, which is not a space; p must not be null.
const char* skipSpaces(const char* p) {
    while (isSpace(*p)) ++p;
    return p;
}

}  // namespace korvex
