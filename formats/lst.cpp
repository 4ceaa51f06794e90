#include "formats/lst.h"

#include <cmath>
#include <iterator>
#include <vector>

#include "core/text_format.h"
#include "core/version.h"
#include "formats/wording.h"
#include "words/language.h"
#include "words/output.h"

namespace korvex {
namespace {

constexpr double DMS_NUDGE = 2.777777777777778e-09;  // 1e-5 arc second, so 45" does not show as 44.99

// The listing's text is code page 437: \xA7 is º. Line ends are written
// "\n" here and turned into CR LF at the end.
constexpr const char* BANNER = "\n\n  KORVEX   " KORVEX_VERSION_TEXT "\n\n";
constexpr const char* LABEL_FORMAT = "%12s %s\n";  // LISTING_LOCATION right-aligned, then the place
// 48º 11' 45.00" N: degrees, minutes, seconds and the letter.
constexpr const char* ANGLE_FORMAT = "%3d\xA7 %.2d' %5.2f\" %c";
constexpr const char* TITLE_INDENT = "\n\n\n\n             ";
// The column heads start at these columns, each underlined with dashes.
constexpr std::size_t HEAD_COLUMNS[] = {18, 28, 38, 50};
// The day, its short weekday (SHORT_WEEKDAY_NAMES, in three columns even
// where a language writes it in two), the day of March, the two times.
constexpr const char* ROW_FORMAT = "\n                  %3d   %-3s %3d       %s    %s\n";
// After the rows, where the clock differs: an empty line, then the note's lines.
constexpr const char* NOTE_START = "\n";
constexpr const char* END_OF_LISTING = "\f";
constexpr const char* SECONDS_FORMAT = "%5.2f";  // the seconds of the two angles of the header

/// The angle as the header shows it. Seconds that the header's "%5.2f" would
/// round up to "60.00" show as 0 and carry into the minutes, and 60 minutes
/// into the degrees: 48 11 59.996 shows as 48 12 0.00.
[[nodiscard]] bool angleText(double angle, char positiveLetter, char negativeLetter, std::string& text) {
    Dms dms = degreesToDms(std::fabs(angle));
    std::string seconds;
    if (formatText(seconds, SECONDS_FORMAT, dms.seconds) && seconds == "60.00") {
        dms.seconds = 0.0;
        dms.minutes += 1.0;
        if (dms.minutes >= 60.0) {
            dms.minutes = 0.0;
            dms.degrees += 1.0;
        }
    }
    return formatText(text, ANGLE_FORMAT, static_cast<int>(dms.degrees), static_cast<int>(dms.minutes), dms.seconds,
                      angle < 0.0 ? negativeLetter : positiveLetter);
}

/// Says a word in language, in code page 437. Returns its bytes.
[[nodiscard]] std::string said(Language language, Word w) {
    return cp437FromUtf8(say(language, w));
}

/// Widest time in a translated listing's columns: the 24-hour clock's " hh:mm  ".
constexpr std::size_t TIME_COLUMN_WIDTH = 8;

/// Writes a shown time as the listing's column, in code page 437. A
/// translated listing's times are all TIME_COLUMN_WIDTH wide, its word for
/// no time (up to that many letters) too, so the next column stays in
/// place; English's are as eventTimeText writes them. Returns the column.
[[nodiscard]] std::string timeColumn(const ShownTime& time, bool twelveHourClock, Language language) {
    std::string column = cp437FromUtf8(eventTimeText(time, twelveHourClock, language).c_str());
    if (language == Language::English) return column;
    if (column.size() > TIME_COLUMN_WIDTH && column[0] == ' ') column.erase(0, 1);
    if (column.size() < TIME_COLUMN_WIDTH) column.append(TIME_COLUMN_WIDTH - column.size(), ' ');
    return column;
}

/// Appends one header line: the label right-aligned, then its value.
[[nodiscard]] bool addLabel(std::string& out, Language language, Word label, const std::string& value) {
    std::string line;
    if (!formatText(line, LABEL_FORMAT, said(language, label).c_str(), value.c_str())) return false;
    out += line;
    return true;
}

/// Appends the column heads and their underlines.
void addHeads(std::string& out, Language language) {
    const Word heads[] = {LISTING_COLUMN_DAY, LISTING_COLUMN_MARCH, LISTING_COLUMN_SUNRISE, LISTING_COLUMN_SUNSET};
    std::string names;
    std::string lines;
    for (std::size_t i = 0; i < std::size(heads); ++i) {
        const std::string head = said(language, heads[i]);
        const std::size_t column = HEAD_COLUMNS[i];
        // A head that reaches the next column keeps one blank before it.
        names.append(names.size() < column ? column - names.size() : 1, ' ');
        lines.append(lines.size() < column ? column - lines.size() : 1, ' ');
        names += head;
        lines.append(head.size(), '-');
    }
    out += names + "\n" + lines + "\n";
}

}  // namespace

Dms degreesToDms(double x) {
    const double a = x + DMS_NUDGE;
    Dms dms;
    dms.degrees = std::floor(a);
    dms.minutes = std::floor((a - dms.degrees) * 60.0);
    dms.seconds = ((a - dms.degrees) * 60.0 - dms.minutes) * 60.0;
    return dms;
}

Language listingLanguage(Language language) {
    return codePage437HasLetters(language) ? language : Language::English;
}

namespace lst {

bool text(const ShownYear& shown, const FormatOptions& options, std::string& text) {
    text.clear();
    const Language language = listingLanguage(options.language);
    std::string latitude;
    std::string longitude;
    std::string years;
    std::string title;
    std::vector<std::string> notes;
    if (!angleText(shown.latitude, 'N', 'S', latitude) || !angleText(shown.longitude, 'W', 'E', longitude) ||
        !formatText(years, said(language, LISTING_YEAR).c_str(), shown.bahaiYear, shown.year) ||
        !formatText(title, said(language, LISTING_TITLE).c_str(), years.c_str()) ||
        !noteLines(shown, language, notes)) {
        return false;
    }
    std::string out = BANNER;
    if (!addLabel(out, language, LISTING_LOCATION, shown.placeCp437) ||
        !addLabel(out, language, LISTING_LATITUDE, latitude) || !addLabel(out, language, LISTING_LONGITUDE, longitude) ||
        !addLabel(out, language, LISTING_TIME_ZONE, shown.zoneText)) {
        return false;
    }
    out += TITLE_INDENT + title + "\n\n\n";
    addHeads(out, language);
    for (int i = 0; i < FAST_DAYS; ++i) {
        const ShownDay& day = shown.days[i];
        std::string row;
        if (!formatText(row, ROW_FORMAT, i + 1, said(language, SHORT_WEEKDAY_NAMES[day.weekday]).c_str(),
                        day.date.day, timeColumn(day.sunrise, writesTwelveHourClock(options), language).c_str(),
                        timeColumn(day.sunset, writesTwelveHourClock(options), language).c_str())) {
            return false;
        }
        out += row;
    }
    if (!notes.empty()) out += NOTE_START;
    for (const std::string& line : notes) out += cp437FromUtf8(line.c_str()) + "\n";
    out += END_OF_LISTING;
    // Every line end as CR LF.
    text.reserve(out.size() + out.size() / 16);
    std::size_t start = 0;
    for (std::size_t end; (end = out.find('\n', start)) != std::string::npos; start = end + 1) {
        text.append(out, start, end - start);
        text += "\r\n";
    }
    text.append(out, start, std::string::npos);
    return true;
}

}  // namespace lst
}  // namespace korvex
