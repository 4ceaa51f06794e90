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

TEST(WriteHelp, IsTheExpectedTextByteForByte) {
    std::ifstream in(std::string(KORVEX_FIXTURES_DIR) + "/help/stdout", std::ios::binary);
    const std::string expected((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    ASSERT_FALSE(expected.empty());
    std::FILE* stream = std::tmpfile();
    writeHelp(stream);
    std::rewind(stream);
    std::string written;
    for (int c; (c = std::fgetc(stream)) != EOF;) written += static_cast<char>(c);
    std::fclose(stream);
    EXPECT_EQ(written, expected);
}

}  // namespace
