#ifndef KORVEX_CORE_TEXT_FORMAT_H
#define KORVEX_CORE_TEXT_FORMAT_H

#include <cstdarg>
#include <cstdio>
#include <string>
#include <vector>

namespace korvex {

// Texts whose lines have no fixed width (the notes, the calendar file, the
// page): formatted into a buffer as long as each needs.

/// Formats as std::snprintf does, into a buffer as long as the text needs,
/// so nothing is ever cut. Returns false, text unchanged, when the format
/// fails.
[[nodiscard]] __attribute__((format(printf, 2, 3))) inline bool formatText(std::string& text,
                                                                           const char* formatString, ...) {
    std::va_list arguments;
    va_start(arguments, formatString);
    std::va_list measuring;
    va_copy(measuring, arguments);
    const int length = std::vsnprintf(nullptr, 0, formatString, measuring);
    va_end(measuring);
    bool done = false;
    if (length >= 0) {
        std::vector<char> buffer(static_cast<std::size_t>(length) + 1);
        done = std::vsnprintf(buffer.data(), buffer.size(), formatString, arguments) == length;
        if (done) text.assign(buffer.data(), static_cast<std::size_t>(length));
    }
    va_end(arguments);
    return done;
}

/// text without its leading and trailing blanks.
[[nodiscard]] inline std::string trimmed(const std::string& text) {
    const std::size_t first = text.find_first_not_of(' ');
    if (first == std::string::npos) return "";
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

}  // namespace korvex

#endif
