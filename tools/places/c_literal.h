#ifndef KORVEX_TOOLS_PLACES_C_LITERAL_H
#define KORVEX_TOOLS_PLACES_C_LITERAL_H

// The generators' one way of writing a text as C++ source.

#include <cstdio>
#include <string>

/// The C++ literal of one text, its NUL included: printable ASCII as it is
/// (a quote and a backslash escaped), UTF-8 as its bytes, controls as
/// three-digit octal escapes.
inline std::string literal(const std::string& text) {
    std::string out = "\"";
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte == '"' || byte == '\\') {
            out += '\\';
            out += c;
        } else if (byte < 0x20 || byte == 0x7F) {
            char escape[8];
            std::snprintf(escape, sizeof escape, "\\%03o", byte);
            out += escape;
        } else {
            out += c;
        }
    }
    return out + "\\0\"";
}

#endif
