#ifndef KORVEX_ZONE_OFFSET_H
#define KORVEX_ZONE_OFFSET_H

namespace korvex {

// One offset rule, [+|-]h[:mm[:ss]], for TZ and for typed zones.

/// An offset as TZ writes it: [+|-]h[:mm[:ss]].
struct ClockOffset {
    bool negative = false;   // a leading '-'
    long long hours = 0;     // digits saturate at a million: any more is out of range anyway
    long long minutes = 0;   // 0 when absent
    long long seconds = 0;   // 0 when absent
    bool hasMinutes = false; // ":" and digits followed the hours
};

/// Measures the offset. Returns its size in seconds, its sign left out.
[[nodiscard]] long long offsetSeconds(const ClockOffset& offset);

/// Measures the offset with its sign. Returns its seconds, west positive,
/// as TZ and the zone prompt both write it.
[[nodiscard]] long long signedOffsetSeconds(const ClockOffset& offset);

/// Tells whether the offset's minutes and seconds are those of a clock,
/// whether typed or in TZ. Returns true when both are below 60.
[[nodiscard]] bool hasClockParts(const ClockOffset& offset);

/// Reads an offset at p into offset. Returns where it ends, or nullptr when
/// no digit follows the optional sign.
[[nodiscard]] const char* readClockOffset(const char* p, ClockOffset& offset);

}  // namespace korvex

#endif
