/*
 * Drives the reply readers from in-memory input and checks what they return, what they leave in
 * the buffer and what reaches the output and error streams. The first tests call readReply
 * repeatedly on one stream, so each expectation depends on where the previous read stopped. The
 * last test runs askUntilValid with a small acceptance rule and records every reply handed to it,
 * which covers the loop around the reader: asking again, stopping at the end and answering from an
 * option.
 */
#include "dialogue/console.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "dialogue/test_console.h"

namespace korvex {
namespace {

TEST(ReadReply, SplitsLinesAndDropsTheirEnds) {
    struct Row {
        const char* input;
        // One entry per call on the same stream. Two nullptr entries in a row check that the end
        // of input is reported again on a further read.
        std::vector<const char*> replies;  // nullptr: the end of input
        const char* why;
    };
    const Row rows[] = {
        {"first\nsecond\r\n\r\n\nlast without end",
         {"first", "second", "", "", "last without end", nullptr, nullptr},
         "LF and CR LF ends; the unended last line is a reply, then the input stays ended"},
        {"5", {"5", nullptr}, "a single unended line"},
        {"5\r", {"5", nullptr}, "a CR at the end of the unended line goes, as before an LF"},
        {"\r", {"", nullptr}, "an unended line of only a CR is an empty reply"},
        {"5\n", {"5", nullptr}, "an ended last line"},
        {"", {nullptr, nullptr}, "no input at all"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.why);
        TestConsole t(row.input);
        for (const char* expected : row.replies) {
            char buffer[REPLY_CAPACITY + 1];
            const Reply reply = readReply(t.console, buffer);
            if (expected == nullptr) {
                EXPECT_EQ(reply.outcome, ReplyOutcome::EndOfInput);
                EXPECT_EQ(reply.length, 0);
                EXPECT_STREQ(buffer, "");
            } else {
                EXPECT_EQ(reply.outcome, ReplyOutcome::Line);
                EXPECT_EQ(reply.length, static_cast<int>(std::strlen(expected)));
                EXPECT_STREQ(buffer, expected);
            }
        }
        // Reaching the end of input is silent at this level; the message for it comes from
        // reportIfDialogueEnds.
        EXPECT_EQ(t.err(), "");
    }
}

/// The outcome and length of the next reply, capacity characters at most.
std::pair<ReplyOutcome, int> nextReply(const TestConsole& t, char* buffer, int capacity = REPLY_CAPACITY) {
    const Reply reply = readReply(t.console, buffer, capacity);
    // Paired so that one EXPECT_EQ compares the outcome and the length together.
    return {reply.outcome, reply.length};
}

constexpr ReplyOutcome LINE = ReplyOutcome::Line;
constexpr ReplyOutcome TOO_LONG = ReplyOutcome::TooLong;

TEST(ReadReply, KeepsTheStartOfALongLineDiscardsTheRestAndSaysItWasLonger) {
    const std::string longLine(1 << 20, 'x');
    // The lines straddle the capacity of 81: 80, 81 and 82 characters, then 81 followed by CR CR
    // LF. The first line must be drained up to its LF, or the next read would return more of its x
    // characters instead of the y line.
    TestConsole t(longLine + "\n" + std::string(80, 'y') + "\r\n" + std::string(81, 'z') + "\r\n" +
                  std::string(82, 'w') + "\n" + std::string(81, 'v') + "\r\r\n" + "next\n");
    char buffer[REPLY_CAPACITY + 1];
    EXPECT_EQ(nextReply(t, buffer), std::make_pair(TOO_LONG, REPLY_CAPACITY));
    EXPECT_EQ(std::string(buffer), std::string(REPLY_CAPACITY, 'x'));
    EXPECT_EQ(nextReply(t, buffer), std::make_pair(LINE, 80));  // 80 + CR fits, but the CR is still the line end's
    EXPECT_EQ(std::string(buffer), std::string(80, 'y'));
    EXPECT_EQ(nextReply(t, buffer), std::make_pair(LINE, REPLY_CAPACITY));  // 81 and a CR LF: just fits
    EXPECT_EQ(nextReply(t, buffer), std::make_pair(TOO_LONG, REPLY_CAPACITY));
    EXPECT_EQ(std::string(buffer), std::string(REPLY_CAPACITY, 'w'));
    // The second CR releases the held first one into keep when 81 characters are already stored,
    // so it counts as an 82nd; the second is dropped with the LF.
    EXPECT_EQ(nextReply(t, buffer), std::make_pair(TOO_LONG, REPLY_CAPACITY));  // the first CR is the line's own
    EXPECT_EQ(nextReply(t, buffer), std::make_pair(LINE, 4));
    EXPECT_STREQ(buffer, "next");

    TestConsole place(std::string(100, 'p') + "\n");
    // One more than the capacity of 79, because readReply writes the NUL at buffer[length], here
    // index 79.
    char name[80];
    EXPECT_EQ(nextReply(place, name, 79), std::make_pair(TOO_LONG, 79));
    EXPECT_EQ(std::string(name), std::string(79, 'p'));
}

TEST(ReadReply, ReportsAReadError) {
    TestConsole t("");
    std::fclose(t.console.in);
    t.console.in = std::fopen(".", "r");  // a directory: reading it fails
    // Stops the test where a directory cannot be opened, since reading from a null stream is
    // undefined.
    ASSERT_NE(t.console.in, nullptr);
    char buffer[REPLY_CAPACITY + 1];
    EXPECT_EQ(nextReply(t, buffer), std::make_pair(ReplyOutcome::ReadError, 0));
    EXPECT_STREQ(buffer, "");
    // The reader reports the failure itself, so reportIfDialogueEnds adds no message for
    // ReadError.
    EXPECT_EQ(t.err(), "?KORVEX - Error: Read error; KORVEX will abort\n");
}

TEST(AskUntilValid, AsksAgainUntilTakenStopsAtTheEndAndAsksAnOptionOnce) {
    // The question takes "ok" and refuses any other line.
    const std::string tooLong(REPLY_CAPACITY + 1, 'x');
    struct Row {
        std::string input;
        const char* given;  // an answer given as an option; nullptr: typed
        bool endIsEnter;
        bool taken;
        std::vector<std::string> seen;  // the replies handed to take, in order
        // Counts the prompt whose read met the end of input too: "no" and then the end makes 2. A
        // given answer makes 0.
        int prompts;                    // how often the prompt was written
        const char* why;
    };
    const Row rows[] = {
        {"no\n\nok\nlater\n", nullptr, false, true, {"no", "", "ok"}, 3, "refused twice, then taken; no more is read"},
        {"no\n", nullptr, false, false, {"no"}, 2, "the end of input stops the question"},
        {"", nullptr, true, false, {""}, 2, "at the start, the end of input reads as Enter; refused, it ends"},
        {"no\n", nullptr, true, false, {"no"}, 2, "after a refusal the end of input stops the question"},
        {tooLong + "\nok\n", nullptr, false, true, {tooLong.substr(0, REPLY_CAPACITY), "ok"}, 2,
         "a line too long is handed on, to be refused"},
        {"ok\n", "no", false, false, {"no"}, 0, "a given answer refused is not asked again, nor a line read"},
        {"", "ok", false, true, {"ok"}, 0, "a given answer taken"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.why);
        TestConsole t(row.input);
        AnswerSource source;
        source.given = row.given;
        std::vector<std::string> seen;
        const bool taken =
            askUntilValid(t.console, source, "?", row.endIsEnter, [&](const Reply& read, const char* reply) {
                seen.emplace_back(reply);
                // Requiring Line keeps a cut reply from being taken on the strength of its kept
                // start.
                return read.outcome == ReplyOutcome::Line && std::strcmp(reply, "ok") == 0;
            });
        EXPECT_EQ(taken, row.taken);
        EXPECT_EQ(seen, row.seen);
        // The prompt is a single character, so the output's length is the number of prompts, and
        // anything else written there would fail the comparison.
        EXPECT_EQ(t.out(), std::string(static_cast<std::size_t>(row.prompts), '?'));
    }
}

}  // namespace

}  // namespace korvex
