#ifndef KORVEX_DIALOGUE_TEST_CONSOLE_H
#define KORVEX_DIALOGUE_TEST_CONSOLE_H

#include <cstdio>
#include <string>

#include "dialogue/console.h"

namespace korvex {

/// A console over temporary files: the input holds the given bytes, and what
/// the dialogue writes can be read back. Test code only.
class TestConsole {
public:
    explicit TestConsole(const std::string& input) {
        console.in = std::tmpfile();
        console.out = std::tmpfile();
        console.err = std::tmpfile();
        std::fwrite(input.data(), 1, input.size(), console.in);
        std::rewind(console.in);
    }
    ~TestConsole() {
        std::fclose(console.in);
        std::fclose(console.out);
        std::fclose(console.err);
    }
    TestConsole(const TestConsole&) = delete;
    TestConsole& operator=(const TestConsole&) = delete;

    std::string out() const { return contents(console.out); }
    std::string err() const { return contents(console.err); }

    Console console;

private:
    static std::string contents(std::FILE* stream) {
        std::fflush(stream);
        const long position = std::ftell(stream);
        std::rewind(stream);
        std::string bytes;
        for (int c; (c = std::fgetc(stream)) != EOF;) bytes += static_cast<char>(c);
        std::fseek(stream, position, SEEK_SET);
        return bytes;
    }
};

}  // namespace korvex

#endif
