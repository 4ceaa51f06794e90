/*
 * Pins down how a command line becomes an EntryChoice and which bytes the version and help writers
 * put on a stream. The choice tests are tables: a row's arguments go through entryOf to
 * chooseEntry, and traceOf names the row when a check fails. The writer tests send the output to a
 * temporary file and read it back, so they compare what really reached the stream. The help is
 * held against a stored fixture, while the options block is checked by its shape: its names, its
 * line lengths and its last line end.
 */
#include "app/entry.h"
#include "formats/formats.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace korvex {
namespace {

/// The command line read, its arguments after the program's name.
EntryChoice entryOf(std::vector<const char*> args) {
    // chooseEntry starts reading at index 1, so without a program name in front the first argument
    // would be skipped. The vector is taken by value, which leaves the caller's row as it was. No
    // null pointer ends the array; argc alone bounds the reading.
    args.insert(args.begin(), "korvex");
    return chooseEntry(static_cast<int>(args.size()), args.data(), LanguageInputs{}, ScreenCharset::Utf8);
}

// The brackets show where an argument begins and ends: "? " with its trailing blank is traced as
// [? ], and an empty argument as [].
std::string traceOf(const std::vector<const char*>& args) {
    std::string trace;
    for (const char* arg : args) trace += std::string("[") + arg + "] ";
    return trace;
}

// Each row gives the whole expected state, not just what its arguments change, so a switch that
// also disturbs another setting fails too.
TEST(ChooseEntry, SwitchesAndFlagsInAnyOrderAndCase) {
    struct Row {
        std::vector<const char*> args;
        // The rows fill these by position, and eight bools in the wrong order still compile. A new
        // field needs its value at the same place in each row.
        bool twelveHourClock, clockTimes, clockTimesAsked, calendarFile, tableFile, dataFile, pageFile, quiet;
    };
    // With "/STD", "--dst" the first clears clockTimes and clockTimesAsked and the second sets
    // both, so the later wins. No argument leaves clockTimes true but clockTimesAsked false; that
    // flag alone tells an explicit /dst from the default. "--2" works because 24 is the only long
    // name it begins. "-HTML" passes in capitals as a DOS switch with one dash; long names are
    // compared with regard to case.
    const Row rows[] = {
        {{}, true, true, false, false, false, false, false, false},
        {{"/24"}, false, true, false, false, false, false, false, false},
        {{"-24"}, false, true, false, false, false, false, false, false},
        {{"24"}, false, true, false, false, false, false, false, false},
        {{"--24"}, false, true, false, false, false, false, false, false},
        {{"--2"}, false, true, false, false, false, false, false, false},
        {{"/dst"}, true, true, true, false, false, false, false, false},
        {{"/DST"}, true, true, true, false, false, false, false, false},
        {{"-Dst", "/24"}, false, true, true, false, false, false, false, false},
        {{"--dst", "/std"}, true, false, false, false, false, false, false, false},
        {{"/STD", "--dst"}, true, true, true, false, false, false, false, false},
        {{"-std"}, true, false, false, false, false, false, false, false},
        {{"/ICS", "-csv", "/Json", "--html"}, true, true, false, true, true, true, true, false},
        {{"--ics", "--csv", "--json", "-HTML"}, true, true, false, true, true, true, true, false},
        {{"-q", "/24"}, false, true, false, false, false, false, false, true},
        {{"/24", "--qu"}, false, true, false, false, false, false, false, true},
        {{"--remind=15"}, true, true, false, true, false, false, false, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(traceOf(row.args));
        const EntryChoice choice = entryOf(row.args);
        // The options count only for a run, so a wrong action ends the test here, and the rows
        // after it are not tried.
        ASSERT_EQ(choice.action, EntryAction::Run) << choice.error;
        EXPECT_EQ(choice.options.twelveHourClock, row.twelveHourClock);
        EXPECT_EQ(choice.options.clockTimes, row.clockTimes);
        EXPECT_EQ(choice.options.clockTimesAsked, row.clockTimesAsked);
        // The rows of the formats' table: the listing, the calendar, CSV, JSON, the page.
        EXPECT_TRUE(hasFormat(choice.options.formats, LISTING_FORMAT));
        EXPECT_EQ(hasFormat(choice.options.formats, CALENDAR_FORMAT), row.calendarFile);
        // 2, 3 and 4 are row numbers of FILE_FORMATS, so a change in that table's order has to be
        // followed here.
        EXPECT_EQ(hasFormat(choice.options.formats, 2), row.tableFile);
        EXPECT_EQ(hasFormat(choice.options.formats, 3), row.dataFile);
        EXPECT_EQ(hasFormat(choice.options.formats, 4), row.pageFile);
        EXPECT_EQ(choice.options.quiet, row.quiet);
    }
}

// takeValue moves the index past a value it takes from the next argument, so that argument is
// never read as an option. Here "--longitude" uses up "--year", and the year itself has to come
// from "--y". "--lat" is long enough to name one option, where "--la" would fit lang as well.
TEST(ChooseEntry, ValuesAfterEqualsOrAsTheNextArgument) {
    const EntryChoice choice = entryOf({"--place", "/24", "--lat=32 49 6 N", "--longitude", "--year", "--y",
                                        "2027-2030", "--zone=", "--output-dir", "out/", "--remind", "007"});
    ASSERT_EQ(choice.action, EntryAction::Run) << choice.error;
    const RunOptions& options = choice.options;
    EXPECT_TRUE(options.twelveHourClock) << "/24 is the place, not a switch";
    EXPECT_EQ(options.answers.place.text, "/24");
    EXPECT_EQ(options.answers.latitude.text, "32 49 6 N");
    EXPECT_EQ(options.answers.longitude.text, "--year") << "a value is taken whatever it looks like";
    EXPECT_EQ(options.answers.year.text, "2027-2030");
    // An empty value after '=' still counts as an answer: given is what tells it from an option
    // left out, since the text is empty in both cases.
    EXPECT_TRUE(options.answers.zone.given);
    EXPECT_EQ(options.answers.zone.text, "");
    EXPECT_EQ(options.outputDirectory, "out/");
    EXPECT_EQ(options.remindMinutes, 7);
    EXPECT_TRUE(hasFormat(options.formats, CALENDAR_FORMAT)) << "--remind implies the calendar";

    const EntryChoice question = entryOf({"--place", "?"});
    ASSERT_EQ(question.action, EntryAction::Run);
    EXPECT_EQ(question.options.answers.place.text, "?");
    EXPECT_FALSE(entryOf({}).options.answers.place.given);
    // -1 lies outside the accepted 0..240, so no reminder asked for stays distinct from "--remind
    // 0".
    EXPECT_EQ(entryOf({}).options.remindMinutes, -1);
    // The limit is on the value, not on the number of digits: "0240" is read as 0, 2, 24, 240 and
    // passes.
    for (const char* minutes : {"0", "240", "0240"}) {
        SCOPED_TRACE(minutes);
        EXPECT_EQ(entryOf({"--remind", minutes}).action, EntryAction::Run);
    }
}

TEST(ChooseEntry, TheFirstThatStopsTheRunDecides) {
    struct Row {
        std::vector<const char*> args;
        EntryAction action;
        // For any other action the text is not compared, so some rows use it for a note.
        const char* error;  // when Refused
    };
    // The same word can end differently by its place: "--" asks for help as the first argument but
    // is refused after "/24", while "--bogus" is refused in both. "--=x" names no option yet has
    // the long form, so it is refused even when first. "--24=1" finds its option, then loses it
    // because a switch takes no value. The twenty nines are refused at the third digit, when 999
    // passes 240, long before a long could overflow. A missing value is reported under the full
    // name, so "--pl" gives --place.
    const Row rows[] = {
        {{"?"}, EntryAction::Help, ""},
        {{"/24", "?"}, EntryAction::Help, ""},
        {{"?", "--bogus"}, EntryAction::Help, ""},
        {{"foo"}, EntryAction::Help, ""},
        {{"-x", "/24"}, EntryAction::Help, ""},
        {{"--"}, EntryAction::Help, "no option named: a word, as DOS's"},
        {{"--bogus"}, EntryAction::Refused, "Unknown option: --bogus"},
        {{"--plce=Haifa", "--year=2027"}, EntryAction::Refused, "Unknown option: --plce=Haifa"},
        {{"--=x"}, EntryAction::Refused, "Unknown option: --=x"},
        {{"--bogus", "--help"}, EntryAction::Refused, "Unknown option: --bogus"},
        {{"--bogus", "?"}, EntryAction::Refused, "Unknown option: --bogus"},
        {{"dst"}, EntryAction::Help, "only 24 stands without / or -"},
        {{"/12"}, EntryAction::Help, ""},
        {{"/24x"}, EntryAction::Help, ""},
        {{"-24.0"}, EntryAction::Help, ""},
        {{"? "}, EntryAction::Help, ""},
        {{""}, EntryAction::Help, ""},
        {{"--24=1"}, EntryAction::Refused, "Unknown option: --24=1"},  // a value for a switch
        {{"--l"}, EntryAction::Refused, "Unknown option: --l"},        // --latitude or --longitude
        {{"--h"}, EntryAction::Refused, "Unknown option: --h"},        // --help or --html
        {{"--Place=Haifa"}, EntryAction::Refused, "Unknown option: --Place=Haifa"},
        {{"--help"}, EntryAction::OptionsHelp, ""},
        {{"-h", "--bogus"}, EntryAction::OptionsHelp, ""},
        {{"--he"}, EntryAction::OptionsHelp, ""},
        {{"/24", "-V"}, EntryAction::Version, ""},
        {{"--version", "--help"}, EntryAction::Version, ""},
        {{"/24", "--bogus"}, EntryAction::Refused, "Unknown option: --bogus"},
        {{"/24", "--bogus", "--help"}, EntryAction::Refused, "Unknown option: --bogus"},
        {{"/24", "extra"}, EntryAction::Refused, "Unknown option: extra"},
        {{"/24", "-qx"}, EntryAction::Refused, "Unknown option: -qx"},
        {{"/24", "--"}, EntryAction::Refused, "Unknown option: --"},
        {{"/24", "-"}, EntryAction::Refused, "Unknown option: -"},
        {{"/24", "--l=5"}, EntryAction::Refused, "Unknown option: --l=5"},
        {{"/24", "--24="}, EntryAction::Refused, "Unknown option: --24="},
        {{"/24", "? "}, EntryAction::Refused, "Unknown option: ? "},
        {{"-q", "a\tb\x1b[2J\x7f"}, EntryAction::Refused, "Unknown option: a?b?[2J?"},
        {{"-q", "Z\xC3\xBCrich"}, EntryAction::Refused, "Unknown option: Z\xC3\xBCrich"},
        {{"--place"}, EntryAction::Refused, "Missing value for --place"},
        {{"/24", "--pl"}, EntryAction::Refused, "Missing value for --place"},
        {{"--output"}, EntryAction::Refused, "Missing value for --output-dir"},
        {{"--remind=241"}, EntryAction::Refused, "Bad value for reminder minutes (--remind)"},
        {{"--remind", "-5"}, EntryAction::Refused, "Bad value for reminder minutes (--remind)"},
        {{"--remind="}, EntryAction::Refused, "Bad value for reminder minutes (--remind)"},
        {{"--remind=1.5"}, EntryAction::Refused, "Bad value for reminder minutes (--remind)"},
        {{"--remind= 5"}, EntryAction::Refused, "Bad value for reminder minutes (--remind)"},
        {{"--remind=99999999999999999999"}, EntryAction::Refused, "Bad value for reminder minutes (--remind)"},
        {{"--remind=x", "--help"}, EntryAction::Refused, "Bad value for reminder minutes (--remind)"},
        {{"--help", "--remind=x"}, EntryAction::OptionsHelp, ""},
        // A line end would cut the value short where it is read as a reply.
        {{"--place=Haifa\nLondon"}, EntryAction::Refused, "Line end in the value of --place"},
        {{"--year", "2027\r"}, EntryAction::Refused, "Line end in the value of --year"},
        {{"--lat=\n10 0 0 N"}, EntryAction::Refused, "Line end in the value of --latitude"},
        {{"--remind=x\n"}, EntryAction::Refused, "Line end in the value of --remind"},  // before its own check
        {{"--output-dir=out\r\n", "--help"}, EntryAction::Refused, "Line end in the value of --output-dir"},
        {{"--zone=5\t"}, EntryAction::Run, ""},  // other control characters are the reply's to judge
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(traceOf(row.args));
        const EntryChoice choice = entryOf(row.args);
        EXPECT_EQ(choice.action, row.action);
        if (row.action == EntryAction::Refused) {
            EXPECT_EQ(choice.error, row.error);
        }
    }
}

// Writes the version to a temporary file and returns what can be read back. The check inside is an
// EXPECT because a gtest ASSERT can't be used in a function that returns a value.
std::string versionWritten() {
    std::FILE* stream = std::tmpfile();
    EXPECT_TRUE(writeVersion(stream));
    // The stream stands at its end after writing, and C also requires a repositioning or a flush
    // between writing and reading the same stream.
    std::rewind(stream);
    std::string written;
    // c is an int so that EOF stays distinct from a byte of value FF.
    for (int c; (c = std::fgetc(stream)) != EOF;) written += static_cast<char>(c);
    std::fclose(stream);
    return written;
}

// The number is spelled out, so a change of version has to be made here as well.
TEST(WriteVersion, IsTheVersionNumber) {
    EXPECT_EQ(versionWritten(), "korvex 2.13\n");
}

// The language is fixed to English, which the fixture and the tests below rely on; only the screen
// and the options block vary.
std::string helpWritten(ScreenCharset screen, bool withOptions = false) {
    std::FILE* stream = std::tmpfile();
    EXPECT_TRUE(writeHelp(stream, screen, Language::English, withOptions));
    std::rewind(stream);
    std::string written;
    for (int c; (c = std::fgetc(stream)) != EOF;) written += static_cast<char>(c);
    std::fclose(stream);
    return written;
}

TEST(WriteHelp, IsTheExpectedTextByteForByteOnEitherScreen) {
    std::ifstream in(std::string(KORVEX_FIXTURES_DIR) + "/help/stdout", std::ios::binary);
    // The extra parentheses around the first iterator keep the line from being parsed as the
    // declaration of a function.
    const std::string expected((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // A fixture that can't be opened reads as empty; stopping here shows that cause instead of a
    // mismatch of the whole text.
    ASSERT_FALSE(expected.empty());
    EXPECT_EQ(helpWritten(ScreenCharset::Cp437), expected);

    // On a UTF-8 screen the only accented letters, those of Bah\xA0'\xA1,
    // are two bytes each: a acute C3 A1, i acute C3 AD.
    std::string utf8 = expected;
    const std::string cp437Name = "Bah\xA0'\xA1";
    int names = 0;
    // Each search starts again from the beginning, yet the loop ends, because the six bytes sought
    // do not occur in the eight that replace them.
    for (std::size_t at; (at = utf8.find(cp437Name)) != std::string::npos; ++names) {
        utf8.replace(at, cp437Name.size(), "Bah\xC3\xA1'\xC3\xAD");
    }
    // Without this count, a fixture lacking the name would leave utf8 equal to expected, and the
    // last check would no longer test any conversion.
    EXPECT_EQ(names, 2);
    EXPECT_EQ(helpWritten(ScreenCharset::Utf8), utf8);
}

TEST(WriteHelp, TheOptionsBlockFollowsTheHelpTextInLinesOfAtMost79) {
    const std::string help = helpWritten(ScreenCharset::Cp437);
    const std::string withOptions = helpWritten(ScreenCharset::Cp437, true);
    // This has to stop the test: substr throws when its start lies past the end, as it would if
    // the longer output were shorter than the help.
    ASSERT_EQ(withOptions.compare(0, help.size(), help), 0);
    const std::string block = withOptions.substr(help.size());
    for (const char* option : {"--place=TEXT", "--latitude=TEXT", "--longitude=TEXT", "--year=TEXT", "--zone=TEXT",
                               "--24", "--std", "--dst", "--ics", "--csv", "--json", "--html", "--remind=MINUTES",
                               "--output-dir=DIR", "-q, --quiet", "-h, --help", "-V, --version"}) {
        // The four blanks in front and the one behind make the match a whole name in its column.
        // The longest names here have 16 characters, so the column of 18 leaves at least two
        // blanks after them.
        EXPECT_NE(block.find(std::string("    ") + option + " "), std::string::npos) << option;
    }
    std::size_t start = 0;
    for (std::size_t end; (end = block.find('\n', start)) != std::string::npos; start = end + 1) {
        // The length is counted in bytes, which equals columns on the code page 437 screen used
        // here, at one byte a character.
        EXPECT_LE(end - start, 79u) << block.substr(start, end - start);
    }
    // start stands just past the last line end, so a tail without one, which the loop would not
    // have measured, shows up here.
    EXPECT_EQ(start, block.size()) << "the block ends with a line end";
}

}  // namespace

}  // namespace korvex
