#include "app/entry.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

TEST(ChooseEntry, TheFirstArgumentDecidesAndLaterSwitchesApply) {
    struct Row {
        std::vector<const char*> args;
        bool help;
        bool twelveHourClock, clockTimes, clockTimesAsked, calendarFile;
    };
    const Row rows[] = {
        {{"korvex"}, false, true, true, false, false},  // clock times by default, unasked
        {{"korvex", "/24"}, false, false, true, false, false},
        {{"korvex", "-24"}, false, false, true, false, false},
        {{"korvex", "24"}, false, false, true, false, false},
        {{"korvex", "/24", "extra"}, false, false, true, false, false},
        {{"korvex", "/dst"}, false, true, true, true, false},
        {{"korvex", "-dst", "/24"}, false, false, true, true, false},
        {{"korvex", "-24", "-dst"}, false, false, true, true, false},
        {{"korvex", "/std"}, false, true, false, false, false},
        {{"korvex", "-std", "/24"}, false, false, false, false, false},
        {{"korvex", "/std", "/dst"}, false, true, true, true, false},  // the later one wins
        {{"korvex", "/dst", "-std"}, false, true, false, false, false},
        {{"korvex", "-dst", "/std", "-dst"}, false, true, true, true, false},
        {{"korvex", "/std", "/STD"}, false, true, false, false, false},
        {{"korvex", "/ics"}, false, true, true, false, true},
        {{"korvex", "/24", "x", "-ics", "/DST"}, false, false, true, false, true},
        {{"korvex", "?"}, true, true, true, false, false},
        {{"korvex", "? ", "/24"}, true, true, true, false, false},
        {{"korvex", "?", "/dst"}, true, true, true, false, false},
        {{"korvex", "/DST"}, true, true, true, false, false},
        {{"korvex", "dst"}, true, true, true, false, false},
        {{"korvex", "/STD"}, true, true, true, false, false},
        {{"korvex", "std"}, true, true, true, false, false},
        {{"korvex", "/ICS"}, true, true, true, false, false},
        {{"korvex", "/12"}, true, true, true, false, false},
        {{"korvex", "/H"}, true, true, true, false, false},
        {{"korvex", "/h24"}, true, true, true, false, false},
        {{"korvex", "/24x"}, true, true, true, false, false},
        {{"korvex", "-24.0"}, true, true, true, false, false},
        {{"korvex", "--help"}, true, true, true, false, false},
        {{"korvex", ""}, true, true, true, false, false},
    };
    for (const Row& row : rows) {
        std::string trace;
        for (const char* arg : row.args) trace += std::string(arg) + " ";
        SCOPED_TRACE(trace);
        const EntryChoice choice = chooseEntry(static_cast<int>(row.args.size()), row.args.data());
        EXPECT_EQ(choice.help, row.help);
        if (row.help) continue;
        EXPECT_EQ(choice.options.twelveHourClock, row.twelveHourClock);
        EXPECT_EQ(choice.options.clockTimes, row.clockTimes);
        EXPECT_EQ(choice.options.clockTimesAsked, row.clockTimesAsked);
        EXPECT_EQ(choice.options.calendarFile, row.calendarFile);
    }
}

TEST(ChooseEntry, ThePageSwitchInAnyCase) {
    struct Row {
        std::vector<const char*> args;
        bool help, pageFile;
    };
    const Row rows[] = {
        {{"korvex"}, false, false},
        {{"korvex", "/html"}, false, true},
        {{"korvex", "-HTML"}, false, true},
        {{"korvex", "/Html", "/24"}, false, true},
        {{"korvex", "/24", "-hTmL"}, false, true},
        {{"korvex", "/ics", "/htm"}, false, false},
        {{"korvex", "/htmlx"}, true, false},
        {{"korvex", "html"}, true, false},
        {{"korvex", "/htm"}, true, false},
    };
    for (const Row& row : rows) {
        std::string trace;
        for (const char* arg : row.args) trace += std::string(arg) + " ";
        SCOPED_TRACE(trace);
        const EntryChoice choice = chooseEntry(static_cast<int>(row.args.size()), row.args.data());
        EXPECT_EQ(choice.help, row.help);
        if (!row.help) {
            EXPECT_EQ(choice.options.pageFile, row.pageFile);
        }
    }
}

std::string helpWritten(ScreenCharset screen) {
    std::FILE* stream = std::tmpfile();
    writeHelp(stream, screen);
    std::rewind(stream);
    std::string written;
    for (int c; (c = std::fgetc(stream)) != EOF;) written += static_cast<char>(c);
    std::fclose(stream);
    return written;
}

TEST(WriteHelp, IsTheExpectedTextByteForByteOnEitherScreen) {
    std::ifstream in(std::string(KORVEX_FIXTURES_DIR) + "/help/stdout", std::ios::binary);
    const std::string expected((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    ASSERT_FALSE(expected.empty());
    EXPECT_EQ(helpWritten(ScreenCharset::Cp437), expected);

    // On a UTF-8 screen the only accented letters, those of Bah\xA0'\xA1,
    // are two bytes each: a acute C3 A1, i acute C3 AD.
    std::string utf8 = expected;
    const std::string cp437Name = "Bah\xA0'\xA1";
    int names = 0;
    for (std::size_t at; (at = utf8.find(cp437Name)) != std::string::npos; ++names) {
        utf8.replace(at, cp437Name.size(), "Bah\xC3\xA1'\xC3\xAD");
    }
    EXPECT_EQ(names, 2);
    EXPECT_EQ(helpWritten(ScreenCharset::Utf8), utf8);
}

}  // namespace
