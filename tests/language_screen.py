#!/usr/bin/env python3
"""End-to-end checks of the screen in one language.

Usage: language_screen.py KORVEX CODE PO_FOLDER

A whole run (a place not in the list, a zone whose clocks change, the listing,
the calendar and the page) is made in English and in CODE, chosen once with
--lang and once through LANG (a locale that need not be installed):
  - both ways give the same screen, and it holds none of the English run's
    prompts, notes or progress lines;
  - on a screen that is not UTF-8 (LC_ALL=C), es, fr, pt, de and sw are in
    code page 437, the same words with plain letters where it lacks one, and
    fa, hi and vi in English;
  - for fa, hi and vi the screen says after the listing's Writing line that
    the listing stays English, and not under --quiet;
  - the help and the command line's errors follow --lang wherever it stands,
    else LANG.
"""

import os
import subprocess
import sys
import tempfile
import unicodedata

KORVEX = sys.argv[1]
CODE = sys.argv[2]
PO_FOLDER = sys.argv[3]
TERRITORY = {"fa": "IR", "es": "ES", "fr": "FR", "pt": "BR", "de": "DE", "sw": "KE", "hi": "IN", "vi": "VN"}[CODE]
LISTING_STAYS_ENGLISH = CODE in ("fa", "hi", "vi")
DIALOGUE = b"Our house, Brooklyn\n40 41 N\n73 59 W\n2027\n\n"
ENGLISH_NOTE = "  Note: the listing is in English"

failures = []


def same_as_english(po_path):
    """The one-line messages the catalogue writes as English does (Portuguese's "Latitude: ")."""
    same = set()
    msgid = None
    with open(po_path, encoding="utf-8") as po:
        for line in po:
            if line.startswith('msgid "'):
                msgid = line[7:-2]
            elif line.startswith('msgstr "') and msgid and line[8:-2] == msgid:
                same.add(msgid)
    return same


SAME_AS_ENGLISH = same_as_english(os.path.join(PO_FOLDER, CODE + ".po"))


def fail(message):
    failures.append(message)
    print("FAIL: " + message)


def run(environment, arguments, stdin=DIALOGUE):
    """Runs korvex in a new empty folder with only environment set. Returns (stdout, stderr, status)."""
    with tempfile.TemporaryDirectory() as folder:
        env = {"TZ": "America/New_York", "SOURCE_DATE_EPOCH": "1700000000"}
        env.update(environment)
        done = subprocess.run([KORVEX] + arguments, input=stdin, capture_output=True, env=env, cwd=folder)
        return done.stdout, done.stderr, done.returncode


def lines(text):
    return [line for line in text.split("\n") if line.strip() != ""]


def plain(text):
    """The text with its letters' accents taken off, as plain letters are made."""
    decomposed = unicodedata.normalize("NFD", text)
    return "".join(c for c in decomposed if unicodedata.combining(c) == 0)


def without_listing_note(screen):
    """The screen without the note that the listing stays English (its wrapped lines too)."""
    kept = []
    in_note = False
    for line in screen.split("\n"):
        if line.startswith(ENGLISH_NOTE):
            in_note = True
            continue
        if in_note and line.startswith("    "):
            continue
        in_note = False
        kept.append(line)
    return "\n".join(kept)


formats = ["/html", "/ics"]
english, _, status = run({"LC_ALL": "C.UTF-8"}, formats + ["--lang=en"])
if status != 0:
    fail("the English run ended with status %d" % status)
english = english.decode()
english_c, _, _ = run({"LC_ALL": "C"}, formats + ["--lang=en"])

# The language chosen by --lang, and through LANG alone.
by_option, err, status = run({"LC_ALL": "C.UTF-8"}, formats + ["--lang=" + CODE])
if status != 0 or err:
    fail("--lang=%s: status %d, %r" % (CODE, status, err))
by_lang, err, status = run({"LANG": "%s_%s.UTF-8" % (CODE, TERRITORY)}, formats)
if status != 0 or err:
    fail("LANG: status %d, %r" % (status, err))
if by_option != by_lang:
    fail("the screen through LANG is not the one --lang gives")
screen = by_option.decode()
english_lines = set(lines(english))
for line in lines(screen):
    if line in english_lines and line not in SAME_AS_ENGLISH:
        fail("English on the screen: %r" % line)
for word in ("Working...", "Writing ", "Times are clock times", "Not in the list of places", "Location:", "Year:"):
    if word in screen:
        fail("English on the screen: %r" % word)

# The note after the listing's Writing line, for a listing that stays English.
screen_lines = screen.split("\n")
writing_at = [i for i, line in enumerate(screen_lines) if "FAST183.LST" in line]
if len(writing_at) != 1:
    fail("the listing's Writing line is not shown once")
