#ifndef KORVEX_DIALOGUE_CONSOLE_H
#define KORVEX_DIALOGUE_CONSOLE_H

#include <cstdio>
#include <string>

#include "encoding/cp437.h"
#include "words/dialogue.h"

namespace korvex {

/// The streams the dialogue talks through: the process's own in the program,
/// temporary files in the tests.
struct Console {
    std::FILE* in = nullptr;   // reply lines
    std::FILE* out = nullptr;  // banner, prompts, progress
    std::FILE* err = nullptr;  // error messages
    ScreenCharset screen = ScreenCharset::Cp437;  // how the screen shows letters beyond ASCII
    bool quiet = false;  // --quiet: writeOut writes nothing; only prompts (writePrompt) and
                         // warnings (writeWarning) are shown
    Language language = Language::English;  // the language of the prompts, lines and messages
};

/// Where one question's answer comes from besides a reply line typed at its
/// prompt: an option of the command line (--latitude=TEXT).
struct AnswerSource {
    const char* given = nullptr;  // the answer given, read as the reply line it stands for, with
                                  // no prompt written and no line read; nullptr: the prompt asks
    const char* option = "";      // the option's full name, "--latitude", named after each message
    bool takesDefault = false;    // some answer was given as an option: a question with a
                                  // default takes it without a prompt
};

/// Longest reply kept from one line, in characters; a longer one is refused.
constexpr int REPLY_CAPACITY = 81;

/// How reading one reply line ended.
enum class ReplyOutcome {
    Line,        // a line was read, whole or (a place line) its start kept
    TooLong,     // a line longer than the capacity: refused as a bad value, not cut
    EndOfInput,  // the input ended before a line started
    ReadError,   // the input could not be read (already reported)
};

/// A reply read: how it ended and how many characters of it were kept.
struct Reply {
    ReplyOutcome outcome = ReplyOutcome::EndOfInput;
    int length = 0;  // characters kept in the buffer, 0..capacity; 0 unless Line or TooLong
};

/// Writes a UTF-8 text in the screen's charset, for writeOut and the like:
/// left as it is when the console turns every text it writes (a translation
/// on a code page 437 screen), else as screenTextFromUtf8 turns it. Returns it.
[[nodiscard]] std::string screenLine(const Console& console, const std::string& utf8);

/// Writes message after ERROR_PREFIX, with a line end, to the error stream.
/// Every text the console writes (here, writeOut, writePrompt, writeWarning)
/// is turned into code page 437, plain letters where it lacks one, when the
/// console's language is not English, its screen is not UTF-8 and the text
/// is well-formed UTF-8.
void reportError(const Console& console, const char* message);

/// Writes text to the output stream and flushes it, so that it is seen
/// before the program waits for a reply; nothing under --quiet (banner,
/// notes, progress).
void writeOut(const Console& console, const char* text);

/// Writes a prompt, or a line that belongs to one, as writeOut does, also
/// under --quiet.
void writePrompt(const Console& console, const char* text);

/// Writes a line that says the table may not be what was meant (a zone far
/// from the sun's time, letters lost, standard time in place of clock
/// times) as writeOut does, also under --quiet.
void writeWarning(const Console& console, const char* text);

/// Reports message as reportError does, naming the option in parentheses
/// after it when the answer was given as one (source.given).
void reportAnswerError(const Console& console, const AnswerSource& source, const char* message);

/// Reports a word, in the console's language, as reportAnswerError does.
void reportAnswerError(const Console& console, const AnswerSource& source, Word message);

/// Reads one line, LF or CR LF ended, handing each of its bytes to keep: all
/// but the line end and a CR just before it. A last line without its line
/// end is a line like any other (its last CR dropped too); the input then
/// ends at the next read. Returns Line after a line, EndOfInput when the
/// input ends before a line starts, or ReadError after reporting READ_ERROR
/// (never TooLong). Every reader of the dialogue reads through this.
template <typename Keep>
[[nodiscard]] ReplyOutcome readLineBytes(const Console& console, Keep&& keep) {
    bool lineStarted = false;  // a byte of this line has been read
    bool crHeld = false;       // a CR that ends the line if an LF, or the end of input, follows it
    for (;;) {
        const int c = std::fgetc(console.in);
        if (c == EOF) {
            if (std::ferror(console.in)) {
                reportError(console, say(console.language, READ_ERROR));
                return ReplyOutcome::ReadError;
            }
            return lineStarted ? ReplyOutcome::Line : ReplyOutcome::EndOfInput;
        }
        lineStarted = true;
        if (c == '\n') return ReplyOutcome::Line;
        if (crHeld) keep(static_cast<unsigned char>('\r'));
        crHeld = c == '\r';
        if (!crHeld) keep(static_cast<unsigned char>(c));
    }
}

/// Reads one line, LF or CR LF ended, into buffer (capacity characters + NUL),
/// keeping its first capacity characters and discarding the rest of the line.
/// A last line without its line end is a line like any other (a CR at its end
/// is dropped too). Returns Line with the length kept, or TooLong, the first
/// capacity characters kept, when the line was longer (its line end, and a
/// CR before it, not counted), so that an over-long reply is refused, not
/// cut and read as another value; EndOfInput with an empty buffer when the
/// input ends before a line starts; ReadError, the buffer empty, after
/// reporting READ_ERROR.
[[nodiscard]] Reply readReply(const Console& console, char* buffer, int capacity = REPLY_CAPACITY);

/// Writes prompt, then reads a reply as readReply does.
[[nodiscard]] Reply askReply(const Console& console, const char* prompt, char* buffer, int capacity = REPLY_CAPACITY);

/// Calls read(console) with the console's input holding nothing but text
/// and a line end, so that an answer given as an option is read by the same
/// reader, with the same rules, as the line typed at its prompt. Returns
/// what read returns, or ReadError after reporting READ_ERROR when that
/// input cannot be made.
template <typename Read>
[[nodiscard]] Reply readGivenLine(const Console& console, const char* text, Read&& read) {
    std::string bytes = std::string(text) + "\n";
    std::FILE* stream = fmemopen(&bytes[0], bytes.size(), "r");
    if (stream == nullptr) {
        reportError(console, say(console.language, READ_ERROR));
        return Reply{ReplyOutcome::ReadError, 0};
    }
    Console given = console;
    given.in = stream;
    const Reply reply = read(given);
    std::fclose(stream);
    return reply;
}

/// Takes the reply to one question: source.given read as its line
/// (readGivenLine), or prompt written and a line read (askReply). Returns
/// it as readReply does.
[[nodiscard]] Reply takeReply(const Console& console, const AnswerSource& source, const char* prompt, char* buffer,
                              int capacity = REPLY_CAPACITY);

/// Reports END_OF_INPUT_ERROR when outcome is EndOfInput. Returns true
/// when the dialogue cannot go on: at the end of input, or after a read
/// error (already reported by the reader).
[[nodiscard]] bool reportIfDialogueEnds(const Console& console, ReplyOutcome outcome);

/// Asks one question until its answer is valid: the one loop of every
/// question that asks again. Each reply (source.given read as its line, or
/// a line typed at prompt) that is a line, whole or too long, goes to
/// take(read, reply), which reports why it refuses one and returns true
/// when it takes the answer. With endIsEnter, the end of the input before
/// any reply was refused reads as an empty line. Returns true once an
/// answer is taken; false when the input ended or could not be read
/// (reported), or when an answer given as an option was refused: it is
/// not asked again.
template <typename Take>
[[nodiscard]] bool askUntilValid(const Console& console, const AnswerSource& source, const char* prompt,
                                 bool endIsEnter, Take&& take) {
    char reply[REPLY_CAPACITY + 1];
    for (bool refused = false;; refused = true) {
        Reply read = takeReply(console, source, prompt, reply);
        if (read.outcome == ReplyOutcome::EndOfInput && endIsEnter && !refused) read = Reply{ReplyOutcome::Line, 0};
        if (reportIfDialogueEnds(console, read.outcome)) return false;
        if (take(static_cast<const Reply&>(read), static_cast<const char*>(reply))) return true;
        if (source.given != nullptr) return false;  // an option is not asked again
    }
}

}  // namespace korvex

#endif
