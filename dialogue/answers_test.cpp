// Answers given as options (--place=TEXT ...), read in their turn in place of
// reply lines, and year ranges.
#include <gtest/gtest.h>

#include <string>

#include "zone/library_clock.h"
#include "dialogue/dialogue.h"
#include "dialogue/replies.h"
#include "dialogue/test_console.h"

namespace korvex {
namespace {

// The last text of the banner; givenRun cuts the output just after it, so the tests compare the
// dialogue alone and do not depend on the banner's wording above this line.
constexpr const char* BANNER_END = "Type KORVEX ? for help.\n\n";

// What one dialogue run left behind. A false result has two causes that refused tells apart: a
// given value was turned down (true), or the input ended at a question (false).
struct GivenRun {
    bool result = false;
    bool refused = false;
    RunSettings settings;
    std::string screen;  // stdout after the banner
    std::string err;
};

// Runs the whole dialogue on in-memory answers: answers stands for the command line's options,
// input for the lines typed at prompts, and tzValue for TZ, where nullptr means it is not set. The
// settings are returned even when the run fails, so check result before reading them.
GivenRun givenRun(const GivenAnswers& answers, const std::string& input, const char* tzValue = nullptr,
                  bool quiet = false) {
    TestConsole t(input);
    t.console.quiet = quiet;
    GivenRun run;
    LibraryClock library;
    DialogueInputs inputs;
    inputs.answers = answers;
    inputs.tzValue = tzValue;
    inputs.clock = libraryZoneClock(library);
    run.result = askRunSettings(t.console, inputs, run.settings, &run.refused);
    const std::string out = t.out();
    const std::size_t banner = out.find(BANNER_END);
    // Without a banner in the output, the whole output is kept, so a missing banner cannot hide
    // other text from the comparison.
    run.screen = banner == std::string::npos ? out : out.substr(banner + std::string(BANNER_END).size());
    run.err = t.err();
    return run;
}

GivenAnswer given(const char* text) {
    return GivenAnswer{true, text};
}

}  // namespace

TEST(GivenAnswers, AreReadInTheirTurnAndTheRestTakeTheirDefaults) {
    GivenAnswers haifa;
    haifa.place = given("Haifa");
    haifa.year = given("2027");
    const GivenRun quietHaifa = givenRun(haifa, "", "America/New_York");
    ASSERT_TRUE(quietHaifa.result);
    EXPECT_EQ(quietHaifa.screen, "\nFound: Haifa, Haifa District, Israel (Asia/Jerusalem)\n") << "nothing asked";
    EXPECT_EQ(quietHaifa.err, "");
    EXPECT_NEAR(quietHaifa.settings.latitude, 32 + 49 / 60.0 + 6 / 3600.0, 1e-9) << "the default's text, as typed";
    EXPECT_NEAR(quietHaifa.settings.longitude, -(34 + 59 / 60.0 + 19 / 3600.0), 1e-9);
    EXPECT_EQ(quietHaifa.settings.year, 2027);
    EXPECT_EQ(quietHaifa.settings.zone.minutes, -120) << "the place's zone before TZ's";
    EXPECT_EQ(quietHaifa.settings.zone.name, "IST");

    // Only the year: the place is asked, then its defaults are taken.
    GivenAnswers year;
    year.year = given("183");
    const GivenRun asked = givenRun(year, "Haifa\n");
    ASSERT_TRUE(asked.result);
    EXPECT_EQ(asked.screen, "\nLocation: \nFound: Haifa, Haifa District, Israel (Asia/Jerusalem)\n");
    EXPECT_EQ(asked.settings.year, 2027);

    // A place not found, its coordinates and zone given: nothing asked, nothing read; the
    // screen says the place is not in the list.
    GivenAnswers farm;
    farm.place = given("Our farm");
    farm.latitude = given("48 11 45 N");
    farm.longitude = given("114 18 47 W");
    farm.year = given("1995");
    farm.zone = given("7");
    const GivenRun unfound = givenRun(farm, "never read\n");
    ASSERT_TRUE(unfound.result);
    EXPECT_EQ(unfound.screen, "\nNot in the list of places.\n");
    EXPECT_STREQ(unfound.settings.locationName, "Our farm");
    EXPECT_EQ(unfound.settings.zone.minutes, 420);

    // A map's pair as --latitude: its longitude is the default, taken unasked, exactly as typed.
    GivenAnswers pair = farm;
    pair.latitude = given("35\xC2\xB0" "41'21.1\"N 51\xC2\xB0" "23'20.4\"E");
    pair.longitude = GivenAnswer{};
    pair.zone = given("-3.5");
    const GivenRun paired = givenRun(pair, "never read\n");
    ASSERT_TRUE(paired.result);
    EXPECT_EQ(paired.screen, "\nNot in the list of places.\n\nRead as 35 41 21 N, 51 23 20 E.\n");
    EXPECT_NEAR(paired.settings.latitude, 35 + 41 / 60.0 + 21.1 / 3600.0, 1e-12);
    EXPECT_NEAR(paired.settings.longitude, -(51 + 23 / 60.0 + 20.4 / 3600.0), 1e-12);  // west positive

    // TZ's zone is a default too.
    GivenAnswers typed = farm;
    typed.zone = GivenAnswer{};
    const GivenRun fromTz = givenRun(typed, "never read\n", "MST7");
    ASSERT_TRUE(fromTz.result);
    EXPECT_EQ(fromTz.screen, "\nNot in the list of places.\n");
    EXPECT_EQ(fromTz.settings.zone.minutes, 420);
    EXPECT_EQ(fromTz.settings.zone.name, "MST");

    // Given values override a found place's defaults, and an empty one takes the default.
    GivenAnswers over = haifa;
    over.latitude = given("");
    over.longitude = given("35 E");
    over.zone = given("UTC+3");
    const GivenRun overridden = givenRun(over, "");
    ASSERT_TRUE(overridden.result);
    EXPECT_NEAR(overridden.settings.latitude, 32.818333, 1e-6);
    EXPECT_EQ(overridden.settings.longitude, -35.0);
    EXPECT_EQ(overridden.settings.zone.minutes, -180);

    // Without a default, a question is asked as today, its prompt shown.
    GivenAnswers partial;
    partial.place = given("Our farm");
    partial.year = given("1995");
    const GivenRun prompts = givenRun(partial, "48 11 45 N\n114 18 47 W\n7\n");
    ASSERT_TRUE(prompts.result);
    EXPECT_EQ(prompts.screen, "\nNot in the list of places.\n\nLatitude: \nLongitude: \nTime Zone: ");
    // The input ends at an asked question: the end of input, not a refusal.
    const GivenRun ended = givenRun(partial, "48 11 45 N\n");
    EXPECT_FALSE(ended.result);
    EXPECT_FALSE(ended.refused);
    EXPECT_EQ(ended.err, "?KORVEX - Error: Unexpected end of input; KORVEX will abort\n");
}

TEST(GivenAnswers, ARefusedValueStopsTheRunWithItsMessagesNamingTheOption) {
    struct Row {
        const char* latitude;
        const char* year;
        const char* zone;
        const char* err;
    };
    const std::string tooLong(90, '1');
    const Row rows[] = {
        {"100 0 0 N", "2027", nullptr, "?KORVEX - Error: One or more values is out of range (--latitude)\n"},
        {"32 49 6 X", "2027", nullptr, "?KORVEX - Error: Latitude must be North (N) or South (S) (--latitude)\n"},
        {tooLong.c_str(), "2027", nullptr, "?KORVEX - Error: Bad or missing coordinate value (--latitude)\n"},
        {nullptr, "1979", nullptr, "?KORVEX - Error: The year cannot be earlier than 136BE (1980) (--year)\n"},
        {"35 41 21 N garbage", "2027", nullptr, "?KORVEX - Error: Bad or missing coordinate value (--latitude)\n"},
        {nullptr, "2027-186", nullptr, "?KORVEX - Error: Bad value for year (--year)\n"},
        {nullptr, "2027abc", nullptr, "?KORVEX - Error: Bad value for year (--year)\n"},
        {nullptr, "2027 2028", nullptr, "?KORVEX - Error: Bad value for year (--year)\n"},
        {nullptr, "2027", "east", "?KORVEX - Error: Bad value for Time Zone (--zone)\n"},
        {nullptr, "2027", "15", "?KORVEX - Error: The zone cannot be less than -14 or more than 12 (--zone)\n"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.err);
        GivenAnswers answers;
        answers.place = given("Haifa");
        if (row.latitude != nullptr) answers.latitude = given(row.latitude);
        answers.year = given(row.year);
        if (row.zone != nullptr) answers.zone = given(row.zone);
        const GivenRun run = givenRun(answers, "32 49 6 N\n2027\n-2\n");
        EXPECT_FALSE(run.result);
        EXPECT_TRUE(run.refused);
        EXPECT_EQ(run.err, row.err);
        EXPECT_EQ(run.screen, "\nFound: Haifa, Haifa District, Israel (Asia/Jerusalem)\n")
            << "what was shown stays; nothing is asked";
    }
}

TEST(GivenAnswers, APairAsTheLongitudeIsRefused) {
    GivenAnswers answers;
    answers.place = given("Our farm");
    answers.latitude = given("40 42 46 N");
    answers.longitude = given("40 42 46 N 74 0 22 W");
    answers.year = given("2027");
    answers.zone = given("5");
    const GivenRun run = givenRun(answers, "never read\n");
    EXPECT_FALSE(run.result);
    EXPECT_TRUE(run.refused);
    EXPECT_EQ(run.err, "?KORVEX - Error: Bad or missing coordinate value (--longitude)\n");
}

TEST(GivenAnswers, QuietShowsOnlyThePromptsStillAskedTheirTzLineAndTheWarnings) {
    GivenAnswers answers;
    answers.place = given("Our farm");
    answers.year = given("1995");
    TestConsole t("48 11 45 N\n114 18 47 W\n-7\n");
    t.console.quiet = true;
    LibraryClock library;
    DialogueInputs inputs;
    inputs.answers = answers;
    inputs.tzValue = "NoSuchZone/Anywhere";
    inputs.clock = libraryZoneClock(library);
    RunSettings settings;
    ASSERT_TRUE(askRunSettings(t.console, inputs, settings));
    // No banner; the TZ line belongs to its prompt; the far-zone note (-7 at 114 W is 9 hours off, over the date line) is a warning.
    EXPECT_EQ(t.out(),
              "\nLatitude: \nLongitude: \nThe zone in TZ cannot be used; type the zone.\n\nTime Zone: "
              "\nNote: this zone is 9 hours from the sun's time here; zones east of Greenwich are negative.\n");

    // The zone given: the TZ line is not shown, since its prompt is not.
    answers.zone = given("7");
    TestConsole z("48 11 45 N\n114 18 47 W\n");
    inputs.answers = answers;
    ASSERT_TRUE(askRunSettings(z.console, inputs, settings));
    EXPECT_EQ(z.out().find("The zone in TZ"), std::string::npos);

    // The lost letters of a place name not found are a warning too; the
    // lines that say it was not found are not.
    GivenAnswers named;
    named.place = given("\xD0\x9D\xD0\xB0\xD1\x88\xD0\xB0 \xD0\xB4\xD0\xB0\xD1\x87\xD0\xB0");  // Наша дача
    named.latitude = given("55 45 N");
    named.longitude = given("37 37 E");
    named.year = given("2027");
    named.zone = given("-3");
    TestConsole q("");
    q.console.quiet = true;
    q.console.screen = ScreenCharset::Utf8;
    inputs.answers = named;
    ASSERT_TRUE(askRunSettings(q.console, inputs, settings));
    EXPECT_EQ(q.out(), "\nNote: 8 characters of the place name have no code page 437 form; the listing shows ? for them.\n");
}

TEST(ParseYearRange, TwoNumbersJoinedByADashInOneEra) {
    struct Row {
        const char* reply;
        YearCheck check;
        int year, lastYear;  // when Accepted
    };
    const Row rows[] = {
        {"2027-2030", YearCheck::Accepted, 2027, 2030},
        {" 2027 - 2030 ", YearCheck::Accepted, 2027, 2030},
        {"183-186", YearCheck::Accepted, 2027, 2030},
        {"2027-2027", YearCheck::Accepted, 2027, 2027},
        {"2027", YearCheck::Accepted, 2027, 2027},
        {"2027\xE2\x80\x93" "2030", YearCheck::Accepted, 2027, 2030},     // an en dash
        {"2027 \xE2\x80\x94 2030", YearCheck::Accepted, 2027, 2030},      // an em dash
        {"183\xE2\x88\x92" "186", YearCheck::Accepted, 2027, 2030},       // a minus sign
        {"2027 to 2030", YearCheck::Accepted, 2027, 2030},
        {"2027TO2030", YearCheck::Accepted, 2027, 2030},
        {"+2027-2030", YearCheck::Accepted, 2027, 2030},
        // Read whole: after the year or the range only blanks.
        {"2027-", YearCheck::NotANumber, 0, 0},
        {"2027 to", YearCheck::NotANumber, 0, 0},
        {"2027-2030x", YearCheck::NotANumber, 0, 0},
        {"2027 2030", YearCheck::NotANumber, 0, 0},
        {"2027,2029", YearCheck::NotANumber, 0, 0},
        {"2027--2030", YearCheck::NotANumber, 0, 0},  // the last end is digits alone
        {"2027-+2030", YearCheck::NotANumber, 0, 0},
        {"2027 toe 2030", YearCheck::NotANumber, 0, 0},
        {"2027-2030-2031", YearCheck::NotANumber, 0, 0},
        {"2027\xE2\x80\x93" "2030\xFF", YearCheck::NotANumber, 0, 0},  // not UTF-8: no en dash
        {"2027\xE2\x80\x92" "2030", YearCheck::NotANumber, 0, 0},        // a figure dash joins nothing
        {"1979\xE2\x80\x93" "2030", YearCheck::TooEarly, 0, 0},
        {"1979-2030", YearCheck::TooEarly, 0, 0},
        {"2027-2081", YearCheck::TooLate, 0, 0},
        {"2081-1979", YearCheck::TooLate, 0, 0},  // the first end is checked first
        {"2027-186", YearCheck::NotANumber, 0, 0},
        {"183-2030", YearCheck::NotANumber, 0, 0},
        {"2030-2027", YearCheck::NotANumber, 0, 0},
        {"-2027", YearCheck::TooEarly, 0, 0},
        {"99999999999999999999-2030", YearCheck::TooLate, 0, 0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.reply);
        int year = -1;
        int lastYear = -1;
        EXPECT_EQ(parseYearRange(row.reply, year, lastYear), row.check);
        if (row.check == YearCheck::Accepted) {
            EXPECT_EQ(year, row.year);
            EXPECT_EQ(lastYear, row.lastYear);
        } else {
            EXPECT_EQ(year, -1);
            EXPECT_EQ(lastYear, -1);
        }
    }
}

}  // namespace korvex
