#ifndef KORVEX_ZONE_TEST_ZONES_H
#define KORVEX_ZONE_TEST_ZONES_H

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "core/zone.h"

namespace korvex {

// Zones for tests: zone files built with fixed rules, so that no test of a
// clock or a standard time follows the installed database's next change,
// and a directory to hold them. Test code only.

/// What gives a zone's clock, as a test compares it: the zone file's name,
/// the POSIX rules, or "" for a zone without a clock.
inline std::string clockOf(const Zone& zone) {
    switch (zone.clock) {
        case ClockSource::ZoneFile:
            return zone.fileName;
        case ClockSource::PosixRules:
            return zone.rules;
        case ClockSource::None:
            break;
    }
    return "";
}

/// One local time type of a built zone file.
struct TzifType {
    long offsetSeconds;        // east of Greenwich
    bool daylight;
    std::string abbreviation;  // "EST"
};

/// A transition of a built zone file: from at on (seconds since 1970), type.
struct TzifTransition {
    long long at;
    unsigned char type;
};

inline void appendBigEndian(std::string& bytes, std::uint64_t value, int size) {
    for (int i = size - 1; i >= 0; --i) bytes += static_cast<char>((value >> (8 * i)) & 0xFF);
}

/// A version 2 zone file (RFC 8536): both blocks with the transitions and
/// types given (no leap seconds, no indicators) and footer, the POSIX rules
/// for every instant after the last transition ("EST5EDT,M3.2.0,M11.1.0").
/// With a transition at 0 the footer rules every year from 1970 on.
inline std::string tzifFile(const std::vector<TzifType>& types, const std::vector<TzifTransition>& transitions,
                            const std::string& footer) {
    std::string characters;
    std::vector<std::size_t> indices;
    for (const TzifType& type : types) {
        indices.push_back(characters.size());
        characters += type.abbreviation + '\0';
    }
    std::string bytes;
    for (const int timeSize : {4, 8}) {
        bytes += "TZif2" + std::string(15, '\0');
        for (const std::size_t count : {std::size_t{0}, std::size_t{0}, std::size_t{0}, transitions.size(),
                                        types.size(), characters.size()}) {
            appendBigEndian(bytes, count, 4);
        }
        for (const TzifTransition& transition : transitions) {
            appendBigEndian(bytes, static_cast<std::uint64_t>(transition.at), timeSize);
        }
        for (const TzifTransition& transition : transitions) bytes += static_cast<char>(transition.type);
        for (std::size_t i = 0; i < types.size(); ++i) {
            appendBigEndian(bytes, static_cast<std::uint64_t>(static_cast<std::int64_t>(types[i].offsetSeconds)), 4);
            bytes += static_cast<char>(types[i].daylight ? 1 : 0);
            bytes += static_cast<char>(indices[i]);
        }
        bytes += characters;
    }
    return bytes + "\n" + footer + "\n";
}

/// A zone file of standard time and the daylight time an hour later, its
/// rules those of footer from 1970 on: tzifFile of the two types.
inline std::string rulesZoneFile(long standardEast, const std::string& standardName, const std::string& daylightName,
                                 const std::string& footer) {
    return tzifFile({{standardEast, false, standardName}, {standardEast + 3600, true, daylightName}}, {{0, 0}}, footer);
}

/// A zone directory of the test's own, for TZDIR: files added by name
/// ("Test/Eastern", its folders made), all removed at the end.
class TestZoneDirectory {
public:
    TestZoneDirectory() {
        char pattern[] = "/tmp/korvex-zones-XXXXXX";
        if (mkdtemp(pattern) != nullptr) path_ = pattern;
        EXPECT_FALSE(path_.empty());
    }
    ~TestZoneDirectory() {
        for (auto it = made_.rbegin(); it != made_.rend(); ++it) {
            if (std::remove(it->c_str()) != 0) rmdir(it->c_str());
        }
        rmdir(path_.c_str());
    }
    TestZoneDirectory(const TestZoneDirectory&) = delete;
    TestZoneDirectory& operator=(const TestZoneDirectory&) = delete;

    void add(const std::string& name, const std::string& bytes) {
        for (std::size_t slash = name.find('/'); slash != std::string::npos; slash = name.find('/', slash + 1)) {
            const std::string folder = path_ + "/" + name.substr(0, slash);
            if (mkdir(folder.c_str(), 0700) == 0) made_.push_back(folder);
        }
        const std::string file = path_ + "/" + name;
        std::FILE* out = std::fopen(file.c_str(), "wb");
        ASSERT_NE(out, nullptr) << file;
        std::fwrite(bytes.data(), 1, bytes.size(), out);
        std::fclose(out);
        made_.push_back(file);
    }
    const char* path() const { return path_.c_str(); }

private:
    std::string path_;
    std::vector<std::string> made_;
};

}  // namespace korvex

#endif
