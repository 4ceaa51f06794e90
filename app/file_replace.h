#ifndef KORVEX_APP_FILE_REPLACE_H
#define KORVEX_APP_FILE_REPLACE_H

#include <cstdio>
#include <functional>
#include <string>

#include "dialogue/console.h"
#include "words/words.h"

namespace korvex {

// Every file a run writes goes through writeFileSafely: a new file beside
// the old one, written, synced, given the old file's permissions and renamed
// over it, under the run's lock on the directory when the run writes more
// than one file.

/// fileName in directory (--output-dir, as given; empty: the current one):
/// "out/FAST183.LST", with no second '/' when directory ends in one.
[[nodiscard]] std::string outputPath(const std::string& directory, const std::string& fileName);

/// The files one run writes into one directory. When there are more than
/// one, their renames happen under one exclusive flock on the directory,
/// taken before the first rename and released after the last (or its
/// failure), so that two runs at once never leave files of both side by
/// side. A directory that cannot be opened or locked is written unlocked.
class RunFiles {
public:
    /// count: how many files the run writes; directory: where (empty: the
    /// current one).
    RunFiles(int count, std::string directory = "");
    ~RunFiles();  // releases the lock if a failure ended the run before its last file
    RunFiles(const RunFiles&) = delete;
    RunFiles& operator=(const RunFiles&) = delete;

    /// fileName within the directory.
    [[nodiscard]] std::string pathOf(const char* fileName) const;
    /// The directory to open: "." for the current one.
    [[nodiscard]] const char* directoryPath() const;
    /// Before a rename: takes the lock, once, when the run writes more than one file.
    void lockForRename();
    /// After a rename or its failure: the lock goes after the last file's.
    void renameDone();

private:
    int remaining_;
    std::string directory_;
    int lockFd_ = -1;
};

/// How writing one file ended.
enum class FileWrite {
    Written,
    Refused,     // the file exists and the user may not write it: nothing made
    NotCreated,  // the temporary file could not be made
    NotWritten,  // made, but not written, synced or renamed whole: removed
    AclNotKept,  // made, but the replaced file's access ACL could not be given to it: removed
};

/// The outcome and the system's error (errno) of its failure; 0: none.
struct FileWriteResult {
    FileWrite outcome = FileWrite::Written;
    int error = 0;
};

/// Writes the file fileName of files through writeContent (true: all of it
/// formatted) into a new temporary file beside it, never one that exists, and
/// shows the line writingFormat (%s: fileName within the run's directory; the
/// line end is added) once that file is open. The file is
/// synced, given the owner and group (where the process may), the
/// permission bits and the access ACL (none when it had none) of the file
/// it replaces, if any, and renamed over it; a failure removes it and leaves
/// the earlier file as it was. A file the user may not write (access W_OK) is refused before
/// anything is made. A signal that ends the run in between removes the
/// temporary file first. A quiet console shows nothing.
[[nodiscard]] FileWriteResult writeFileSafely(const Console& console, RunFiles& files, const char* fileName,
                                              const char* writingFormat,
                                              const std::function<bool(std::FILE*)>& writeContent);

/// name as the screen and messages show it: control characters as '?'.
[[nodiscard]] std::string shownName(const std::string& name);

/// Says the failed write of fileName among files in language. Returns
/// message with the system's reason (withReason), or, when the replaced
/// file's access ACL could not be kept, ACCESS_LIST_NOT_KEPT of the file
/// with the reason.
[[nodiscard]] std::string writeFailureMessage(Language language, const char* message, const char* fileName,
                                              const RunFiles& files, const FileWriteResult& result);

/// message, then ": " and the C locale's words for error (strerror), unless
/// error is 0: LISTING_NOT_WRITTEN, then ": No space left on device".
[[nodiscard]] std::string withReason(const char* message, int error);

}  // namespace korvex

#endif
