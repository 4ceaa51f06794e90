"""The page (FASTyyy.html) read by real clients: a strict HTML5 parser
(Debian's python3-html5lib, every parse error a failure) and a real browser
(Debian's chromium, headless), which prints it to PDF on A4 and on US Letter
and takes a screenshot. Each case runs korvex with /html in an empty
directory and checks the page against the listing beside it.

Usage: page_clients.py KORVEX SOURCE_DIR CASE ARTIFACT_DIR

Exit status: 0 passed, 1 failed, 77 a client is missing (1 when
KORVEX_REQUIRE_PAGE_CLIENTS=1, as under .ci/run, which installs them).
"""

import os
import re
import shutil
import subprocess
import sys
import tempfile
import unicodedata

SKIP = 77
REQUIRED = os.environ.get("KORVEX_REQUIRE_PAGE_CLIENTS") == "1"

# name: (arguments, locale, TZ or None, standard input, the place as typed,
# whether the browser prints and shows it)
CASES = {
    "haifa": (["/html"], "C", None, b"Haifa\n\n\n2027\n\n", "Haifa", True),
    "polar": (["/html"], "C", None, b"North of Svalbard\n89 0 0 N\n0 0 0\n1995\n0\n", "North of Svalbard", True),
    "persian": (["-HTML"], "C.UTF-8", None, "تهران\n35 41 0 N\n51 25 0 E\n2027\n-3.5\n".encode(), "تهران", True),
    "cyrillic": (["/html", "/24"], "C.UTF-8", None, "Москва\n55 45 0 N\n37 37 0 E\n2027\n-3\n".encode(),
                 "Москва", True),
    "script": (["/html"], "C", None, b"<script>alert(1)</script>\n10 0 0 N\n10 0 0 W\n2027\n0\n",
               "<script>alert(1)</script>", False),
    "clock": (["/html"], "C", "America/New_York", b"New York\n\n\n2027\n\n", "New York", True),
    # The widest page: the longest place, of wide letters and with no blank
    # to wrap at, the 24-hour clock's labels and a note.
    "widest": (["/html", "/24"], "C", "EST5EDT,M3.2.0,M11.1.0", b"W" * 79 + b"\n40 42 51 N\n74 0 21 W\n2027\n\n",
               "W" * 79, True),
}

# Sheets the page must fit on, one each, and their size in points.
SHEETS = {"A4": (595, 842), "letter": (612, 792)}

HTML = "{http://www.w3.org/1999/xhtml}"
SVG = "{http://www.w3.org/2000/svg}"

failures = []


def fail(message):
    failures.append(message)
    print("FAIL: " + message)


def skip(message):
    print("SKIP: " + message)
    sys.exit(1 if REQUIRED else SKIP)


def run_korvex(korvex, work, case):
    args, locale, tz, stdin, _, _ = CASES[case]
    environment = {"LC_ALL": locale}
    if tz is not None:
        environment["TZ"] = tz
    done = subprocess.run([korvex] + args, cwd=work, input=stdin, env=environment, capture_output=True)
    if done.returncode != 0:
        fail("korvex ended with %d: %r" % (done.returncode, done.stderr))
        sys.exit(1)
    names = sorted(os.listdir(work))
    listing = [n for n in names if n.endswith(".LST")]
    page = [n for n in names if n.endswith(".html")]
    if len(listing) != 1 or len(page) != 1:
        fail("files left: %s" % names)
        sys.exit(1)
    out = done.stdout.decode("latin-1")
    if ("Writing page to %s...\n" % page[0]) not in out:
        fail("no \"Writing page to %s...\" line" % page[0])
    return os.path.join(work, listing[0]), os.path.join(work, page[0])


