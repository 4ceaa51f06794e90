#include "dialogue/console.h"

#include <gtest/gtest.h>

#include <string>

#include "dialogue/test_console.h"

namespace {

TEST(ReadReply, SplitsLinesAndDropsTheirEnds) {
    TestConsole t("first\nsecond\r\n\r\n\nlast without end");
    char buffer[REPLY_CAPACITY + 1];
    EXPECT_EQ(readReply(t.console, buffer), 5);
    EXPECT_STREQ(buffer, "first");
    EXPECT_EQ(readReply(t.console, buffer), 6);
    EXPECT_STREQ(buffer, "second");  // CR LF: the CR is not part of the reply
    EXPECT_EQ(readReply(t.console, buffer), 0);
    EXPECT_EQ(readReply(t.console, buffer), 0);
    EXPECT_EQ(readReply(t.console, buffer), REPLY_END_OF_INPUT);  // the unended line is dropped
    EXPECT_STREQ(buffer, "");
    EXPECT_EQ(readReply(t.console, buffer), REPLY_END_OF_INPUT);  // and stays ended
    EXPECT_EQ(t.err(), "");
}

TEST(ReadReply, KeepsTheStartOfALongLineAndDiscardsTheRest) {
    const std::string longLine(1 << 20, 'x');
    TestConsole t(longLine + "\n" + std::string(80, 'y') + "\r\n" + "next\n");
    char buffer[REPLY_CAPACITY + 1];
    EXPECT_EQ(readReply(t.console, buffer), REPLY_CAPACITY);
    EXPECT_EQ(std::string(buffer), std::string(REPLY_CAPACITY, 'x'));
    EXPECT_EQ(readReply(t.console, buffer), 80);  // 80 + CR fits, but the CR is still the line end's
    EXPECT_EQ(std::string(buffer), std::string(80, 'y'));
    EXPECT_EQ(readReply(t.console, buffer), 4);
    EXPECT_STREQ(buffer, "next");

    TestConsole place(std::string(100, 'p') + "\n");
    char name[80];
    EXPECT_EQ(readReply(place.console, name, 79), 79);
    EXPECT_EQ(std::string(name), std::string(79, 'p'));
}

TEST(ReadReply, ReportsAReadError) {
    TestConsole t("");
    std::fclose(t.console.in);
    t.console.in = std::fopen(".", "r");  // a directory: reading it fails
    ASSERT_NE(t.console.in, nullptr);
    char buffer[REPLY_CAPACITY + 1];
    EXPECT_EQ(readReply(t.console, buffer), REPLY_READ_ERROR);
    EXPECT_EQ(t.err(), "?KORVEX - Error: Read error; KORVEX will abort\n");
}

}  // namespace
