#!/usr/bin/env python3
"""Writes places/decompositions.cpp from the Unicode character database's
UnicodeData.txt (Debian's unicode-data package): the full canonical
decomposition of every character of U+00C0..U+024F and U+1E00..U+1EFF, each
step of it taken in turn (U+1E08 to U+00C7 U+0301 to U+0043 U+0327 U+0301),
as two tables indexed by character, and then, in order of code point, that
of every other character that has one (Greek U+03AC to U+03B1 U+0301).
Compatibility decompositions (those with a <tag>) are not canonical and are
left out.

    tools/places/make_decompositions.py [UnicodeData.txt] > places/decompositions.cpp
"""
import sys

RANGES = [("LATIN_DECOMPOSITIONS", 0x00C0, 0x024F),
          ("LATIN_EXTENDED_ADDITIONAL_DECOMPOSITIONS", 0x1E00, 0x1EFF)]
CAPACITY = 4  # DECOMPOSITION_CAPACITY in places/decompositions.h


def canonical(path):
    """Each character's one-step canonical decomposition."""
    steps = {}
    with open(path, encoding="ascii") as data:
        for line in data:
            fields = line.split(";")
            if fields[5] and not fields[5].startswith("<"):
                steps[int(fields[0], 16)] = [int(part, 16) for part in fields[5].split()]
    return steps


def full(steps, code_point):
    if code_point not in steps:
        return [code_point]
    return [part for step in steps[code_point] for part in full(steps, step)]


def main():
    path = sys.argv[1] if len(sys.argv) > 1 else "/usr/share/unicode/UnicodeData.txt"
    steps = canonical(path)
    out = ["// The full canonical decompositions of U+00C0..U+024F and U+1E00..U+1EFF,",
           "// then those of every other character that has one, from the Unicode",
           "// character database's UnicodeData.txt. Written by",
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
    out.append("}  // namespace korvex")
    out.append("")
    sys.stdout.write("\n".join(out))


def parts_text(code_point, parts):
    if len(parts) > CAPACITY:
        sys.exit("make_decompositions: U+%04X decomposes to more than %d" % (code_point, CAPACITY))
    return ", ".join("0x%04X" % part for part in parts)


main()
