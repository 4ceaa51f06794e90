#!/usr/bin/env python3
"""Writes a version 2 zone file (RFC 8536) of the types, transitions and
footer given, as the zone tests craft them. Both blocks hold the same
transitions and types; there are no leap seconds and no indicators.

Usage: make_zone.py OUT FOOTER TYPES [TRANSITIONS]
  TYPES        offset east in seconds, daylight flag, abbreviation, for
               each type: "3600,0,CET 93540,1,+2559"
  TRANSITIONS  seconds since 1970 and the type from then on:
               "0:0 1804204800:1"
"""
import struct
import sys


def block(types, transitions, time_format):
    characters = b""
    entries = b""
    for offset, daylight, abbreviation in types:
        entries += struct.pack(">lBB", offset, daylight, len(characters))
        characters += abbreviation.encode() + b"\0"
    header = b"TZif2" + b"\0" * 15 + struct.pack(">6L", 0, 0, 0, len(transitions), len(types), len(characters))
    times = b"".join(struct.pack(time_format, at) for at, _ in transitions)
    indices = bytes(index for _, index in transitions)
    return header + times + indices + entries + characters


def main(argv):
    out, footer, types_text = argv[1], argv[2], argv[3]
    transitions_text = argv[4] if len(argv) > 4 else ""
    types = []
    for item in types_text.split():
        offset, daylight, abbreviation = item.split(",")
        types.append((int(offset), int(daylight), abbreviation))
    transitions = []
    for item in transitions_text.split():
        at, index = item.split(":")
        transitions.append((int(at), int(index)))
    first = [(at, index) for at, index in transitions if -2**31 <= at < 2**31]
    data = block(types, first, ">l") + block(types, transitions, ">q") + b"\n" + footer.encode() + b"\n"
    with open(out, "wb") as file:
        file.write(data)


if __name__ == "__main__":
    main(sys.argv)
