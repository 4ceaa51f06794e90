"""One run of korvex --lang=LL /ics /html in each language, and its files in
real clients: the listing decoded as code page 437 with the catalogue's
column heads (English for fa, hi and vi, whose letters code page 437 lacks),
the page strictly parsed as HTML5, printed by headless chromium on one A4 and
one Letter sheet with its heading and first row found by pdftotext (in
Persian digits for fa) and shown on phones' screens, and the calendar read
by khal with its summaries in the language.

Usage: language_files.py KORVEX SOURCE_DIR LANGUAGE ARTIFACT_DIR
Exit status: 0 passed, 1 failed, 77 a client is missing (1 when
KORVEX_REQUIRE_PAGE_CLIENTS=1).
"""

import os
import re
import shutil
import subprocess
import sys
import tempfile
import unicodedata

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import page_clients  # noqa: E402

SKIP = 77
REQUIRED = os.environ.get("KORVEX_REQUIRE_PAGE_CLIENTS") == "1"
ENGLISH_LISTING = {"fa", "hi", "vi"}
PERSIAN_DIGITS = str.maketrans("0123456789", "۰۱۲۳۴۵۶۷۸۹")
ANSWERS = b"Haifa\n\n\n2027\n\n"
failures = []


def fail(message):
    failures.append(message)
    print("FAIL: " + message)


def skip(message):
    print("SKIP: " + message)
    sys.exit(1 if REQUIRED else SKIP)


def catalogue(path):
    """The catalogue's translations, by (context, English text)."""
    entries, entry, field = {}, {}, None
    for line in open(path, encoding="utf-8").read().split("\n") + [""]:
        match = re.match(r'^(msgctxt|msgid|msgstr(?:\[0\])?) "(.*)"$', line)
        if match:
            field = match.group(1).replace("[0]", "")
            entry[field] = match.group(2)
        elif line.startswith('"') and field:
            entry[field] += line[1:-1]
        elif not line.strip():
            if entry.get("msgid"):
                entries[(entry.get("msgctxt"), entry["msgid"])] = entry.get("msgstr", "")
            entry, field = {}, None
    return entries


def cp437_plain(text):
    """A word as the listing writes it: code page 437, plain letters for those it lacks."""
    out = ""
    for c in text.replace("\u02bb", "`"):
        try:
            c.encode("cp437")
            out += c
        except UnicodeEncodeError:
            out += "".join(p for p in unicodedata.normalize("NFD", c) if not unicodedata.combining(p))
    return out


BRACKETS = "()"


def heading_printed(heading, printed, right_to_left):
    """Whether the heading is in the printed text (pdftotext's), blanks
    aside. pdftotext gives a right-to-left line's words in their order but
    not the brackets around a number in it: the page prints "(۲۰۲۷)" at the
    heading's end, and pdftotext reads it "()۲۰۲۷". There one printed line
    must hold the heading's words in their order, and its brackets."""
    squeeze = lambda t: re.sub(r"\s", "", page_clients.plain(t))  # noqa: E731
    if not right_to_left:
        return squeeze(heading) in squeeze(printed)
    bare = lambda t: "".join(c for c in t if c not in BRACKETS)  # noqa: E731
    return any(bare(squeeze(heading)) in bare(squeeze(line)) and
               all(squeeze(line).count(b) >= heading.count(b) for b in BRACKETS)
               for line in printed.split("\n"))


