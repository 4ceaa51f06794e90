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
    bool longer = false;
    const int outcome = readLineBytes(console, [&](unsigned char byte) {
        if (length < capacity) {
            buffer[length++] = static_cast<char>(byte);
        } else {
            longer = true;
        }
    });
    if (outcome != 0) length = 0;  // nothing of a line that was not read whole
    buffer[length] = '\0';
    if (outcome != 0) return outcome;
    return longer ? capacity + 1 : length;
}

int askReply(const Console& console, const char* prompt, char* buffer, int capacity) {
    writeOut(console, prompt);
    return readReply(console, buffer, capacity);
}

bool reportIfDialogueEnds(const Console& console, int length) {
    if (length == REPLY_END_OF_INPUT) reportError(console, "Unexpected end of input; KORVEX will abort");
    return length == REPLY_END_OF_INPUT || length == REPLY_READ_ERROR;
}