else:
    after = screen_lines[writing_at[0] + 1]
    # The indented lines after it: the notes, the listing's clock note among them.
    notes = []
    for line in screen_lines[writing_at[0] + 1:]:
        if not line.startswith("  "):
            break
        notes.append(line)
    has_note = any("/html" in line and "/ics" in " ".join(notes) for line in notes)
    if has_note != LISTING_STAYS_ENGLISH:
        fail("the note that the listing stays English is %s" % ("missing" if LISTING_STAYS_ENGLISH else "shown"))
    quiet, _, _ = run({"LC_ALL": "C.UTF-8"}, formats + ["--lang=" + CODE, "--quiet"])
    if LISTING_STAYS_ENGLISH and after.strip() in quiet.decode():
        fail("the note is shown under --quiet")

# A screen that is not UTF-8.
cp437_screen, err, status = run({"LC_ALL": "C"}, formats + ["--lang=" + CODE])
if status != 0 or err:
    fail("LC_ALL=C: status %d, %r" % (status, err))
if LISTING_STAYS_ENGLISH:
    if "English" not in cp437_screen.decode("cp437"):
        fail("LC_ALL=C: no note in English that the listing stays English")
    if without_listing_note(cp437_screen.decode("cp437")) != english_c.decode("cp437"):
        fail("LC_ALL=C: the screen is not the English one")
else:
    shown = cp437_screen.decode("cp437")
    if plain(shown) != plain(screen):
        fail("LC_ALL=C: the screen is not the language's words in code page 437")
    if "?" in shown.replace("KORVEX ?", ""):
        fail("LC_ALL=C: a letter lost as ?")
    without_codeset = run({"LANG": "%s_%s" % (CODE, TERRITORY)}, formats)[0]
    if without_codeset != cp437_screen:
        fail("LANG without a codeset does not give the code page 437 screen")

# The help and the command line's errors: --lang anywhere, else LANG.
help_en = run({"LC_ALL": "C.UTF-8"}, ["--help"], b"")[0]
help_option = run({"LC_ALL": "C.UTF-8"}, ["--help", "--lang", CODE], b"")[0]
help_lang = run({"LANG": "%s_%s.UTF-8" % (CODE, TERRITORY)}, ["--help"], b"")[0]
if help_option != help_lang:
    fail("the help through LANG is not the one --lang gives")
if help_option == help_en or b"--lang=CODE" not in help_option:
    fail("the help is not in the language, or has no --lang line")


def columns(text):
    """Columns of the screen a line takes: marks drawn over a letter and format characters take none."""
    return sum(0 if unicodedata.category(c) in ("Mn", "Me", "Cf") else 1 for c in text)


# The option lines fill the screen's 79 columns, counted in letters, not bytes:
# none is longer, and no carried-on line's first word would have fitted before it.
help_lines = help_option.decode("utf-8").split("\n")
for before, line in zip(help_lines, help_lines[1:]):
    if columns(line) > 79:
        fail("a help line of %d columns: %s" % (columns(line), line))
    option_line = before.lstrip().startswith("-") or before.startswith(" " * 22)
    carried = option_line and line.startswith(" " * 22) and line[22:23] != " "
    if carried and columns(before) + 1 + columns(line.split()[0]) <= 79:
        fail("a help line carried on too early: %s / %s" % (before, line))

# A zone reply with its sign turned is refused in the language, its length of time too.
turned = run({"LANG": "%s_%s.UTF-8" % (CODE, TERRITORY), "TZ": "EST5EDT"},
             ["--latitude=40 42 46 N", "--longitude=74 0 22 W", "--year=2027", "--zone=-5"], b"")
if turned[2] != 2 or b"EST5EDT" not in turned[1]:
    fail("the turned zone sign is not refused: %r, status %d" % (turned[1], turned[2]))
if b"hour" in turned[1] or b"minute" in turned[1]:
    fail("the turned zone sign's length of time is in English: %r" % turned[1])
error_en = run({"LC_ALL": "C.UTF-8"}, ["--bogus"], b"")
error_option = run({"LC_ALL": "C.UTF-8"}, ["--bogus", "--lang=" + CODE], b"")
error_lang = run({"LANG": "%s_%s.UTF-8" % (CODE, TERRITORY)}, ["--bogus"], b"")
if error_option[2] != 2 or error_lang[2] != 2:
    fail("an unknown option does not end with status 2")
if error_option[1] != error_lang[1] or error_option[1] == error_en[1]:
    fail("the command line's error is not in the language: %r" % error_option[1])
if not error_option[1].startswith(b"?KORVEX - Error: ") or b"--bogus" not in error_option[1]:
    fail("the error's prefix or argument is lost: %r" % error_option[1])
unknown = run({"LANG": "%s_%s.UTF-8" % (CODE, TERRITORY)}, ["--lang=xx"], b"")
if unknown[2] != 2 or not unknown[1].startswith(b"?KORVEX - Error: ") or b"xx (--lang)" not in unknown[1]:
    fail("an unknown --lang code: %r, status %d" % (unknown[1], unknown[2]))
if unknown[1] == b"?KORVEX - Error: Unknown language: xx (--lang)\n":
    fail("an unknown --lang code is not said in the environment's language")

sys.exit(1 if failures else 0)
