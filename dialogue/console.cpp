#include "dialogue/console.h"

#include "dialogue/place.h"
#include "encoding/utf8.h"

namespace korvex {
namespace {

/// Says whether the console writes its words from UTF-8 into code page 437
/// itself: a translation on a screen that is not UTF-8. English is written
/// as it always was, its few accented letters turned where they are said.
[[nodiscard]] bool turnsWords(const Console& console) {
    return console.screen == ScreenCharset::Cp437 && console.language != Language::English;
}

/// The text as the console writes it: in code page 437 (plain letters where
/// it lacks one) when the console turns its words and the text is
/// well-formed UTF-8, otherwise as it is.
[[nodiscard]] std::string shownText(const Console& console, const char* text) {
    if (!turnsWords(console) || !isWellFormedUtf8(text)) return text;
    return screenTextFromUtf8(text, console.screen);
}

}  // namespace

std::string screenLine(const Console& console, const std::string& utf8) {
    return turnsWords(console) ? utf8 : screenTextFromUtf8(utf8.c_str(), console.screen);
}

void reportError(const Console& console, const char* message) {
    std::fprintf(console.err, "%s%s\n", ERROR_PREFIX, shownText(console, message).c_str());
    std::fflush(console.err);
}

void writeOut(const Console& console, const char* text) {
    if (console.quiet) return;
    writePrompt(console, text);
}

void writePrompt(const Console& console, const char* text) {
    std::fputs(shownText(console, text).c_str(), console.out);
    std::fflush(console.out);
}

void writeWarning(const Console& console, const char* text) {
    writePrompt(console, text);
}

void reportAnswerError(const Console& console, const AnswerSource& source, const char* message) {
    if (source.given == nullptr) {
        reportError(console, message);
        return;
    }
    reportError(console, (std::string(message) + " (" + source.option + ")").c_str());
}

void reportAnswerError(const Console& console, const AnswerSource& source, Word message) {
    reportAnswerError(console, source, say(console.language, message));
}

Reply readReply(const Console& console, char* buffer, int capacity) {
    Reply reply;
    bool longer = false;
    reply.outcome = readLineBytes(console, [&](unsigned char byte) {
        if (reply.length < capacity) {
            buffer[reply.length++] = static_cast<char>(byte);
        } else {
            // The byte is dropped but reading goes on to the line end, so the tail of a long line
            // cannot answer the next question.
            longer = true;
        }
    });
    if (reply.outcome != ReplyOutcome::Line) reply.length = 0;  // nothing of a line that was not read whole
    // The buffer needs capacity + 1 bytes: after 81 kept characters the NUL goes to buffer[81].
    buffer[reply.length] = '\0';
    // Checked after the outcome is known, so a read error in a long line stays a ReadError.
    if (reply.outcome == ReplyOutcome::Line && longer) reply.outcome = ReplyOutcome::TooLong;
    return reply;
}

Reply askReply(const Console& console, const char* prompt, char* buffer, int capacity) {
    writePrompt(console, prompt);
    return readReply(console, buffer, capacity);
}

Reply takeReply(const Console& console, const AnswerSource& source, const char* prompt, char* buffer,
                int capacity) {
    if (source.given == nullptr) return askReply(console, prompt, buffer, capacity);
    return readGivenLine(console, source.given,
                         [&](const Console& given) { return readReply(given, buffer, capacity); });
}

bool reportIfDialogueEnds(const Console& console, ReplyOutcome outcome) {
    if (outcome == ReplyOutcome::EndOfInput) reportError(console, say(console.language, END_OF_INPUT_ERROR));
    return outcome == ReplyOutcome::EndOfInput || outcome == ReplyOutcome::ReadError;
}

}  // namespace korvex
