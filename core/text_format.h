#ifndef KORVEX_CORE_TEXT_FORMAT_H
#define KORVEX_CORE_TEXT_FORMAT_H

#include <cstdarg>
#include <cstdio>
#include <string>
#include <vector>

namespace korvex {

// Texts whose lines have no fixed width (the notes, the calendar file, the
// page): formatted into a buffer as long as each needs.

/// Formats as std::vsnprintf does, into a buffer as long as the text needs,
/// so nothing is ever cut. Returns false, text unchanged, when the format
/// fails.
[[nodiscard]] inline bool formatTextList(std::string& text, const char* formatString, std::va_list arguments) {
    std::va_list again;
    va_copy(again, arguments);
    // Most texts fit a line: formatted once into this buffer, and only a
    // longer one formatted again into a buffer of its length.
    char line[256];
    const int length = std::vsnprintf(line, sizeof line, formatString, arguments);
    bool done = false;
    if (length >= 0 && static_cast<std::size_t>(length) < sizeof line) {
        text.assign(line, static_cast<std::size_t>(length));
        done = true;
    } else if (length >= 0) {
        std::vector<char> buffer(static_cast<std::size_t>(length) + 1);
        done = std::vsnprintf(buffer.data(), buffer.size(), formatString, again) == length;
        if (done) text.assign(buffer.data(), static_cast<std::size_t>(length));
    }
    va_end(again);
    return done;
}

/// Formats as std::snprintf does, into a buffer as long as the text needs,
/// so nothing is ever cut. Returns false, text unchanged, when the format
/// fails.
[[nodiscard]] __attribute__((format(printf, 2, 3))) inline bool formatText(std::string& text,
                                                                           const char* formatString, ...) {
    std::va_list arguments;
    va_start(arguments, formatString);
    const bool done = formatTextList(text, formatString, arguments);
    va_end(arguments);
    return done;
}

/// Formats as formatText does, for a text used at once (a prompt, a
/// message). Returns the text, empty when the format fails.
[[nodiscard]] __attribute__((format(printf, 1, 2))) inline std::string formatted(const char* formatString, ...) {
    std::va_list arguments;
    va_start(arguments, formatString);
    std::string text;
    if (!formatTextList(text, formatString, arguments)) text.clear();
    va_end(arguments);
    return text;
}

/// Trims the leading and trailing blanks off text. Returns what is left.
[[nodiscard]] inline std::string trimmed(const std::string& text) {
    const std::size_t first = text.find_first_not_of(' ');
    if (first == std::string::npos) return "";
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

}  // namespace korvex

#endif
