#ifndef KORVEX_PLACES_CLOSE_NAMES_H
#define KORVEX_PLACES_CLOSE_NAMES_H

#include <cstdint>

namespace korvex {

// Names close to a typed one, by the optimal string alignment distance
// (Damerau-Levenshtein in which no substring is edited twice: a character
// inserted, deleted or replaced, or two neighbours swapped, costs 1),
// counted in Unicode characters.
//
// The index is a symmetric deletion index over the names' first characters:
// a name within distance d of the typed one shares with it a string made by
// deleting at most d characters from each one's first
// CLOSE_PREFIX_CHARACTERS characters (each edit within them costs one such
// deletion on each side, and a character that an edit moves past the
// prefix's end one more). tools/places/make_index writes, for every name,
// the hashes of the strings made by deleting up to CLOSE_INDEX_DELETIONS of
// its prefix's characters; a lookup hashes the typed name's own and checks
// the names they lead to by their whole distance. The shared code is here,
// so that both sides make the same strings.

/// Characters of a name's start whose deletions are indexed.
constexpr int CLOSE_PREFIX_CHARACTERS = 6;
/// Deletions indexed: the farthest distance at which a name is close.
constexpr int CLOSE_INDEX_DELETIONS = 2;
/// Strings made from one prefix by 0, 1 or 2 deletions: 1 + 6 + 15.
constexpr int CLOSE_VARIANT_CAPACITY =
    1 + CLOSE_PREFIX_CHARACTERS + CLOSE_PREFIX_CHARACTERS * (CLOSE_PREFIX_CHARACTERS - 1) / 2;
/// The index's buckets, by the top bits of a hash.
constexpr int CLOSE_BUCKET_BITS = 17;
constexpr std::uint32_t CLOSE_BUCKET_COUNT = std::uint32_t{1} << CLOSE_BUCKET_BITS;

/// Decodes a key (well-formed UTF-8, as keys are) into at most capacity
/// characters. Returns how many it holds.
[[nodiscard]] int keyCharacters(const char* key, int length, char32_t* characters, int capacity);

/// Hashes the strings made by deleting at most deletions (0..2) characters
/// of the first CLOSE_PREFIX_CHARACTERS of name, each once, into hashes
/// (room for CLOSE_VARIANT_CAPACITY). Returns how many it wrote.
[[nodiscard]] int deletionHashes(const char32_t* name, int length, int deletions, std::uint32_t* hashes);

/// Finds the bucket of a hash. Returns its index, the hash's top
/// CLOSE_BUCKET_BITS bits.
[[nodiscard]] constexpr std::uint32_t closeBucket(std::uint32_t hash) {
    return hash >> (32 - CLOSE_BUCKET_BITS);
}
/// Finds the tag kept for a hash in its bucket. Returns the hash's low 16
/// bits.
[[nodiscard]] constexpr std::uint32_t closeTag(std::uint32_t hash) {
    return hash & 0xFFFFu;
}

/// Measures the optimal string alignment distance of a and b up to limit
/// (0..CLOSE_INDEX_DELETIONS). Returns the distance when it is at most
/// limit, else limit + 1.
[[nodiscard]] int closeDistance(const char32_t* a, int aLength, const char32_t* b, int bLength, int limit);

}  // namespace korvex

#endif
