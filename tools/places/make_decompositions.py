#!/usr/bin/env python3
"""Writes places/decompositions.cpp from the Unicode character database's
UnicodeData.txt and CompositionExclusions.txt (Debian's unicode-data
package): the full canonical
decomposition of every character of U+00C0..U+024F and U+1E00..U+1EFF, each
step of it taken in turn (U+1E08 to U+00C7 U+0301 to U+0043 U+0327 U+0301),
as two tables indexed by character, and then, in order of code point, that
of every other character that has one (Greek U+03AC to U+03B1 U+0301).
Compatibility decompositions (those with a <tag>) are not canonical and are
left out.

Beside them, for canonical composition (NFC): the canonical combining class
of every character whose class is not 0, and the primary composites, each
as the pair it is made of: every canonical decomposition into two
characters, less the full composition exclusions (those listed in
CompositionExclusions.txt, the singletons such as U+212B, which decompose
to one character, and the decompositions that start with a mark or belong
to one, such as U+0344). Hangul syllables are composed by their arithmetic
and are not listed.

    tools/places/make_decompositions.py [UnicodeData.txt [CompositionExclusions.txt]] > places/decompositions.cpp
"""
import sys

RANGES = [("LATIN_DECOMPOSITIONS", 0x00C0, 0x024F),
          ("LATIN_EXTENDED_ADDITIONAL_DECOMPOSITIONS", 0x1E00, 0x1EFF)]
CAPACITY = 4  # DECOMPOSITION_CAPACITY in places/decompositions.h


def canonical(path):
    """Each character's one-step canonical decomposition, and the combining
    classes that are not 0."""
    steps = {}
    classes = {}
    with open(path, encoding="ascii") as data:
        for line in data:
            fields = line.split(";")
            code_point = int(fields[0], 16)
            if fields[5] and not fields[5].startswith("<"):
                steps[code_point] = [int(part, 16) for part in fields[5].split()]
            if int(fields[3]) != 0:
                if fields[1].endswith(", First>"):
                    sys.exit("make_decompositions: a range of marks at U+%04X" % code_point)
                classes[code_point] = int(fields[3])
    return steps, classes


def exclusions(path):
    """The characters that CompositionExclusions.txt lists."""
    excluded = set()
    with open(path, encoding="utf-8") as data:
        for line in data:
            text = line.split("#")[0].strip()
            if text:
                excluded.add(int(text, 16))
    return excluded


def compositions(steps, classes, excluded):
    """The primary composites, sorted by the pair they are made of."""
    pairs = []
    for code_point, parts in steps.items():
        if len(parts) != 2 or code_point in excluded:
            continue  # a singleton, or excluded by name
        if classes.get(code_point, 0) != 0 or classes.get(parts[0], 0) != 0:
            continue  # a non-starter decomposition
        pairs.append((parts[0], parts[1], code_point))
    return sorted(pairs)


def full(steps, code_point):
    if code_point not in steps:
        return [code_point]
    return [part for step in steps[code_point] for part in full(steps, step)]


def main():
    path = sys.argv[1] if len(sys.argv) > 1 else "/usr/share/unicode/UnicodeData.txt"
    excluded_path = sys.argv[2] if len(sys.argv) > 2 else "/usr/share/unicode/CompositionExclusions.txt"
    steps, classes = canonical(path)
    out = ["// The full canonical decompositions of U+00C0..U+024F and U+1E00..U+1EFF,",
           "// then those of every other character that has one, the combining classes",
           "// and the primary composites, from the Unicode character database's",
           "// UnicodeData.txt and CompositionExclusions.txt. Written by",
           "// tools/places/make_decompositions.py: do not edit.",
           '#include "places/decompositions.h"', "", "namespace korvex {", ""]
    for name, first, last in RANGES:
        out.append("const char32_t %s[%d][DECOMPOSITION_CAPACITY] = {" % (name, last - first + 1))
        for code_point in range(first, last + 1):
            parts = full(steps, code_point) if code_point in steps else []
            out.append("    {%s},  // U+%04X" % (parts_text(code_point, parts), code_point))
        out.append("};")
        out.append("")
    others = [code_point for code_point in sorted(steps)
              if not any(first <= code_point <= last for _, first, last in RANGES)]
    out.append("const CharacterDecomposition OTHER_DECOMPOSITIONS[OTHER_DECOMPOSITION_COUNT] = {")
    for code_point in others:
        out.append("    {0x%04X, {%s}}," % (code_point, parts_text(code_point, full(steps, code_point))))
    out.append("};")
    out.append("static_assert(sizeof OTHER_DECOMPOSITIONS / sizeof OTHER_DECOMPOSITIONS[0] == %d," % len(others))
    out.append('              "OTHER_DECOMPOSITION_COUNT in places/decompositions.h is the count of rows");')
    out.append("")
    out.append("const CombiningClass COMBINING_CLASSES[COMBINING_CLASS_COUNT] = {")
    for code_point in sorted(classes):
        out.append("    {0x%04X, %d}," % (code_point, classes[code_point]))
    out.append("};")
    out.append("static_assert(sizeof COMBINING_CLASSES / sizeof COMBINING_CLASSES[0] == %d," % len(classes))
    out.append('              "COMBINING_CLASS_COUNT in places/decompositions.h is the count of rows");')
    out.append("")
    pairs = compositions(steps, classes, exclusions(excluded_path))
    out.append("const CanonicalComposite CANONICAL_COMPOSITES[CANONICAL_COMPOSITE_COUNT] = {")
    for first, second, composite in pairs:
        out.append("    {0x%04X, 0x%04X, 0x%04X}," % (first, second, composite))
    out.append("};")
    out.append("static_assert(sizeof CANONICAL_COMPOSITES / sizeof CANONICAL_COMPOSITES[0] == %d," % len(pairs))
    out.append('              "CANONICAL_COMPOSITE_COUNT in places/decompositions.h is the count of rows");')
    out.append("")
    out.append("}  // namespace korvex")
    out.append("")
    sys.stdout.write("\n".join(out))


def parts_text(code_point, parts):
    if len(parts) > CAPACITY:
        sys.exit("make_decompositions: U+%04X decomposes to more than %d" % (code_point, CAPACITY))
    return ", ".join("0x%04X" % part for part in parts)


main()
