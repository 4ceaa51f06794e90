#!/usr/bin/env python3
"""Compiles the catalogues of po/ into the program's C++ sources.

For each po/LL.po, msgfmt checks the catalogue (its header, its plural
forms, each translation's printf conversions against its English text) and
compiles it; the compiled catalogue is read back and written as
words/catalogue_LL.cpp: its messages sorted for a binary search by their
English text and context, and its plural rule, a C expression of n in the
Plural-Forms header, as a C++ function. Fuzzy and untranslated messages are
left out by msgfmt, so the program says them in English.

Needs GNU gettext's msgfmt. Usage:
    make_catalogues.py PO_DIR OUT_DIR
"""

import os
import re
import struct
import subprocess
import sys
import tempfile

NAMES = {"fa": "Persian", "es": "Spanish", "fr": "French", "pt": "Portuguese", "de": "German",
         "sw": "Swahili", "hi": "Hindi", "vi": "Vietnamese"}
MO_MAGIC = 0x950412DE
CONTEXT_SEPARATOR = "\x04"
PLURAL_SEPARATOR = "\x00"
# A plural rule is C arithmetic on n: nothing else may reach the source.
PLURAL_EXPRESSION = re.compile(r"^[n0-9\s()?:!=<>&|%+*/-]+$")
PLURAL_FORMS = re.compile(r"^\s*nplurals\s*=\s*([0-9]+)\s*;\s*plural\s*=\s*(.+?)\s*;?\s*$")


def fail(message):
    sys.stderr.write("make_catalogues: " + message + "\n")
    sys.exit(1)


def read_mo(path):
    """Reads a compiled catalogue: a list of (msgid, translation) byte pairs."""
    with open(path, "rb") as f:
        data = f.read()
    if len(data) < 20:
        fail(path + ": too short for a compiled catalogue")
    for order in ("<", ">"):
        magic, _revision, count, ids_at, texts_at = struct.unpack(order + "5I", data[:20])
        if magic == MO_MAGIC:
            break
    else:
        fail(path + ": not a compiled catalogue")

    def string(table, index):
        length, offset = struct.unpack(order + "2I", data[table + 8 * index:table + 8 * index + 8])
        return data[offset:offset + length]

    return [(string(ids_at, i), string(texts_at, i)) for i in range(count)]


def header_fields(header):
    fields = {}
    for line in header.split("\n"):
        name, colon, value = line.partition(":")
        if colon:
            fields[name.strip()] = value.strip()
    return fields


def plural_rule(po_name, fields):
    """The rule's number of forms and its C expression, checked."""
    match = PLURAL_FORMS.match(fields.get("Plural-Forms", ""))
    if match is None:
        fail(po_name + ": no Plural-Forms header of the form nplurals=N; plural=EXPRESSION;")
    count = int(match.group(1))
    expression = match.group(2)
    if count < 1:
        fail(po_name + ": nplurals must be 1 or more")
    if PLURAL_EXPRESSION.match(expression) is None:
        fail(po_name + ": the plural expression may use only n, numbers and C operators: " + expression)
    return count, expression


NAMED_ESCAPES = {"\n": "\\n", "\t": "\\t", "\r": "\\r", '"': '\\"', "\\": "\\\\", "?": "\\?"}
CONTINUED = "\n" + " " * 5  # where a literal goes on, under the first


def literal(text):
    """The C++ literal of a UTF-8 text, as one literal a line of the text:
    printable ASCII as it is (quotes, backslashes and question marks
    escaped), other UTF-8 as it is, line ends and tabs by name, other
    controls as three-digit octal escapes."""
    pieces = []
    out = '"'
    for c in text:
        if c in NAMED_ESCAPES:
            out += NAMED_ESCAPES[c]
        elif ord(c) < 0x20 or ord(c) == 0x7F:
            out += "\\%03o" % ord(c)
        else:
            out += c
        if c == "\n":
            pieces.append(out + '"')
            out = '"'
    if out != '"' or not pieces:
        pieces.append(out + '"')
    return CONTINUED.join(pieces)