def main():
    korvex, source_dir, code, artifacts = os.path.abspath(sys.argv[1]), sys.argv[2], sys.argv[3], sys.argv[4]
    os.makedirs(artifacts, exist_ok=True)
    words = catalogue(os.path.join(source_dir, "po", code + ".po"))
    say = lambda context, english: words.get((context, english)) or english  # noqa: E731
    for tool in ("khal", "chromium", "pdfinfo", "pdftotext"):
        if shutil.which(tool) is None:
            skip("no %s" % tool)
    try:
        import html5lib
    except ImportError:
        skip("no html5lib (python3-html5lib)")
    work = tempfile.mkdtemp()
    try:
        environment = {"LC_ALL": "C.UTF-8", "SOURCE_DATE_EPOCH": "1798761600"}
        done = subprocess.run([korvex, "--lang=" + code, "/ics", "/html"], cwd=work, input=ANSWERS,
                              env=environment, capture_output=True)
        if done.returncode == 2 and b"Unknown option: --lang" in done.stderr:
            skip("this korvex has no --lang yet")
        if done.returncode != 0:
            fail("korvex --lang=%s ended with %d: %r" % (code, done.returncode, done.stderr))
            return
        names = sorted(os.listdir(work))
        if names != ["FAST183.LST", "FAST183.html", "FAST183.ics"]:
            fail("files left: %s" % names)
            return

        # The listing: code page 437, its heads the catalogue's (or English).
        listing = open(os.path.join(work, "FAST183.LST"), "rb").read().decode("cp437")
        heads = [("listing column", e) for e in ("\u02bbAl\u00e1", "March", "Sunrise", "Sunset")]
        for context, english in heads:
            head = cp437_plain(english if code in ENGLISH_LISTING else say(context, english))
            if not re.search(r"^ {18}.*%s" % re.escape(head), listing, re.M):
                fail("the listing's heads lack %r" % head)
        if "?" in listing:
            fail("the listing has a letter code page 437 lacks")
        rows = re.findall(r"^ {18} *(\d+) +\S+ +(\d+) +(\d\d:\d\d) +(\d\d:\d\d)\s*$", listing, re.M)
        if len(rows) != 19:
            fail("the listing's rows on the 24-hour clock: %d" % len(rows))
            return

        # The page: strict HTML5 in the language, one sheet, its heading and a row printed.
        page = os.path.join(work, "FAST183.html")
        parser = html5lib.HTMLParser(strict=True, tree=html5lib.getTreeBuilder("etree"))
        try:
            document = parser.parse(open(page, "rb").read())
        except html5lib.html5parser.ParseError as error:
            fail("strict HTML5 parse: %s" % error)
            return
        direction = "rtl" if code == "fa" else None
        if document.get("lang") != code or document.get("dir") != direction:
            fail("html lang %r dir %r" % (document.get("lang"), document.get("dir")))
        heading = page_clients.plain("".join(document.find(".//{http://www.w3.org/1999/xhtml}h1").itertext()))
        digits = (lambda t: t.translate(PERSIAN_DIGITS)) if code == "fa" else (lambda t: t)
        if digits("183") not in heading or say(None, "Bah\u00e1'\u00ed Fast %d BE").split("%d")[0].strip() not in heading:
            fail("the heading %r" % heading)
        browser = os.path.join(source_dir, "tools", "page", "browser.sh")
        html = open(page, encoding="utf-8").read()
        for sheet in page_clients.SHEETS:
            copy = os.path.join(work, "sheet-%s.html" % sheet)
            with open(copy, "w", encoding="utf-8") as out:
                out.write(html.replace("</head>", "<style>@page{size:%s}</style>\n</head>" % sheet, 1))
            pdf = os.path.join(artifacts, "page-lang-%s-%s.pdf" % (code, sheet))
            if subprocess.run(["bash", browser, "pdf", copy, pdf]).returncode != 0:
                fail("no PDF for %s" % sheet)
                continue
            info = subprocess.run(["pdfinfo", pdf], capture_output=True, text=True).stdout
            if not re.search(r"^Pages:\s+1$", info, re.M):
                fail("%s: not one page" % sheet)
            raw = subprocess.run(["pdftotext", "-enc", "UTF-8", pdf, "-"], capture_output=True, text=True).stdout
            text = page_clients.plain(raw)
            if not heading_printed(heading, raw, code == "fa"):
                fail("%s: the heading %r is not printed" % (sheet, heading))
            first = [digits(rows[0][2]), digits(rows[0][3])]
            if not all(t in text for t in first):
                fail("%s: the first row's times %s are not printed" % (sheet, first))
        page_clients.check_phones(browser, page, "lang-" + code, artifacts)
        failures.extend(page_clients.failures)

        # The calendar in khal: each day's summary in the language.
        home = os.path.join(work, "khal")
        os.makedirs(os.path.join(home, "calendar"))
        config = os.path.join(home, "config")
        with open(config, "w") as out:
            out.write("[calendars]\n[[fast]]\npath = %s\ntype = calendar\n[locale]\n"
                      "timeformat = %%H:%%M\ndateformat = %%Y-%%m-%%d\nlongdateformat = %%Y-%%m-%%d\n"
                      "datetimeformat = %%Y-%%m-%%d %%H:%%M\nlongdatetimeformat = %%Y-%%m-%%d %%H:%%M\n"
                      "local_timezone = Asia/Jerusalem\ndefault_timezone = Asia/Jerusalem\n"
                      "[sqlite]\npath = %s\n" % (os.path.join(home, "calendar"), os.path.join(home, "khal.db")))
        khal_environment = dict(os.environ, HOME=home, XDG_CONFIG_HOME=home, XDG_DATA_HOME=home, LC_ALL="C.UTF-8")
        imported = subprocess.run(["khal", "-c", config, "import", "--batch", "-a", "fast",
                                   os.path.join(work, "FAST183.ics")], env=khal_environment, capture_output=True,
                                  text=True)
        if imported.returncode != 0:
            fail("khal import: %s" % imported.stderr)
            return
        listed = subprocess.run(["khal", "-c", config, "list", "--format", "{title}", "--day-format", "",
                                 "2027-02-20", "40d"], env=khal_environment, capture_output=True, text=True)
        titles = [line for line in listed.stdout.split("\n") if line]
        summary = say(None, "Fast, day %d of \u02bbAl\u00e1")
        expected = [summary.replace("%d", str(day)).replace("%1$d", str(day)) for day in range(1, 20)]
        if titles != expected or summary == "Fast, day %d of \u02bbAl\u00e1":
            fail("khal's summaries:\n%s\nexpected:\n%s\n%s" % ("\n".join(titles), "\n".join(expected),
                                                                listed.stderr))
    finally:
        shutil.rmtree(work)


if __name__ == "__main__":
    main()
    sys.exit(1 if failures else 0)
