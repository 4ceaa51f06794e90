#include "formats/html.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <string>
#include <vector>

#include "core/text_format.h"
#include "core/units.h"
#include "core/version.h"
#include "encoding/utf8.h"
#include "formats/wording.h"
#include "words/language.h"
#include "words/output.h"

namespace korvex {
namespace {

constexpr long ARC_SECONDS_PER_MINUTE = 60;
constexpr long ARC_SECONDS_PER_DEGREE = 3600;

// One style for the screen and one for print. The screen: a phone's down to
// 320 CSS pixels wide holds the page without scrolling sideways (a narrow
// screen has narrower margins and a tighter table), and the picture is never
// wider than 32rem, so that its labels are about as large as the table's
// text. The fonts: DejaVu Sans has Latin, Greek, Cyrillic, Arabic and Persian
// letters; Lohit Devanagari the Devanagari that DejaVu lacks. Print: black on
// white, a size that puts the whole page on one A4 or one US Letter sheet
// (the smaller of each side: 210 mm wide, 279 mm high), and no paper size
// named, so that the printer's paper decides. A right-to-left page keeps
// its picture left to right, as its clock's axis runs.
constexpr const char* STYLE =
    ":root{color:#1d1d1f;background:#fff;"
    "font-family:\"DejaVu Sans\",\"Lohit Devanagari\",\"Noto Sans\",system-ui,sans-serif;line-height:1.35}\n"
    "body{margin:0}\n"
    "main{max-width:46rem;margin:0 auto;padding:1.5rem 1.25rem 2rem}\n"
    "h1{font-size:1.6rem;margin:0 0 .4rem;font-weight:700}\n"
    "h1 .year{font-weight:400}\n"
    ".place{font-size:1.35rem;margin:0 0 .2rem;font-weight:600;overflow-wrap:anywhere}\n"
    ".where{margin:0 0 1rem;color:#444}\n"
    ".where span{white-space:nowrap}\n"
    "table{border-collapse:collapse;font-variant-numeric:tabular-nums;margin-bottom:1.2rem}\n"
    "th,td{padding:.12rem .6rem;text-align:right}\n"
    "th{font-weight:600;border-bottom:1px solid #888;font-size:.85rem}\n"
    "td.weekday{text-align:start}\n"
    "tbody tr:nth-child(even){background:#f3f0ea}\n"
    ".none{font-style:italic}\n"
    "figure{margin:0}\n"
    "figure svg{display:block;width:100%;max-width:32rem;height:auto;direction:ltr}\n"
    "figcaption{font-size:.85rem;color:#444;margin-bottom:.3rem}\n"
    "svg text{font-size:10px;fill:currentColor}\n"
    "svg .hour{text-anchor:middle}\n"
    "svg .day{text-anchor:end}\n"
    "svg .grid{stroke:#c9c3b8;stroke-width:.6}\n"
    "svg .edge{stroke:#777;stroke-width:.8}\n"
    "svg .bar{fill:#c98a2b}\n"
    "svg .open{fill:url(#open)}\n"
    "svg .stripe{fill:#c98a2b}\n"
    "svg .unknown{fill:none;stroke:#777;stroke-width:.8;stroke-dasharray:3 2}\n"
    ".notes p{margin:.8rem 0 0}\n"
    "footer{margin-top:1.2rem;font-size:.75rem;color:#666}\n"
    "@media (max-width:30rem){\n"
    "main{padding:1rem .75rem 1.5rem}\n"
    "h1{font-size:1.35rem}\n"
    ".place{font-size:1.15rem}\n"
    "table{font-size:.875rem}\n"
    "th{font-size:.75rem}\n"
    "th,td{padding:.12rem .3rem}\n"
    "th:first-child,td:first-child{padding-left:.15rem}\n"
    "th:last-child,td:last-child{padding-right:.15rem}\n"
    "html:not([lang=en]) th{overflow-wrap:anywhere;hyphens:auto}\n"
    "}\n"
    "@page{margin:12mm}\n"
    "@media print{\n"
    ":root{color:#000;background:#fff;font-size:9.5pt}\n"
    "main{max-width:none;padding:0}\n"
    "h1{font-size:16pt}\n"
    ".place{font-size:13pt}\n"
    ".where,figcaption,footer{color:#000}\n"
    "table{margin-bottom:4mm}\n"
    "tbody tr:nth-child(even){background:none}\n"
    "th,td{padding:.3mm 3mm}\n"
    "th{border-bottom:.3mm solid #000}\n"
    "td{border-bottom:.1mm solid #000}\n"
    "figure{break-inside:avoid}\n"
    "figure svg{width:110mm;max-width:none}\n"
    "svg .grid{stroke:#000;stroke-width:.3;stroke-dasharray:1 1.5}\n"
    "svg .edge{stroke:#000}\n"
    "svg .bar,svg .stripe{fill:#000}\n"
    "svg .unknown{stroke:#000}\n"
    "}\n";

// The picture's geometry, in the SVG's own units: a column of day labels, the
// plot with one row a day, and a column for each day's length. Its labels are
// 10 units high, and it is narrow enough that they are drawn 9 CSS pixels
// high or more on a phone 390 pixels wide (366 pixels inside its margins).
// The label columns are as wide as the year's widest label in the page's
// language needs (textWidthEstimate, and a unit to spare), and never
// narrower than LEAST_LABEL_WIDTH and LEAST_LENGTH_WIDTH. In English,
// CHART_DAY of Wednesday the 20th is 38 units wide in DejaVu Sans, and
// CHART_LENGTH of 11:31 or 23:59 is 61.
constexpr int CHART_WIDTH = 380;
constexpr int LEAST_LABEL_WIDTH = 52;
constexpr int LEAST_LENGTH_WIDTH = 66;
constexpr int LABEL_GAP = 6;       // between a label and the plot
constexpr int LABEL_FONT_SIZE = 10;
constexpr int PLOT_TOP = 6;
constexpr int ROW_HEIGHT = 14;
constexpr int BAR_HEIGHT = 9;
constexpr int PLOT_HEIGHT = ROW_HEIGHT * FAST_DAYS;
constexpr int AXIS_HEIGHT = 18;
constexpr int CHART_HEIGHT = PLOT_TOP + PLOT_HEIGHT + AXIS_HEIGHT;
constexpr int TEXT_BASELINE = 10;  // below a row's top, for LABEL_FONT_SIZE text
// The least distance between two hours' labels, in the picture's units: the
// widest, "12 AM", is 31 units wide in DejaVu Sans, and a gap. Labels are
// put at every step-th hour of the clock, the step the smallest of these
// (each divides a day, so that midnight and noon are labelled).
constexpr int HOUR_LABEL_SPACING = 36;
constexpr int HOUR_LABEL_STEPS[] = {1, 2, 3, 4, 6, 12};

/// Where the picture's columns are: the day labels left of plotLeft, the
/// plot plotWidth wide, the lengths right of it.
struct ChartColumns {
    int plotLeft = LEAST_LABEL_WIDTH;
    int plotWidth = CHART_WIDTH - LEAST_LABEL_WIDTH - LEAST_LENGTH_WIDTH;
};

// Advances of the letters, in thousandths of an em, rounded up, for
// textWidthEstimate: DejaVu Sans's (the widest form of each Arabic letter:
// initial, medial, final or alone), Lohit Devanagari's for Devanagari,
// which DejaVu Sans lacks. A range gives the widest letter in it.
constexpr int ASCII_ADVANCES[] = {  // ' ' to '~'
    318, 401, 460, 838, 637, 951, 780, 275, 391, 391, 500, 838, 318, 361, 318, 337, 637, 637, 637, 637,
    637, 637, 637, 637, 637, 637, 337, 337, 838, 838, 838, 531, 1000, 685, 687, 699, 771, 632, 576, 775,
    752, 295, 295, 656, 558, 863, 749, 788, 604, 788, 695, 635, 611, 732, 685, 989, 686, 611, 686, 391,
    337, 391, 838, 500, 500, 613, 635, 550, 635, 616, 353, 635, 634, 278, 278, 580, 278, 975, 634, 612,
    635, 635, 412, 521, 393, 634, 592, 818, 592, 592, 525, 637, 337, 637, 838};
struct AdvanceRange {
    char32_t first;
    char32_t last;
    int advance;
};
constexpr AdvanceRange ADVANCE_RANGES[] = {
    {0x0300, 0x036F, 0},     // combining marks
    {0x00A0, 0x017F, 1070},  // Latin-1 and Latin Extended-A
    {0x0180, 0x024F, 1422},  // Latin Extended-B
    {0x1E00, 0x1EFF, 989},   // Latin Extended Additional (Vietnamese)
    {0x0621, 0x0625, 517},  {0x0626, 0x0626, 834}, {0x0627, 0x0627, 305}, {0x0628, 0x062B, 982},
    {0x062C, 0x062E, 646},  {0x062F, 0x0632, 552}, {0x0633, 0x0636, 1275}, {0x0637, 0x0638, 950},
    {0x0639, 0x063A, 597},  {0x0640, 0x0640, 293}, {0x0641, 0x0641, 1037}, {0x0642, 0x0646, 843},
    {0x0647, 0x0648, 537},  {0x0649, 0x064A, 834}, {0x064B, 0x065F, 0},    {0x0660, 0x0669, 538},
    {0x0670, 0x0670, 0},    {0x067E, 0x067E, 982}, {0x0686, 0x0686, 646},  {0x0698, 0x0698, 552},
    {0x06A9, 0x06A9, 896},  {0x06AF, 0x06AF, 896}, {0x06CC, 0x06CC, 834},  {0x06F0, 0x06F9, 538},
    {0x0600, 0x06FF, 1275},  // any other Arabic letter: the widest
    {0x0900, 0x0902, 0},    {0x0903, 0x0903, 332}, {0x093A, 0x093A, 0},    {0x093B, 0x093B, 260},
    {0x093C, 0x093C, 0},    {0x093E, 0x0940, 260}, {0x0941, 0x0948, 0},    {0x0949, 0x094C, 260},
    {0x094D, 0x094D, 0},    {0x094E, 0x094F, 260}, {0x0951, 0x0957, 0},    {0x0962, 0x0963, 0},
    {0x0966, 0x096F, 650},
    {0x0900, 0x097F, 1018},  // any other Devanagari letter: the widest
    {0x200B, 0x200F, 0},    {0x202A, 0x202E, 0},   {0x2066, 0x2069, 0},  // joiners and direction marks
};
constexpr int UNKNOWN_ADVANCE = 1000;  // a letter of no range above: an em

/// A day's fast as the picture draws it, in minutes on one axis (a time
/// after midnight of the next day is more than MINUTES_PER_DAY).
struct DayBar {
    bool rises = false;    // the day has a sunrise
    bool sets = false;     // the day has a sunset
    int startMinutes = 0;  // the sunrise; without one, the axis start
    int endMinutes = 0;    // the sunset, after the sunrise; without one, the axis end
};

/// The time axis: from its first to its last whole hour, in minutes.
struct Axis {
    int startMinutes = 0;               // a whole hour; below 0 for the day before
    int endMinutes = MINUTES_PER_DAY;   // a whole hour; above a day for the next
};

[[nodiscard]] int floorToHour(int minutes) {
    return minutes >= 0 ? minutes / MINUTES_PER_HOUR * MINUTES_PER_HOUR
                        : -((-minutes + MINUTES_PER_HOUR - 1) / MINUTES_PER_HOUR * MINUTES_PER_HOUR);
}

[[nodiscard]] int ceilToHour(int minutes) {
    return -floorToHour(-minutes);
}

/// The bars of the days and the axis that holds them all. A sunrise is put
/// within half a day of the first one, so that the bars stay together where
/// the times pass midnight; a sunset after its sunrise. A day without a
/// sunrise starts at the axis start, one without a sunset ends at its end, and
/// then the axis holds the whole day, midnight to midnight.
[[nodiscard]] Axis layOutBars(const ShownYear& shown, DayBar (&bars)[FAST_DAYS]) {
    int reference = -1;
    bool open = false;
    int lowest = MINUTES_PER_DAY;
    int highest = 0;
    for (int i = 0; i < FAST_DAYS; ++i) {
        const ShownDay& day = shown.days[i];
        DayBar& bar = bars[i];
        bar.rises = day.sunrise.kind == ShownKind::Time;
        bar.sets = day.sunset.kind == ShownKind::Time;
        if (!bar.rises || !bar.sets) open = true;
        if (bar.rises) {
            bar.startMinutes = day.sunrise.clockMinutes;
            if (reference < 0) reference = bar.startMinutes;
            if (bar.startMinutes - reference > MINUTES_PER_DAY / 2) bar.startMinutes -= MINUTES_PER_DAY;
            if (reference - bar.startMinutes > MINUTES_PER_DAY / 2) bar.startMinutes += MINUTES_PER_DAY;
            if (bar.startMinutes < lowest) lowest = bar.startMinutes;
        }
        if (bar.sets) {
            bar.endMinutes = day.sunset.clockMinutes;
            if (bar.rises) {
                while (bar.endMinutes <= bar.startMinutes) bar.endMinutes += MINUTES_PER_DAY;
            }
            if (bar.endMinutes > highest) highest = bar.endMinutes;
            if (!bar.rises && bar.endMinutes < lowest) lowest = bar.endMinutes;
        }
        if (bar.rises && !bar.sets && bar.startMinutes > highest) highest = bar.startMinutes;
    }
    Axis axis;
    if (lowest > highest) return axis;  // no event at all: the whole day
    axis.startMinutes = floorToHour(lowest);
    axis.endMinutes = ceilToHour(highest);
    if (open) {
        if (axis.startMinutes > 0) axis.startMinutes = 0;
        if (axis.endMinutes < MINUTES_PER_DAY) axis.endMinutes = MINUTES_PER_DAY;
    }
    const int shortestAxisMinutes = 2 * MINUTES_PER_HOUR;  // so that a single short day still has a grid
    if (axis.endMinutes - axis.startMinutes < shortestAxisMinutes) {
        axis.endMinutes = axis.startMinutes + shortestAxisMinutes;
    }
    for (DayBar& bar : bars) {
        if (!bar.rises) bar.startMinutes = axis.startMinutes;
        if (!bar.sets) bar.endMinutes = axis.endMinutes;
    }
    return axis;
}

/// The hour of the clock (0..23) at a whole hour of the axis, minutes.
[[nodiscard]] int clockHour(int minutes) {
    const int hour = (minutes / MINUTES_PER_HOUR) % HOURS_PER_DAY;
    return hour < 0 ? hour + HOURS_PER_DAY : hour;
}

/// Every how many hours the axis of spanHours, on a plot plotWidth wide, is
/// labelled, so that no two labels meet.
[[nodiscard]] int hourLabelStep(int spanHours, int plotWidth) {
    for (const int step : HOUR_LABEL_STEPS) {
        if (step * plotWidth >= HOUR_LABEL_SPACING * spanHours) return step;
    }
    return HOUR_LABEL_STEPS[std::size(HOUR_LABEL_STEPS) - 1];
}

/// x of minutes on axis, in the picture's units.
[[nodiscard]] double xOf(const Axis& axis, const ChartColumns& columns, int minutes) {
    return columns.plotLeft + static_cast<double>(columns.plotWidth) * (minutes - axis.startMinutes) /
                                  (axis.endMinutes - axis.startMinutes);
}

/// An hour of the axis as the listing's clock names it: "6 AM", "12 PM",
/// "18:00". Returns false, text unchanged, when it could not be formatted.
[[nodiscard]] bool hourLabel(int minutes, bool twelveHourClock, std::string& text) {
    const int hour = clockHour(minutes);
    if (!twelveHourClock) return formatText(text, "%.2d:00", hour);
    const int shown = hour % 12 == 0 ? 12 : hour % 12;
    return formatText(text, "%d %s", shown, hour < 12 ? "AM" : "PM");
}

constexpr char32_t PERSIAN_ZERO = 0x06F0;  // ۰; ۱ to ۹ follow it

/// Writes the digits of a date or a time as the page's language writes them:
/// in Persian as Persian digits (۰ to ۹), in any other as they are. Returns
/// the text.
[[nodiscard]] std::string pageDigits(Language language, const std::string& text) {
    if (language != Language::Persian) return text;
    std::string out;
    for (const char c : text) {
        if (c < '0' || c > '9') {
            out += c;
            continue;
        }
        char bytes[4];
        out.append(bytes, static_cast<std::size_t>(encodeUtf8(PERSIAN_ZERO + static_cast<char32_t>(c - '0'), bytes)));
    }
    return out;
}

/// Writes a word of the page's own (a translation's too) as HTML text: & < >
/// as character references; its quotes and apostrophes stay, as they may in
/// text. Returns the markup.
[[nodiscard]] std::string wordHtml(const std::string& text) {
    std::string markup;
    for (const char c : text) {
        if (c == '&') {
            markup += "&amp;";
        } else if (c == '<') {
            markup += "&lt;";
        } else if (c == '>') {
            markup += "&gt;";
        } else {
            markup += c;
        }
    }
    return markup;
}

/// Says the length of a day's fast (CHART_LENGTH) into
/// text. Returns false, text unchanged, when it could not be formatted.
[[nodiscard]] bool lengthText(int minutes, Language language, std::string& text) {
    return formatText(text, say(language, CHART_LENGTH), minutes / MINUTES_PER_HOUR, minutes % MINUTES_PER_HOUR);
}

/// Writes a shown time as the table's cell. Returns the cell: the
/// listing's text without its blanks, or PAGE_NONE.
[[nodiscard]] std::string timeCell(const ShownTime& time, const FormatOptions& options) {
    if (time.kind == ShownKind::None) {
        return std::string("<td class=\"none\">") + wordHtml(say(options.language, PAGE_NONE)) + "</td>";
    }
    const std::string shown = trimmed(eventTimeText(time, writesTwelveHourClock(options), options.language));
    return "<td>" + wordHtml(pageDigits(options.language, shown)) + "</td>";
}

[[nodiscard]] bool isForbiddenInHtml(char32_t c) {
    if (c < 0x20) return c != '\t' && c != '\n' && c != '\f' && c != '\r';
    if (c >= 0x7F && c <= 0x9F) return true;
    if (c >= 0xFDD0 && c <= 0xFDEF) return true;
    return (c & 0xFFFE) == 0xFFFE;
}

/// How wide the widest of labels is drawn, in the picture's units, rounded
/// up, with a unit to spare for the browser's rounding.
[[nodiscard]] int widestLabel(const std::string (&labels)[FAST_DAYS]) {
    double widest = 0.0;
    for (const std::string& label : labels) {
        const double width = textWidthEstimate(label);
        if (width > widest) widest = width;
    }
    return static_cast<int>(std::ceil(widest * LABEL_FONT_SIZE)) + 1;
}

/// The picture's columns for its day labels and lengths: each as wide as
/// its widest label and the gap need, at least as wide as in English.
[[nodiscard]] ChartColumns chartColumns(const std::string (&dayLabels)[FAST_DAYS],
                                        const std::string (&lengths)[FAST_DAYS]) {
    const int labelWidth = std::max(LEAST_LABEL_WIDTH, widestLabel(dayLabels) + LABEL_GAP);
    const int lengthWidth = std::max(LEAST_LENGTH_WIDTH, widestLabel(lengths) + LABEL_GAP);
    ChartColumns columns;
    columns.plotLeft = labelWidth;
    columns.plotWidth = CHART_WIDTH - labelWidth - lengthWidth;
    return columns;
}

/// The picture: the hour grid and its labels, each day's label, bar and
/// length. Writes it into svg and returns true, or returns false when a part
/// could not be formatted.
[[nodiscard]] bool chartSvg(const ShownYear& shown, const FormatOptions& options, std::string& svg) {
    const Language language = options.language;
    DayBar bars[FAST_DAYS];
    const Axis axis = layOutBars(shown, bars);

    // Each day's label and length, as drawn: in the page's digits.
    std::string dayLabels[FAST_DAYS];
    std::string lengths[FAST_DAYS];
    for (int i = 0; i < FAST_DAYS; ++i) {
        const DayBar& bar = bars[i];
        std::string label;
        std::string length;
        if (!formatText(label, say(language, CHART_DAY), say(language, SHORT_WEEKDAY_NAMES[shown.days[i].weekday]),
                        shown.days[i].date.day)) {
            return false;
        }
        if (bar.rises && bar.sets) {
            if (!lengthText(bar.endMinutes - bar.startMinutes, language, length)) return false;
        } else if (bar.rises || bar.sets) {
            length = say(language, bar.rises ? CHART_NO_SUNSET : CHART_NO_SUNRISE);
        } else {
            length = say(language, PAGE_NONE);
        }
        dayLabels[i] = pageDigits(language, label);
        lengths[i] = pageDigits(language, length);
    }
    const ChartColumns columns = chartColumns(dayLabels, lengths);
    const int labelStep = hourLabelStep((axis.endMinutes - axis.startMinutes) / MINUTES_PER_HOUR, columns.plotWidth);

    std::string out;
    if (!formatText(out,
                    "<svg viewBox=\"0 0 %d %d\" role=\"img\" aria-labelledby=\"chart-title\">\n"
                    "<title id=\"chart-title\">%s</title>\n"
                    "<defs><pattern id=\"open\" width=\"5\" height=\"5\" patternUnits=\"userSpaceOnUse\" "
                    "patternTransform=\"rotate(45)\"><rect class=\"stripe\" width=\"2.5\" height=\"5\"/></pattern>"
                    "</defs>\n",
                    CHART_WIDTH, CHART_HEIGHT, wordHtml(say(language, CHART_TITLE)).c_str())) {
        return false;
    }
    std::string part;
    for (int minutes = axis.startMinutes; minutes <= axis.endMinutes; minutes += MINUTES_PER_HOUR) {
        const double x = xOf(axis, columns, minutes);
        const bool edge = minutes == axis.startMinutes || minutes == axis.endMinutes;
        if (!formatText(part, "<line class=\"%s\" x1=\"%.1f\" y1=\"%d\" x2=\"%.1f\" y2=\"%d\"/>\n",
                        edge ? "edge" : "grid", x, PLOT_TOP, x, PLOT_TOP + PLOT_HEIGHT)) {
            return false;
        }
        out += part;
        if (clockHour(minutes) % labelStep != 0) continue;
        std::string label;
        if (!hourLabel(minutes, writesTwelveHourClock(options), label) ||
            !formatText(part, "<text class=\"hour\" x=\"%.1f\" y=\"%d\">%s</text>\n", x,
                        PLOT_TOP + PLOT_HEIGHT + 13, pageDigits(language, label).c_str())) {
            return false;
        }
        out += part;
    }
    for (int i = 0; i < FAST_DAYS; ++i) {
        const DayBar& bar = bars[i];
        const int top = PLOT_TOP + i * ROW_HEIGHT;
        if (!formatText(part, "<text class=\"day\" x=\"%d\" y=\"%d\">%s</text>\n", columns.plotLeft - LABEL_GAP,
                        top + TEXT_BASELINE, wordHtml(dayLabels[i]).c_str())) {
            return false;
        }
        out += part;
        const double x = xOf(axis, columns, bar.startMinutes);
        const double width = xOf(axis, columns, bar.endMinutes) - x;
        const int barTop = top + (ROW_HEIGHT - BAR_HEIGHT) / 2;
        bool formatted = false;
        if (bar.rises && bar.sets) {
            formatted = formatText(part,
                                   "<rect class=\"bar\" x=\"%.1f\" y=\"%d\" width=\"%.1f\" height=\"%d\" rx=\"2\"/>\n",
                                   x, barTop, width, BAR_HEIGHT);
        } else if (bar.rises || bar.sets) {
            // The open side is striped: the fast has no sunrise or no sunset that day.
            formatted = formatText(part, "<rect class=\"open\" x=\"%.1f\" y=\"%d\" width=\"%.1f\" height=\"%d\"/>\n",
                                   x, barTop, width, BAR_HEIGHT);
        } else {
            formatted = formatText(part,
                                   "<rect class=\"unknown\" x=\"%.1f\" y=\"%d\" width=\"%.1f\" height=\"%d\"/>\n", x,
                                   barTop, width, BAR_HEIGHT);
        }
        if (!formatted) return false;
        out += part;
        if (!formatText(part, "<text x=\"%d\" y=\"%d\">%s</text>\n", columns.plotLeft + columns.plotWidth + LABEL_GAP,
                        top + TEXT_BASELINE, wordHtml(lengths[i]).c_str())) {
            return false;
        }
        out += part;
    }
    out += "</svg>\n";
    svg = out;
    return true;
}

/// Whether any day lacks a sunrise or a sunset: then the picture's key says
/// how such a day is drawn.
[[nodiscard]] bool hasOpenDays(const ShownYear& shown) {
    for (const ShownDay& day : shown.days) {
        if (day.sunrise.kind == ShownKind::None || day.sunset.kind == ShownKind::None) return true;
    }
    return false;
}

}  // namespace

std::string escapedHtml(const std::string& text) {
    std::string escaped;
    Utf8Decoder decoder;
    std::size_t start = 0;  // first byte of the character under way
    for (std::size_t i = 0; i < text.size(); ++i) {
        const unsigned char byte = static_cast<unsigned char>(text[i]);
        char32_t c = 0;
        if (!decodeUtf8Byte(decoder, byte, c)) {
            if (decoder.wellFormed) continue;  // a character under way
            // One U+FFFD for the bytes broken off; the byte that broke them
            // is read again as the start of what follows, or is one more.
            decoder = Utf8Decoder{};
            escaped += "\xEF\xBF\xBD";
            if (i > start) {
                start = i;
                --i;
            } else {
                start = i + 1;
            }
            continue;
        }
        if (c == '&') {
            escaped += "&amp;";
        } else if (c == '<') {
            escaped += "&lt;";
        } else if (c == '>') {
            escaped += "&gt;";
        } else if (c == '"') {
            escaped += "&quot;";
        } else if (c == '\'') {
            escaped += "&#39;";
        } else if (isForbiddenInHtml(c)) {
            escaped += "\xEF\xBF\xBD";
        } else {
            escaped.append(text, start, i + 1 - start);
        }
        start = i + 1;
    }
    if (start < text.size()) escaped += "\xEF\xBF\xBD";  // cut in a character
    return escaped;
}

double textWidthEstimate(const std::string& text) {
    long thousandths = 0;
    Utf8Decoder decoder;
    for (const char byte : text) {
        char32_t c = 0;
        if (!decodeUtf8Byte(decoder, static_cast<unsigned char>(byte), c)) {
            if (!decoder.wellFormed) return -1.0;
            continue;
        }
        int advance = UNKNOWN_ADVANCE;
        if (c >= U' ' && c <= U'~') {
            advance = ASCII_ADVANCES[c - U' '];
        } else {
            for (const AdvanceRange& range : ADVANCE_RANGES) {
                if (c >= range.first && c <= range.last) {
                    advance = range.advance;
                    break;
                }
            }
        }
        thousandths += advance;
    }
    if (!endsWellFormed(decoder)) return -1.0;
    return static_cast<double>(thousandths) / 1000.0;
}

bool pageAngleText(double angle, char positiveLetter, char negativeLetter, std::string& text) {
    const long seconds = static_cast<long>(std::floor(std::fabs(angle) * ARC_SECONDS_PER_DEGREE + 0.5));
    return formatText(text, "%ld\u00b0 %ld\u2032 %ld\u2033 %c", seconds / ARC_SECONDS_PER_DEGREE,
                      seconds % ARC_SECONDS_PER_DEGREE / ARC_SECONDS_PER_MINUTE, seconds % ARC_SECONDS_PER_MINUTE,
                      angle < 0.0 ? negativeLetter : positiveLetter);
}

namespace html {

bool text(const ShownYear& shown, const FormatOptions& options, std::string& text) {
    text.clear();
    const Language language = options.language;
    const std::string place = escapedHtml(shown.placeUtf8);
    std::string zone;
    std::string heading;
    std::string title;
    std::string latitude;
    std::string longitude;
    std::vector<std::string> notes;
    if (!formatText(zone, wordHtml(say(language, PAGE_TIME_ZONE)).c_str(), escapedHtml(shown.zoneText).c_str()) ||
        !formatText(heading, say(language, FAST_NAME), shown.bahaiYear) ||
        !formatText(title, say(language, PAGE_TITLE), shown.bahaiYear, shown.year) ||
        !pageAngleText(shown.latitude, 'N', 'S', latitude) || !pageAngleText(shown.longitude, 'W', 'E', longitude)) {
        return false;
    }
    for (const ShownNote& note : shown.notes) {
        std::string sentence;
        if (!noteText(shown, note, language, sentence)) return false;
        // Its days and lengths in the page's digits; the zones' names as named.
        std::string digits = pageDigits(language, sentence);
        for (const std::string& name : {shown.standardZoneName, note.clockName}) {
            const std::string named = pageDigits(language, name);
            if (named == name) continue;
            for (std::size_t at; (at = digits.find(named)) != std::string::npos;) digits.replace(at, named.size(), name);
        }
        notes.push_back(digits);
    }
    std::string years;
    if (!formatText(years, " <span class=\"year\">(%s)</span>", pageDigits(language, std::to_string(shown.year)).c_str())) {
        return false;
    }
    heading = wordHtml(pageDigits(language, heading));
    title = wordHtml(pageDigits(language, title));
    if (!place.empty()) title += ", " + place;

    const bool rightToLeft = language == Language::Persian;
    std::string page;
    page += std::string("<!DOCTYPE html>\n<html lang=\"") + languageCode(language) + "\"" +
            (rightToLeft ? " dir=\"rtl\"" : "") + ">\n<head>\n<meta charset=\"utf-8\">\n";
    page += "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">\n";
    page += "<title>" + title + "</title>\n<style>\n" + STYLE + "</style>\n</head>\n<body>\n<main>\n";
    page += "<header>\n<h1>" + heading + years + "</h1>\n";
    if (!place.empty()) page += "<p class=\"place\" dir=\"auto\">" + place + "</p>\n";
    // A right-to-left page keeps each coordinate left to right, as it is
    // written, apart from the words around it.
    const std::string coordinate = rightToLeft ? "<span dir=\"ltr\">" : "<span>";
    page += "<p class=\"where\">" + coordinate + latitude + "</span>, " + coordinate + longitude +
            "</span> \u00b7 <span>" + zone + "</span></p>\n</header>\n";

    page += "<table>\n<thead><tr>";
    for (const Word head : {PAGE_COLUMN_DAY, PAGE_COLUMN_WEEKDAY, PAGE_COLUMN_MARCH, PAGE_COLUMN_SUNRISE,
                            PAGE_COLUMN_SUNSET}) {
        page += "<th scope=\"col\">" + wordHtml(say(language, head)) + "</th>";
    }
    page += "</tr></thead>\n<tbody>\n";
    for (int i = 0; i < FAST_DAYS; ++i) {
        const ShownDay& day = shown.days[i];
        std::string row;
        if (!formatText(row, "<tr><td>%s</td><td class=\"weekday\">%s</td><td>%s</td>",
                        pageDigits(language, std::to_string(i + 1)).c_str(),
                        wordHtml(say(language, SHORT_WEEKDAY_NAMES[day.weekday])).c_str(),
                        pageDigits(language, std::to_string(day.date.day)).c_str())) {
            return false;
        }
        page += row + timeCell(day.sunrise, options) + timeCell(day.sunset, options) + "</tr>\n";
    }
    page += "</tbody>\n</table>\n<figure>\n<figcaption>" +
            wordHtml(say(language, hasOpenDays(shown) ? PAGE_CAPTION_WITH_OPEN_DAYS : PAGE_CAPTION));
    std::string svg;
    if (!chartSvg(shown, options, svg)) return false;
    page += "</figcaption>\n" + svg + "</figure>\n";

    if (!notes.empty()) {
        page += "<div class=\"notes\">\n";
        for (const std::string& note : notes) page += "<p>" + escapedHtml(note) + "</p>\n";
        page += "</div>\n";
    }
    page += "<footer>KORVEX " KORVEX_VERSION_TEXT "</footer>\n</main>\n</body>\n</html>\n";
    text = page;
    return true;
}

}  // namespace html
}  // namespace korvex