def entries_of(po_name, pairs, plural_count):
    """The catalogue's messages as (english, context, forms, plural), sorted."""
    entries = []
    for msgid, translation in pairs:
        if msgid == b"":
            continue  # the header
        try:
            key = msgid.decode("utf-8")
            text = translation.decode("utf-8")
        except UnicodeDecodeError:
            fail(po_name + ": a message that is not UTF-8: " + repr(msgid))
        context = None
        if CONTEXT_SEPARATOR in key:
            context, key = key.split(CONTEXT_SEPARATOR, 1)
        plural = PLURAL_SEPARATOR in key
        english = key.split(PLURAL_SEPARATOR, 1)[0]
        forms = text.split(PLURAL_SEPARATOR)
        if plural and len(forms) != plural_count:
            fail("%s: %r has %d forms, its plural rule %d" % (po_name, english, len(forms), plural_count))
        if not plural and len(forms) != 1:
            fail("%s: %r has plural forms but no English plural" % (po_name, english))
        entries.append((english, context, forms, plural))
    # Bytewise, as strcmp compares: English text first, no context before any.
    entries.sort(key=lambda e: (e[0].encode("utf-8"), e[1] is not None, (e[1] or "").encode("utf-8")))
    for before, after in zip(entries, entries[1:]):
        if before[:2] == after[:2]:
            fail("%s: %r is there twice" % (po_name, before[0]))
    return entries


def source(code, po_name, plural_count, expression, entries):
    lines = [
        "// The %s catalogue, compiled from %s by tools/po/make_catalogues.py:" % (NAMES.get(code, code), po_name),
        "// do not edit. Sorted by English text, then context, for the binary search",
        "// of findEntry.",
        '#include "words/catalogue.h"',
        "",
        "namespace korvex {",
        "",
        "namespace {",
        "",
        "// Plural-Forms: nplurals=%d; plural=%s;" % (plural_count, expression),
        "#pragma GCC diagnostic push",
        '#pragma GCC diagnostic ignored "-Wparentheses"',
        "int pluralForm([[maybe_unused]] unsigned long n) { return static_cast<int>(%s); }" % expression,
        "#pragma GCC diagnostic pop",
        "",
        "const CatalogueEntry ENTRIES[] = {",
    ]
    for english, context, forms, plural in entries:
        text = (CONTINUED + '"\\000"' + CONTINUED).join(literal(form) for form in forms)
        lines.append("    {%s, %s," % (literal(english), literal(context) if context is not None else "nullptr"))
        lines.append("     %s, %s}," % (text, "true" if plural else "false"))
    lines += [
        "};",
        "",
        "}  // namespace",
        "",
        "const Catalogue CATALOGUE_%s = {ENTRIES, sizeof ENTRIES / sizeof ENTRIES[0], %d, pluralForm};"
        % (code.upper(), plural_count),
        "",
        "}  // namespace korvex",
        "",
    ]
    return "\n".join(lines)


def compile_catalogue(po_path, work):
    mo_path = os.path.join(work, os.path.basename(po_path) + ".mo")
    checked = subprocess.run(["msgfmt", "--check", "--output-file=" + mo_path, po_path],
                             stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True)
    if checked.returncode != 0:
        fail(po_path + ": msgfmt --check refuses it:\n" + checked.stdout)
    return read_mo(mo_path)


def main():
    if len(sys.argv) != 3:
        fail("usage: make_catalogues.py PO_DIR OUT_DIR")
    po_dir, out_dir = sys.argv[1], sys.argv[2]
    names = sorted(n for n in os.listdir(po_dir) if re.match(r"^[a-z]{2,3}\.po$", n))
    if not names:
        fail(po_dir + ": no LL.po catalogue")
    with tempfile.TemporaryDirectory() as work:
        for name in names:
            code = name[:-3]
            po_name = "po/" + name
            pairs = compile_catalogue(os.path.join(po_dir, name), work)
            header = dict(pairs).get(b"", b"").decode("utf-8")
            fields = header_fields(header)
            if fields.get("Language") != code:
                fail("%s: its Language header is %r, not %r" % (po_name, fields.get("Language", ""), code))
            if "charset=UTF-8" not in fields.get("Content-Type", ""):
                fail(po_name + ": its Content-Type is not charset=UTF-8")
            plural_count, expression = plural_rule(po_name, fields)
            entries = entries_of(po_name, pairs, plural_count)
            with open(os.path.join(out_dir, "catalogue_%s.cpp" % code), "w", encoding="utf-8", newline="\n") as f:
                f.write(source(code, po_name, plural_count, expression, entries))


if __name__ == "__main__":
    main()
