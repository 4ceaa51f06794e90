// libFuzzer target: the whole dialogue, the computation, the listing, the
// calendar file's and the page's text, fed
// arbitrary bytes. The first byte chooses the clock (bit 0), whether TZ is
// set (bit 1), the locale, C or C.UTF-8 (bit 2) and standard time (bit 3, as
// /std); with TZ set, the bytes up to the first line feed are its value,
// which is also read as the zone's clock. With bit 4, the bytes up to the
// next line feed are a command line, its arguments split at NUL bytes, read
// as the program reads its own (its answers given as options). The rest is
// standard input.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "app/entry.h"
#include "app/run.h"
#include "zone/library_clock.h"
#include "core/calendar.h"
#include "dialogue/dialogue.h"
#include "formats/csv.h"
#include "formats/formats.h"
#include "formats/html.h"
#include "formats/ics.h"
#include "formats/json.h"
#include "formats/lst.h"
#include "shown/shown_year.h"
#include "solar/search.h"

namespace korvex {
namespace {

std::FILE* openInput(const std::uint8_t* data, std::size_t size) {
    std::FILE* in = std::tmpfile();
    if (in == nullptr) return nullptr;
    std::fwrite(data, 1, size, in);
    std::rewind(in);
    return in;
}

/// Length of the well-formed UTF-8 character at text[i] (Unicode table 3-7),
/// or 0 when there is none.
std::size_t utf8CharacterAt(const std::string& text, std::size_t i) {
    const unsigned char lead = static_cast<unsigned char>(text[i]);
    std::size_t length = 0;
    unsigned char lowest = 0x80;
    unsigned char highest = 0xBF;
    if (lead < 0x80) return 1;
    if (lead >= 0xC2 && lead <= 0xDF) length = 2;
    if (lead >= 0xE0 && lead <= 0xEF) length = 3;
    if (lead >= 0xF0 && lead <= 0xF4) length = 4;
    if (lead == 0xE0) lowest = 0xA0;
    if (lead == 0xED) highest = 0x9F;
    if (lead == 0xF0) lowest = 0x90;
    if (lead == 0xF4) highest = 0x8F;
    if (length == 0 || i + length > text.size()) return 0;
    for (std::size_t k = 1; k < length; ++k) {
        const unsigned char byte = static_cast<unsigned char>(text[i + k]);
        if (byte < (k == 1 ? lowest : 0x80) || byte > (k == 1 ? highest : 0xBF)) return 0;
    }
    return length;
}

/// The calendar's text: well-formed UTF-8 throughout, no control but the
/// CR LF that ends every line, no line over 75 octets, nineteen events.
void checkCalendar(const RunSettings& settings, const RunOptions& options, const EventTable& table) {
    FormatOptions format;
    format.stampSeconds = LAST_CALENDAR_STAMP_SECONDS;
    std::string text;
    if (!ics::text(makeShownYear(settings, options, table, DayClocks{}), format, text)) __builtin_trap();
    std::size_t lineStart = 0;
    std::size_t events = 0;
    for (std::size_t i = 0; i < text.size();) {
        const unsigned char byte = static_cast<unsigned char>(text[i]);
        if (byte == '\r') {
            if (i + 1 >= text.size() || text[i + 1] != '\n' || i - lineStart > 75) __builtin_trap();
            if (text.compare(lineStart, i - lineStart, "BEGIN:VEVENT") == 0) ++events;
            i += 2;
            lineStart = i;
            continue;
        }
        if (byte < 0x20 || byte == 0x7F) __builtin_trap();
        const std::size_t length = utf8CharacterAt(text, i);
        if (length == 0) __builtin_trap();
        i += length;
    }
    if (lineStart != text.size() || events != FAST_DAYS) __builtin_trap();
}

/// The page's text: well-formed UTF-8 with no control but the line feed, and
/// as much markup as the page of a plain place: the place never adds a tag.
void checkPage(const RunSettings& settings, const RunOptions& options, const EventTable& table,
               const DayClocks& clocks) {
    std::string text;
    FormatOptions format;
    format.twelveHourClock = options.twelveHourClock;
    if (!html::text(makeShownYear(settings, options, table, clocks), format, text)) __builtin_trap();
    RunSettings plain = settings;
    if (plain.locationNameUtf8[0] != '\0') std::strcpy(plain.locationNameUtf8, "x");  // no place, no place line
    std::string plainText;
    if (!html::text(makeShownYear(plain, options, table, clocks), format, plainText)) __builtin_trap();
    std::size_t tags = 0;
    std::size_t plainTags = 0;
    for (char c : text) tags += c == '<';
    for (char c : plainText) plainTags += c == '<';
    if (tags != plainTags) __builtin_trap();
    for (std::size_t i = 0; i < text.size();) {
        const unsigned char byte = static_cast<unsigned char>(text[i]);
        if ((byte < 0x20 && byte != '\n') || byte == 0x7F) __builtin_trap();
        const std::size_t length = utf8CharacterAt(text, i);
        if (length == 0) __builtin_trap();
        i += length;
    }
}

}  // namespace

int fuzzOne(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    const std::uint8_t flags = data[0];
    ++data;
    --size;

    std::string tz;
    const bool tzSet = (flags & 2) != 0;
    if (tzSet) {
        const void* end = std::memchr(data, '\n', size);
        const std::size_t length = end != nullptr ? static_cast<const std::uint8_t*>(end) - data : size;
        tz.assign(reinterpret_cast<const char*>(data), length);
        tz = tz.c_str();  // an environment value ends at its first NUL
        data += length < size ? length + 1 : length;
        size -= length < size ? length + 1 : length;
    }

    RunOptions options;
    options.twelveHourClock = (flags & 1) == 0;
    options.clockTimes = (flags & 8) == 0;
    if ((flags & 16) != 0) {
        const void* end = std::memchr(data, '\n', size);
        const std::size_t length = end != nullptr ? static_cast<const std::uint8_t*>(end) - data : size;
        std::vector<std::string> arguments(1, "korvex");
        arguments.emplace_back();
        for (std::size_t i = 0; i < length; ++i) {
            if (data[i] == 0) {
                arguments.emplace_back();
            } else {
                arguments.back() += static_cast<char>(data[i]);
            }
        }
        std::vector<const char*> argv;
        for (const std::string& argument : arguments) argv.push_back(argument.c_str());
        const EntryChoice choice = chooseEntry(static_cast<int>(argv.size()), argv.data(), LanguageInputs{}, ScreenCharset::Cp437);
        if (choice.action == EntryAction::Refused && choice.error.empty()) __builtin_trap();
        if (choice.options.remindMinutes < -1 || choice.options.remindMinutes > 240) __builtin_trap();
        if (choice.action != EntryAction::Run) return 0;
        options = choice.options;
        data += length < size ? length + 1 : length;
        size -= length < size ? length + 1 : length;
    }

    static std::FILE* sink = std::fopen("/dev/null", "wb");
    std::FILE* in = openInput(data, size);
    if (in == nullptr || sink == nullptr) return 0;
    const char* locale = (flags & 4) != 0 ? "C.UTF-8" : "C";
    setenv("LC_ALL", locale, 1);
    const ScreenCharset screen = screenCharsetFromLocale(locale);
    if (!writeHelp(sink, screen, Language::English)) __builtin_trap();  // the help is written whole in either charset
    Console console{in, sink, sink, screen};
    console.quiet = options.quiet;

    LibraryClock library;
    DialogueInputs inputs;
    inputs.answers = options.answers;
    inputs.tzValue = tzSet ? tz.c_str() : nullptr;
    inputs.clock = libraryZoneClock(library);
    RunSettings settings;
    bool refused = false;
    if (askRunSettings(console, inputs, settings, &refused)) {
        if (refused) __builtin_trap();
        // A range: its years in order, within the years listed.
        if (settings.lastYear < settings.year || settings.lastYear > LAST_YEAR) __builtin_trap();
        const EventTable table = computeEventTable(observationFor(settings));
        // Every listed time is a minute of the date's own clock.
        for (int i = 0; i < FAST_DAYS; ++i) {
            for (const EventTime& time : {table.sunrise[i], table.sunset[i]}) {
                if (time.hour() == NO_EVENT_HOUR) continue;
                if (time.hour() < 0 || time.hour() > 23 || time.minute() < 0 || time.minute() > 59) __builtin_trap();
            }
        }
        const DayClocks clocks = readDayClocks(settings, table, inputs.clock);
        const ShownYear shown = makeShownYear(settings, options, table, clocks);
        FormatOptions format;
        format.twelveHourClock = options.twelveHourClock;
        std::string listing;
        if (!lst::text(shown, format, listing)) __builtin_trap();  // every line fits
        checkPage(settings, options, table, clocks);
        std::string name = formatFileName(shown, LISTING_FORMAT);
        if (name.size() != 11) __builtin_trap();  // FASTyyy.LST for every accepted year
        // The place name: at most 79 characters, none of them a control.
        const std::size_t nameLength = strnlen(settings.locationName, sizeof settings.locationName);
        if (nameLength > LOCATION_CAPACITY) __builtin_trap();
        for (std::size_t i = 0; i < nameLength; ++i) {
            const unsigned char byte = static_cast<unsigned char>(settings.locationName[i]);
            if (byte < 0x20 || byte == 0x7F) __builtin_trap();
        }
        // The calendar's place: at most 79 characters, all well-formed UTF-8.
        const std::string utf8Name = settings.locationNameUtf8;
        std::size_t characters = 0;
        for (std::size_t i = 0; i < utf8Name.size(); ++characters) {
            const std::size_t length = utf8CharacterAt(utf8Name, i);
            if (length == 0 || (length == 1 && (utf8Name[i] < 0x20 || utf8Name[i] == 0x7F))) __builtin_trap();
            i += length;
        }
        if (characters > LOCATION_CAPACITY) __builtin_trap();
        checkCalendar(settings, options, table);
        // The CSV and JSON texts: always formatted, nineteen rows and a header.
        std::string csv;
        std::string json;
        if (!csv::text(shown, format, csv)) __builtin_trap();
        std::size_t lines = 0;
        for (std::size_t at = 0; (at = csv.find("\r\n", at)) != std::string::npos; at += 2) ++lines;
        if (lines != FAST_DAYS + 1) __builtin_trap();
        if (!json::text(shown, format, json) || json.back() != '\n') {
            __builtin_trap();
        }
    } else if (refused && !options.answers.place.given && !options.answers.latitude.given &&
               !options.answers.longitude.given && !options.answers.year.given && !options.answers.zone.given) {
        __builtin_trap();  // only an answer given can be refused
    }
    std::fclose(in);
    return 0;
}

}  // namespace korvex

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    return korvex::fuzzOne(data, size);
}
