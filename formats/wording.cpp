#include "formats/wording.h"

#include <cstdio>
#include <iterator>
#include <limits>

#include "core/text_format.h"
#include "core/units.h"
#include "encoding/cp437.h"
#include "encoding/utf8.h"
#include "words/output.h"
#include "zone/name.h"

namespace korvex {
namespace {

constexpr const char* NOTE_INDENT = "  ";
constexpr const char* CONTINUATION_INDENT = "    ";
constexpr char32_t TURNED_COMMA = 0x02BB;  // the ʻ of ʻAlá, which code page 437 lacks
constexpr char TURNED_COMMA_IN_CP437 = '`';

/// The plain letters of À..ÿ, written where code page 437 lacks the
/// letter itself (Ã as A, õ as o); × and ÷ have none.
constexpr const char* LATIN1_PLAIN_LETTERS[] = {
    "A", "A", "A", "A", "A", "A", "AE", "C", "E", "E", "E", "E", "I", "I", "I", "I",   // À..Ï
    "D", "N", "O", "O", "O", "O", "O", nullptr, "O", "U", "U", "U", "U", "Y", "Th", "ss",  // Ð..ß
    "a", "a", "a", "a", "a", "a", "ae", "c", "e", "e", "e", "e", "i", "i", "i", "i",   // à..ï
    "d", "n", "o", "o", "o", "o", "o", nullptr, "o", "u", "u", "u", "u", "y", "th", "y",  // ð..ÿ
};
constexpr char32_t FIRST_LATIN1_LETTER = 0x00C0;

/// Says the plain form of a character code page 437 lacks, as the words of
/// the listing need it: a Latin letter without its accent, œ as oe, a
/// quotation mark as ", an apostrophe as ', a dash as -. Returns it, or
/// nullptr when the character has none.
[[nodiscard]] const char* plainForm(char32_t c) {
    if (c >= FIRST_LATIN1_LETTER && c < FIRST_LATIN1_LETTER + std::size(LATIN1_PLAIN_LETTERS)) {
        return LATIN1_PLAIN_LETTERS[c - FIRST_LATIN1_LETTER];
    }
    switch (c) {
        case 0x0152: return "OE";  // Œ
        case 0x0153: return "oe";  // œ
        case 0x2018: case 0x2019: case 0x201A: return "'";  // ‘ ’ ‚
        case 0x201C: case 0x201D: case 0x201E: return "\"";  // “ ” „
        case 0x2013: case 0x2014: return "-";  // – —
        case 0x00A0: case 0x202F: return " ";  // no-break spaces
        default: return nullptr;
    }
}

/// The marks a terminal draws over or beside the character before them, in
/// no column of their own, as wcwidth counts them, for the scripts the notes
/// are written in: combining accents, the Arabic script's vowel marks, the
/// Devanagari vowel signs above and below, nukta and virama, and the zero
/// width joiners and marks (ZWNJ of Persian, LRM, RLM).
constexpr char32_t NO_COLUMN_RANGES[][2] = {
    {0x0300, 0x036F}, {0x0610, 0x061A}, {0x064B, 0x065F}, {0x0670, 0x0670}, {0x06D6, 0x06DC},
    {0x06DF, 0x06E4}, {0x06E7, 0x06E8}, {0x06EA, 0x06ED}, {0x0900, 0x0902}, {0x093A, 0x093A},
    {0x093C, 0x093C}, {0x0941, 0x0948}, {0x094D, 0x094D}, {0x0951, 0x0957}, {0x0962, 0x0963},
    {0x200B, 0x200F}, {0xFE00, 0xFE0F},
};

/// Tells whether c takes no column of its own. Returns true for the marks
/// of NO_COLUMN_RANGES.
[[nodiscard]] bool takesNoColumn(char32_t c) {
    if (c < NO_COLUMN_RANGES[0][0]) return false;  // the ASCII of most notes, quickly
    for (const auto& range : NO_COLUMN_RANGES) {
        if (c >= range[0] && c <= range[1]) return true;
    }
    return false;
}


/// Says day index of shown as the notes name it. Returns false, text
/// unchanged, when it could not be formatted.
[[nodiscard]] bool dayText(const ShownYear& shown, int index, Language language, std::string& text) {
    const ShownDay& day = shown.days[index];
    return formatText(text, say(language, NOTE_DAY), say(language, WEEKDAY_NAMES[day.weekday]), day.date.day);
}

/// Says where a note's days lie in the Fast. Returns false, text unchanged,
/// when it could not be formatted.
[[nodiscard]] bool spanText(const ShownYear& shown, const ShownNote& note, Language language, std::string& text) {
    const bool fromFirst = note.firstDay == 0;
    const bool toLast = note.lastDay == FAST_DAYS - 1;
    if (fromFirst && toLast) {
        text = say(language, NOTE_ALL_THROUGH);
        return true;
    }
    std::string first;
    std::string last;
    if (!dayText(shown, note.firstDay, language, first) || !dayText(shown, note.lastDay, language, last)) return false;
    if (toLast) return formatText(text, say(language, NOTE_FROM), first.c_str());
    if (fromFirst) return formatText(text, say(language, NOTE_UP_TO), last.c_str());
    if (note.firstDay == note.lastDay) return formatText(text, say(language, NOTE_ON), first.c_str());
    return formatText(text, say(language, NOTE_FROM_TO), first.c_str(), last.c_str());
}

}  // namespace

std::size_t cutAtColumns(const std::string& line, std::size_t width) {
    if (line.size() <= width) return std::string::npos;  // no more columns than bytes
    const std::size_t leading = line.find_first_not_of(' ');
    std::size_t cut = std::string::npos;
    std::size_t columns = 0;  // of the bytes before index
    Utf8Decoder decoder;
    for (std::size_t index = 0; index < line.size(); ++index) {
        const unsigned char byte = static_cast<unsigned char>(line[index]);
        if (byte == ' ' && leading != std::string::npos && index > leading) cut = index;
        char32_t c = 0;
        if (decodeUtf8Byte(decoder, byte, c)) {
            if (!takesNoColumn(c)) ++columns;
        } else if (!decoder.wellFormed) {
            decoder = Utf8Decoder{};
            ++columns;
        }
        if (columns > width) return cut;
    }
    return std::string::npos;
}

std::string eventTimeText(const ShownTime& time, bool twelveHourClock, Language language) {
    if (time.kind == ShownKind::None) return std::string(" ") + say(language, LISTING_NO_TIME);
    const int hour = time.clockMinutes / MINUTES_PER_HOUR;
    const int minute = time.clockMinutes % MINUTES_PER_HOUR;
    char text[32];
    // The longest form: " hh:mm  " with both numbers as long as an int can be.
    static_assert(sizeof text > 2 * (std::numeric_limits<int>::digits10 + 2) + 4, "any time fits");
    if (!twelveHourClock) {
        std::snprintf(text, sizeof text, " %.2d:%.2d  ", hour, minute);
    } else if (hour > 12) {
        std::snprintf(text, sizeof text, "%2d:%.2dPM", hour - 12, minute);
    } else if (hour == 12) {
        std::snprintf(text, sizeof text, "12:%.2dPM", minute);
    } else if (hour > 0) {
        std::snprintf(text, sizeof text, "%2d:%.2dAM", hour, minute);
    } else {
        std::snprintf(text, sizeof text, "12:%.2dAM", minute);
    }
    return text;
}

bool noteText(const ShownYear& shown, const ShownNote& note, Language language, std::string& text) {
    const std::string size = durationText(note.differenceMinutes, language);
    std::string span;
    if (size.empty() || !spanText(shown, note, language, span)) return false;
    const bool later = note.differenceMinutes > 0;
    if (note.kind == NoteKind::ClockTimes) {
        return formatText(text, say(language, later ? NOTE_CLOCK_TIMES_LATER : NOTE_CLOCK_TIMES_EARLIER),
                          size.c_str(), shown.standardZoneName.c_str(), span.c_str(), note.clockName.c_str());
    }
    return formatText(text, say(language, later ? NOTE_CLOCKS_READ_LATER : NOTE_CLOCKS_READ_EARLIER), size.c_str(),
                      span.c_str(), note.clockName.c_str());
}

bool noteLines(const ShownYear& shown, Language language, std::vector<std::string>& lines) {
    std::vector<std::string> wrapped;
    for (const ShownNote& note : shown.notes) {
        std::string sentence;
        if (!noteText(shown, note, language, sentence)) return false;
        for (const std::string& line : wrapNoteLine(NOTE_INDENT + sentence)) wrapped.push_back(line);
    }
    lines = wrapped;
    return true;
}

std::vector<std::string> wrapNoteLine(const std::string& line) {
    std::vector<std::string> lines;
    std::string rest = line;
    for (std::size_t cut = cutAtColumns(rest, NOTE_LINE_WIDTH); cut != std::string::npos;
         cut = cutAtColumns(rest, NOTE_LINE_WIDTH)) {
        lines.push_back(rest.substr(0, cut));
        rest = CONTINUATION_INDENT + rest.substr(cut + 1);
    }
    lines.push_back(rest);
    return lines;
}

std::string cp437FromUtf8(const char* text) {
    std::string bytes;
    Utf8Decoder decoder;
    for (const char* p = text; *p != '\0'; ++p) {
        char32_t c = 0;
        if (!decodeUtf8Byte(decoder, static_cast<unsigned char>(*p), c)) {
            if (decoder.wellFormed) continue;  // a character under way
            decoder = Utf8Decoder{};
            bytes += '?';
            continue;
        }
        unsigned char byte = 0;
        const char* plain = nullptr;
        if (c == TURNED_COMMA) {
            bytes += TURNED_COMMA_IN_CP437;
        } else if (cp437FromCodePoint(c, byte)) {
            bytes += static_cast<char>(byte);
        } else if ((plain = plainForm(c)) != nullptr) {
            bytes += plain;
        } else {
            bytes += '?';
        }
    }
    if (!endsWellFormed(decoder)) bytes += '?';  // cut short in a character
    return bytes;
}

}  // namespace korvex
