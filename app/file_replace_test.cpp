/*
 * Checks how output files are locked, replaced and named, against real files in a fresh directory
 * under /tmp. The lock test drives RunFiles by hand in the order writeFileSafely uses it,
 * lockForRename and then renameDone for each file, and probes the lock between calls. The
 * replacement test runs writeFileSafely whole and compares outcome, bytes, mode and screen text.
 * The remaining tests need no files.
 */
#include "app/file_replace.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <string>

#include "dialogue/test_console.h"
#include "dialogue/test_files.h"

namespace korvex {
namespace {

/// A directory of its own, removed with what is left in it.
class OutputDirectory : public ::testing::Test {
protected:
    void SetUp() override {
        char pattern[] = "/tmp/korvex-out-XXXXXX";
        // mkdtemp writes the chosen name into pattern itself, so pattern must be a writable array
        // and is copied to path_ only afterwards.
        ASSERT_NE(mkdtemp(pattern), nullptr);
        path_ = pattern;
    }
    void TearDown() override {
        // rmdir removes only an empty directory, so a test that leaves a file under another name
        // must add that name here.
        for (const char* name : {"A.LST", "B.ics"}) std::remove((path_ + "/" + name).c_str());
        rmdir(path_.c_str());
    }
    /// Whether another open of the directory could take its lock now.
    bool lockFree() const {
        const int fd = open(path_.c_str(), O_RDONLY | O_DIRECTORY);
        EXPECT_GE(fd, 0);
        // An flock belongs to the open file description, so this second open conflicts even with a
        // lock held by the same process. LOCK_NB makes it fail instead of waiting forever, and the
        // close below drops a lock the probe itself took.
        const bool free = flock(fd, LOCK_EX | LOCK_NB) == 0;
        close(fd);
        return free;
    }
    std::string path_;
};

TEST_F(OutputDirectory, TheLockIsHeldFromTheFirstRenameToTheLast) {
    RunFiles two(2, path_);
    EXPECT_TRUE(lockFree());
    two.lockForRename();
    EXPECT_FALSE(lockFree());
    // The count falls from 2 to 1, which keeps the descriptor open; the second renameDone reaches
    // 0 and closes it.
    two.renameDone();
    two.lockForRename();  // the second file's: still the one lock
    EXPECT_FALSE(lockFree());
    two.renameDone();
    EXPECT_TRUE(lockFree());

    RunFiles one(1, path_);
    one.lockForRename();
    EXPECT_TRUE(lockFree());  // one file: no lock

    {
        RunFiles stopped(2, path_);
        stopped.lockForRename();
        EXPECT_FALSE(lockFree());
    }
    EXPECT_TRUE(lockFree());  // a run ended early lets it go

    RunFiles nowhere(2, path_ + "/missing");
    nowhere.lockForRename();  // cannot be opened: goes on unlocked
    nowhere.renameDone();
    EXPECT_EQ(nowhere.pathOf("A.LST"), path_ + "/missing/A.LST");
    EXPECT_EQ(RunFiles(1).pathOf("A.LST"), "A.LST");
}

TEST_F(OutputDirectory, AReplacedFileKeepsItsModeAndAnUnwritableOneIsRefused) {
    const auto write = [](std::FILE* stream) { return std::fputs("new\r\n", stream) >= 0; };
    const std::string listing = path_ + "/A.LST";
    for (const mode_t mode : {0600, 0444, 0640, 0604}) {
        SCOPED_TRACE(mode);
        std::FILE* old = std::fopen(listing.c_str(), "wb");
        ASSERT_NE(old, nullptr);
        std::fclose(old);
        ASSERT_EQ(chmod(listing.c_str(), mode), 0);
        TestConsole t("");
        RunFiles files(1, path_);
        const FileWriteResult result = writeFileSafely(t.console, files, "A.LST", "Writing %s", write);
        if (geteuid() == 0 || (mode & 0200) != 0) {
            EXPECT_EQ(result.outcome, FileWrite::Written);
            EXPECT_EQ(fileBytes(listing), "new\r\n");
            struct stat status {};
            ASSERT_EQ(stat(listing.c_str(), &status), 0);
            EXPECT_EQ(status.st_mode & 0777, mode);
            EXPECT_EQ(t.out(), "Writing " + listing + "\n") << "named with its directory";
        } else {
            EXPECT_EQ(result.outcome, FileWrite::Refused);
            EXPECT_EQ(result.error, EACCES);
            EXPECT_EQ(t.out(), "");
        }
    }

    // A failure of the content with no system error keeps its reason empty.
    TestConsole t("");
    RunFiles files(1, path_);
    // writeFileSafely clears errno just before it calls the content function, so a plain false
    // yields error 0.
    const FileWriteResult failed =
        writeFileSafely(t.console, files, "A.LST", "Writing %s", [](std::FILE*) { return false; });
    EXPECT_EQ(failed.outcome, FileWrite::NotWritten);
    EXPECT_EQ(failed.error, 0);
    EXPECT_EQ(fileBytes(listing), "new\r\n");
}

TEST(WithReason, TheSystemsWordsOrTheMessageAlone) {
    EXPECT_EQ(withReason("Unable to write listing file", ENOSPC),
              "Unable to write listing file: No space left on device");
    EXPECT_EQ(withReason("Unable to open listing file", EACCES), "Unable to open listing file: Permission denied");
    EXPECT_EQ(withReason("Unable to write calendar file", 0), "Unable to write calendar file");
}

TEST(ShownName, ControlCharactersAsQuestionMarks) {
    EXPECT_EQ(shownName("tab\tfolder/FAST183.LST"), "tab?folder/FAST183.LST");
    // The explicit length 7 counts the bytes a, ESC, [, 2, J, DEL and 0x01; only the three control
    // bytes change.
    EXPECT_EQ(shownName(std::string("a\x1b[2J\x7f\x01", 7)), "a?[2J??");
    // Bytes 0xC3 and 0xBC are compared as unsigned char; as negative signed values they would fall
    // below 0x20 and turn into '?'.
    EXPECT_EQ(shownName("Z\xC3\xBCrich/FAST183.LST"), "Z\xC3\xBCrich/FAST183.LST");  // UTF-8 stays
}

}  // namespace

}  // namespace korvex