def read_listing(path):
    """The listing's rows as the page shows them (day, weekday, March day,
    sunrise and sunset, each without its blanks, "none" for "(none)") and its
    notes, each whole: a note's wrapped lines joined again."""
    text = open(path, "rb").read().decode("cp437")
    rows = []
    notes = []
    for line in text.rstrip("\f").split("\r\n"):
        match = re.fullmatch(r" {18} *(\d+) +(\w{3}) +(\d+) +(.*)", line)
        if match:
            times = re.findall(r"\(none\)|\d{1,2}:\d{2}(?:AM|PM)?", match.group(4))
            rows.append([match.group(1), match.group(2), match.group(3)] +
                        [("none" if t == "(none)" else t) for t in times])
        elif rows and line.startswith("    ") and notes:
            notes[-1] += " " + line.strip()
        elif rows and line.strip():
            notes.append(line.strip())
    if len(rows) != 19 or any(len(row) != 5 for row in rows):
        fail("the listing's rows: %s" % rows)
    return rows, notes


def text_of(element):
    return "".join(element.itertext())


def check_strict_html(page, rows, notes, place):
    """Parses the page strictly and checks what it holds."""
    import html5lib  # noqa: E402, imported here so that a missing module skips

    data = open(page, "rb").read()
    parser = html5lib.HTMLParser(strict=True, tree=html5lib.getTreeBuilder("etree"), namespaceHTMLElements=True)
    try:
        document = parser.parse(data)
    except html5lib.html5parser.ParseError as error:
        fail("strict HTML5 parse: %s" % error)
        return
    if parser.errors:
        fail("parse errors: %s" % parser.errors)
    if not data.startswith(b"<!DOCTYPE html>"):
        fail("no <!DOCTYPE html> first")
    data.decode("utf-8")  # raises on bytes that are not UTF-8
    if document.get("lang") != "en":
        fail("html lang is %r" % document.get("lang"))
    metas = [m for m in document.iter(HTML + "meta") if m.get("charset")]
    if [m.get("charset").lower() for m in metas] != ["utf-8"]:
        fail("meta charset: %s" % [m.get("charset") for m in metas])
    title = text_of(document.find(".//%stitle" % HTML))
    if not (title.startswith("Bahá'í Fast ") and title.endswith(", " + place)):
        fail("title: %r" % title)
    if document.find(".//%sh1" % HTML) is None:
        fail("no heading")

    # Nothing from outside: no script, no file, font or link.
    for element in document.iter():
        tag = element.tag.split("}")[-1]
        if tag in ("script", "link", "img", "iframe", "object", "embed", "image", "use"):
            fail("a %s element" % tag)
        for name in element.attrib:
            if name.lower() in ("src", "href", "srcset") or name.lower().startswith("on"):
                fail("a %s attribute on %s" % (name, tag))
    for style in document.iter(HTML + "style"):
        css = style.text or ""
        if "@import" in css or "@font-face" in css or re.search(r"url\((?!#)", css):
            fail("the style reaches outside the page")

    places = [p for p in document.iter(HTML + "p") if p.get("class") == "place"]
    if len(places) != 1 or text_of(places[0]) != place or places[0].get("dir") != "auto":
        fail("the place: %s" % [(text_of(p), p.get("dir")) for p in places])

    body = document.find(".//%stbody" % HTML)
    shown = [[text_of(cell) for cell in row] for row in body.iter(HTML + "tr")] if body is not None else []
    if shown != rows:
        fail("the table is not the listing's:\n%s\n%s" % (shown, rows))

    shown_notes = [text_of(p) for div in document.iter(HTML + "div") if div.get("class") == "notes"
                   for p in div.iter(HTML + "p")]
    if shown_notes != notes:
        fail("the notes are not the listing's: %s, %s" % (shown_notes, notes))

    svg = document.find(".//%ssvg" % SVG)
    if svg is None:
        fail("no inline SVG")
        return
    bars = [r for r in svg.iter(SVG + "rect") if r.get("class") in ("bar", "open", "unknown")]
    if len(bars) != 19:
        fail("%d bars in the picture" % len(bars))
    for bar, row in zip(bars, rows):
        kind = {("none", "none"): "unknown"}.get((row[3], row[4]), "open" if "none" in row[3:] else "bar")
        if bar.get("class") != kind or float(bar.get("width")) <= 0:
            fail("day %s is drawn as %s, width %s" % (row[0], bar.get("class"), bar.get("width")))
    grid = [line for line in svg.iter(SVG + "line")]
    labels = [text_of(t) for t in svg.iter(SVG + "text") if t.get("class") == "hour"]
    if len(grid) < 3 or len(labels) < 3:
        fail("the time axis has %d lines and %d labels" % (len(grid), len(labels)))


