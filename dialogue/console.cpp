#include "dialogue/console.h"

void reportError(const Console& console, const char* message) {
    std::fprintf(console.err, "?KORVEX - Error: %s\n", message);
    std::fflush(console.err);
}

void writeOut(const Console& console, const char* text) {
    std::fputs(text, console.out);
    std::fflush(console.out);
}

int readReply(const Console& console, char* buffer, int capacity) {
    int length = 0;
    bool lineStarted = false;  // a character of this line has been read
    bool crKept = false;       // the last character kept is a CR that may end the line
    buffer[0] = '\0';
    for (;;) {
        const int c = std::fgetc(console.in);
        if (c == EOF) {
            if (std::ferror(console.in)) {
                buffer[0] = '\0';
                reportError(console, "Read error; KORVEX will abort");
                return REPLY_READ_ERROR;
            }
            if (!lineStarted) {
                buffer[0] = '\0';
                return REPLY_END_OF_INPUT;
            }
            break;  // a last line without its line end is a reply; the next read ends
        }
        lineStarted = true;
        if (c == '\n') break;
        crKept = false;
        if (length < capacity) {
            buffer[length++] = static_cast<char>(c);
            crKept = c == '\r';
        }
    }
    if (crKept) --length;
    buffer[length] = '\0';
    return length;
}

int askReply(const Console& console, const char* prompt, char* buffer, int capacity) {
    writeOut(console, prompt);
    return readReply(console, buffer, capacity);
}

bool reportIfDialogueEnds(const Console& console, int length) {
    if (length == REPLY_END_OF_INPUT) reportError(console, "Unexpected end of input; KORVEX will abort");
    return length == REPLY_END_OF_INPUT || length == REPLY_READ_ERROR;
}
