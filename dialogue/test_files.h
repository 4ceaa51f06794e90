#ifndef KORVEX_DIALOGUE_TEST_FILES_H
#define KORVEX_DIALOGUE_TEST_FILES_H

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

namespace korvex {

/// The whole of a file, such as a zone file of the system's to copy or
/// damage; a failure of the test when it cannot be read. Test code only.
inline std::string fileBytes(const std::string& name) {
    std::FILE* in = std::fopen(name.c_str(), "rb");
    EXPECT_NE(in, nullptr) << name << ": is Debian's tzdata installed?";
    std::string bytes;
    if (in == nullptr) return bytes;
    for (int c; (c = std::fgetc(in)) != EOF;) bytes += static_cast<char>(c);
    std::fclose(in);
    return bytes;
}

}  // namespace korvex

#endif