def plain(text):
    """Text as compared: no bidirectional marks, compatibility forms folded,
    blanks single."""
    text = re.sub("[\u200e\u200f\u202a-\u202e\u2066-\u2069]", "", text)
    return re.sub(r"\s+", " ", unicodedata.normalize("NFKC", text))


def check_browser(source_dir, page, rows, place, case, artifacts):
    for tool in ("chromium", "pdfinfo", "pdftotext"):
        if shutil.which(tool) is None:
            skip("no %s" % tool)
    browser = os.path.join(source_dir, "tools", "page", "browser.sh")
    work = os.path.dirname(page)
    html = open(page, encoding="utf-8").read()
    for sheet, (width, height) in SHEETS.items():
        # Chromium has no paper option: the paper is named by the copy's own @page rule.
        copy = os.path.join(work, "sheet-%s.html" % sheet)
        with open(copy, "w", encoding="utf-8") as out:
            out.write(html.replace("</head>", "<style>@page{size:%s}</style>\n</head>" % sheet, 1))
        pdf = os.path.join(artifacts, "page-%s-%s.pdf" % (case, sheet))
        done = subprocess.run(["bash", browser, "pdf", copy, pdf])
        if done.returncode != 0:
            fail("no PDF for %s" % sheet)
            continue
        info = subprocess.run(["pdfinfo", pdf], capture_output=True, text=True).stdout
        pages = re.search(r"^Pages:\s+(\d+)", info, re.M)
        size = re.search(r"^Page size:\s+([\d.]+) x ([\d.]+) pts", info, re.M)
        if not pages or pages.group(1) != "1":
            fail("%s: %s pages" % (sheet, pages.group(1) if pages else "no"))
        if not size or abs(float(size.group(1)) - width) > 2 or abs(float(size.group(2)) - height) > 2:
            fail("%s: the sheet is %s" % (sheet, size.groups() if size else None))
        text = plain(subprocess.run(["pdftotext", "-enc", "UTF-8", pdf, "-"], capture_output=True,
                                    text=True).stdout)
        # The place may be wrapped over lines: compared without its blanks.
        if re.sub(r"\s", "", plain(place)) not in re.sub(r"\s", "", text):
            fail("%s: the place %r is not in the printed text" % (sheet, place))
        # Each row's times, in the rows' order.
        at = 0
        for row in rows:
            for time in row[3:]:
                found = text.find(time, at)
                if found < 0:
                    fail("%s: day %s's %s is not printed after the day before" % (sheet, row[0], time))
                    break
                at = found + len(time)
    png = os.path.join(artifacts, "page-%s.png" % case)
    if case == "haifa":
        # The README's picture is made by the same script.
        done = subprocess.run(["bash", os.path.join(source_dir, "tools", "page", "screenshot.sh"),
                               os.environ["KORVEX_UNDER_TEST"], png])
    else:
        done = subprocess.run(["bash", browser, "screenshot", page, png])
    if done.returncode != 0 or not os.path.getsize(png):
        fail("no screenshot")


def main():
    korvex, source_dir, case, artifacts = sys.argv[1:5]
    korvex = os.path.abspath(korvex)
    os.environ["KORVEX_UNDER_TEST"] = korvex
    os.makedirs(artifacts, exist_ok=True)
    try:
        import html5lib  # noqa: F401
    except ImportError:
        skip("no html5lib (python3-html5lib)")
    work = tempfile.mkdtemp()
    try:
        listing, page = run_korvex(korvex, work, case)
        rows, notes = read_listing(listing)
        if case == "clock" and not notes:
            fail("the clock case has no note")
        place = CASES[case][4]
        check_strict_html(page, rows, notes, place)
        if CASES[case][5]:
            check_browser(source_dir, page, rows, place, case, artifacts)
    finally:
        shutil.rmtree(work)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
