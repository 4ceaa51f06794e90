#ifndef KORVEX_TOOLS_PLACES_C_LITERAL_H
#define KORVEX_TOOLS_PLACES_C_LITERAL_H

// The generators' shared ways of writing C++ source: a text as a literal,
// texts kept once in one pool, and lists of numbers.

#include <cstdio>
#include <map>
#include <string>
#include <vector>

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

/// Texts kept once each, as offsets into one pool of NUL-terminated strings.
struct Pool {
    std::map<std::string, std::size_t> offsets;
    std::vector<std::string> texts;
    std::size_t size = 0;

    std::size_t offsetOf(const std::string& text) {
        const auto found = offsets.find(text);
        if (found != offsets.end()) return found->second;
        offsets.emplace(text, size);
        texts.push_back(text);
        const std::size_t offset = size;
        size += text.size() + 1;
        return offset;
    }
};

/// Prints numbers, a dozen a line.
inline void printNumbers(std::FILE* out, const std::vector<std::size_t>& numbers) {
    for (std::size_t i = 0; i < numbers.size(); ++i) {
        std::fprintf(out, "%s%zu,%s", i % 12 == 0 ? "    " : " ", numbers[i],
                     i % 12 == 11 || i + 1 == numbers.size() ? "\n" : "");
    }
}

#endif
