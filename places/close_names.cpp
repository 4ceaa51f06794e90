/*
 * Turns a name into the hashes that a lookup of close names goes by, and measures how far apart
 * two names are. keyCharacters decodes UTF-8 first, because the other two functions count
 * characters, not bytes. Hashes that agree only suggest closeness; closeDistance decides it.
 */
#include "places/close_names.h"

#include <algorithm>

#include "encoding/utf8.h"

namespace korvex {
namespace {

// FNV-1a, 32 bits, over the characters' values.
constexpr std::uint32_t FNV_OFFSET_BASIS = 2166136261u;
constexpr std::uint32_t FNV_PRIME = 16777619u;

// Leaves out the characters at skipA and skipB; -1 matches no index and so skips nothing.
[[nodiscard]] std::uint32_t hashWithout(const char32_t* name, int length, int skipA, int skipB) {
    std::uint32_t hash = FNV_OFFSET_BASIS;
    for (int i = 0; i < length; ++i) {
        if (i == skipA || i == skipB) continue;
        for (int shift = 0; shift < 32; shift += 8) {
            // Takes each character's four bytes lowest first, so the hash is the same on any
            // machine.
            hash ^= (static_cast<std::uint32_t>(name[i]) >> shift) & 0xFFu;
            hash *= FNV_PRIME;
        }
    }
    return hash;
}

// Repeated letters give equal strings: "anna" without either n is "ana".
void keepOnce(std::uint32_t hash, std::uint32_t* hashes, int& count) {
    for (int i = 0; i < count; ++i) {
        if (hashes[i] == hash) return;
    }
    hashes[count++] = hash;
}

}  // namespace

int keyCharacters(const char* key, int length, char32_t* characters, int capacity) {
    Utf8Decoder decoder;
    int count = 0;
    for (int i = 0; i < length && count < capacity; ++i) {
        char32_t character = 0;
        if (decodeUtf8Byte(decoder, static_cast<unsigned char>(key[i]), character)) characters[count++] = character;
    }
    return count;
}

int deletionHashes(const char32_t* name, int length, int deletions, std::uint32_t* hashes) {
    const int prefix = std::min(length, CLOSE_PREFIX_CHARACTERS);
    int count = 0;
    keepOnce(hashWithout(name, prefix, -1, -1), hashes, count);
    if (deletions >= 1) {
        for (int a = 0; a < prefix; ++a) keepOnce(hashWithout(name, prefix, a, -1), hashes, count);
    }
    if (deletions >= 2) {
        for (int a = 0; a < prefix; ++a) {
            for (int b = a + 1; b < prefix; ++b) keepOnce(hashWithout(name, prefix, a, b), hashes, count);
        }
    }
    return count;
}

int closeDistance(const char32_t* a, int aLength, const char32_t* b, int bLength, int limit) {
    // Each missing character costs at least 1, so lengths further apart than limit settle it.
    if (aLength - bLength > limit || bLength - aLength > limit) return limit + 1;
    // Three rows of the usual table: the one before the last, the last, this one.
    constexpr int ROW = 256;
    // A row needs bLength + 1 places, so 255 characters is the most that fits.
    if (bLength >= ROW) return limit + 1;
    int before[ROW];
    int last[ROW];
    int row[ROW];
    for (int j = 0; j <= bLength; ++j) last[j] = j;
    for (int i = 1; i <= aLength; ++i) {
        row[0] = i;
        int smallest = row[0];
        for (int j = 1; j <= bLength; ++j) {
            const int cost = a[i - 1] == b[j - 1] ? 0 : 1;
            int best = std::min({last[j] + 1, row[j - 1] + 1, last[j - 1] + cost});
            // Two swapped neighbours cost 1 on top of the row two back: "ab" to "ba" is 1, not 2.
            // That row is filled only once i > 1.
            if (i > 1 && j > 1 && a[i - 1] == b[j - 2] && a[i - 2] == b[j - 1]) best = std::min(best, before[j - 2] + 1);
            row[j] = best;
            smallest = std::min(smallest, best);
        }
        if (smallest > limit) return limit + 1;  // every later row is at least this
        std::copy(last, last + bLength + 1, before);
        std::copy(row, row + bLength + 1, last);
    }
    return std::min(last[bLength], limit + 1);
}

}  // namespace korvex
