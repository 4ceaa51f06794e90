#include "app/entry.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

TEST(ChooseEntry, OnlyTheFirstArgumentCountsAndOnlyWholeSwitches) {
    struct Row {
        std::vector<const char*> args;
        EntryChoice expected;
    };
    const Row rows[] = {
        {{"korvex"}, EntryChoice::TwelveHourRun},
        {{"korvex", "/24"}, EntryChoice::TwentyFourHourRun},
        {{"korvex", "-24"}, EntryChoice::TwentyFourHourRun},
        {{"korvex", "24"}, EntryChoice::TwentyFourHourRun},
        {{"korvex", "/24", "extra"}, EntryChoice::TwentyFourHourRun},
        {{"korvex", "?"}, EntryChoice::Help},
        {{"korvex", "? ", "/24"}, EntryChoice::Help},
        {{"korvex", "?", "/24"}, EntryChoice::Help},
        {{"korvex", "/12"}, EntryChoice::Help},
        {{"korvex", "/H"}, EntryChoice::Help},
        {{"korvex", "/h24"}, EntryChoice::Help},
        {{"korvex", "/24x"}, EntryChoice::Help},
        {{"korvex", "-24.0"}, EntryChoice::Help},
        {{"korvex", "--help"}, EntryChoice::Help},
        {{"korvex", ""}, EntryChoice::Help},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.args.size() > 1 ? row.args[1] : "(none)");
        EXPECT_EQ(chooseEntry(static_cast<int>(row.args.size()), row.args.data()), row.expected);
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
