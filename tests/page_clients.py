"""The page (FASTyyy.html) read by real clients: a strict HTML5 parser
(Debian's python3-html5lib, every parse error a failure) and a real browser
(Debian's chromium, headless), which prints it to PDF on A4 and on US Letter,
shows it on a phone's screen 320 and 390 pixels wide and takes screenshots.
Each case runs korvex with /html in an empty directory and checks the page
against the listing beside it.

Usage: page_clients.py KORVEX SOURCE_DIR CASE ARTIFACT_DIR

Exit status: 0 passed, 1 failed, 77 a client is missing (1 when
KORVEX_REQUIRE_PAGE_CLIENTS=1, as under .ci/run, which installs them).
"""

import base64
import json
import os
import re
import select
import shutil
import signal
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
    "devanagari": (["/html"], "C.UTF-8", None, "नई दिल्ली\n28 36 50 N\n77 12 32 E\n2027\n-5:30\n".encode(),
                   "नई दिल्ली", True),
    "script": (["/html"], "C", None, b"<script>alert(1)</script>\n10 0 0 N\n10 0 0 W\n2027\n0\n",
               "<script>alert(1)</script>", False),
    "clock": (["/html"], "C", "America/New_York", b"New York\n\n\n2027\n\n", "New York", True),
    # The widest page: the longest place, of wide letters and with no blank
    # to wrap at, the 24-hour clock's labels and a note.
    "widest": (["/html", "/24"], "C", "EST5EDT,M3.2.0,M11.1.0", b"W" * 79 + b"\n40 42 51 N\n74 0 21 W\n2027\n\n",
               "W" * 79, True),
}

# The font a case's place must be printed in, where DejaVu Sans lacks its
# letters: the page names it, and the tests install it (fonts-lohit-deva).
PLACE_FONTS = {"devanagari": "Lohit-Devanagari"}

# Sheets the page must fit on, one each, and their size in points.
SHEETS = {"A4": (595, 842), "letter": (612, 792)}

# Phones' screens in CSS pixels, narrowest first (an old small phone, and one
# of today's common width), and the smallest letter the picture may draw on
# the second: below 9 pixels a label is hard to read at arm's length.
PHONES = {320: 568, 390: 844}
READABLE_PHONE = 390
SMALLEST_LABEL_PX = 9.0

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
    for tool in ("chromium", "pdfinfo", "pdftotext", "pdffonts"):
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
        if case in PLACE_FONTS:
            fonts = subprocess.run(["pdffonts", pdf], capture_output=True, text=True).stdout
            if not re.search(r"^\S*\b%s\s" % re.escape(PLACE_FONTS[case]), fonts, re.M):
                fail("%s: the place is not printed in %s:\n%s" % (sheet, PLACE_FONTS[case], fonts))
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
    check_phones(browser, page, case, artifacts)
    png = os.path.join(artifacts, "page-%s.png" % case)
    if case == "haifa":
        # The README's picture is made by the same script.
        done = subprocess.run(["bash", os.path.join(source_dir, "tools", "page", "screenshot.sh"),
                               os.environ["KORVEX_UNDER_TEST"], png])
    else:
        done = subprocess.run(["bash", browser, "screenshot", page, png])
    if done.returncode != 0 or not os.path.getsize(png):
        fail("no screenshot")


# How long chromium may take over one reply before the check gives up on it.
READ_SECONDS = 60


class DevTools:
    """Chromium driven through the DevTools protocol over a pipe (browser.sh
    pipe): a headless window cannot be made narrower than 500 pixels, while
    an emulated phone's screen can."""

    def __init__(self, browser):
        commands_read, self.commands = os.pipe()
        self.replies, replies_write = os.pipe()

        def as_fds_3_and_4():
            commands, replies = os.dup(commands_read), os.dup(replies_write)
            os.dup2(commands, 3)
            os.dup2(replies, 4)

        self.process = subprocess.Popen(["bash", browser, "pipe"], close_fds=False, preexec_fn=as_fds_3_and_4,
                                        start_new_session=True)
        os.close(commands_read)
        os.close(replies_write)
        self.pending = b""
        self.last_id = 0
        self.events = []

    def read(self):
        while b"\0" not in self.pending:
            if not select.select([self.replies], [], [], READ_SECONDS)[0]:
                raise OSError("chromium said nothing for %d seconds" % READ_SECONDS)
            chunk = os.read(self.replies, 1 << 16)
            if not chunk:
                raise EOFError("chromium ended")
            self.pending += chunk
        message, _, self.pending = self.pending.partition(b"\0")
        return json.loads(message)

    def call(self, method, params=None, session=None):
        self.last_id += 1
        message = {"id": self.last_id, "method": method, "params": params or {}}
        if session:
            message["sessionId"] = session
        os.write(self.commands, json.dumps(message).encode() + b"\0")
        while True:
            reply = self.read()
            if reply.get("id") == self.last_id:
                if "error" in reply:
                    raise RuntimeError("%s: %s" % (method, reply["error"]))
                return reply["result"]
            if "method" in reply:
                self.events.append(reply["method"])

    def wait_for(self, event):
        while event not in self.events:
            reply = self.read()
            if "method" in reply:
                self.events.append(reply["method"])

    def close(self):
        try:
            self.call("Browser.close")
        except (EOFError, OSError, RuntimeError):
            pass
        os.close(self.commands)
        os.close(self.replies)
        try:
            self.process.wait(timeout=30)
        except subprocess.TimeoutExpired:
            os.killpg(self.process.pid, signal.SIGKILL)  # browser.sh and the chromium it started
            self.process.wait()


# What a phone's screen shows of the page, measured in the page once it is
# laid out: how far it scrolls sideways, which boxes pass the screen's edges,
# and each label of the picture with its size in CSS pixels (its font size in
# the picture's units times the picture's scale) and its box on the screen.
MEASURE = """(() => {
  const root = document.documentElement;
  window.scrollTo(100000, 0);
  const scrolled = window.scrollX;
  window.scrollTo(0, 0);
  const edge = root.clientWidth;
  const past = [];
  for (const e of document.body.querySelectorAll("*")) {
    const r = e.getBoundingClientRect();
    if (r.width > 0 && (r.right > edge + 0.5 || r.left < -0.5)) {
      past.push(e.tagName.toLowerCase() + "." + (e.getAttribute("class") || "") + " " +
                Math.round(r.left) + ".." + Math.round(r.right));
    }
  }
  const box = r => [r.left, r.top, r.right, r.bottom];
  const svg = document.querySelector("svg");
  const labels = [...svg.querySelectorAll("text")].map(t => {
    const m = t.getScreenCTM();
    return {text: t.textContent, px: parseFloat(getComputedStyle(t).fontSize) * Math.hypot(m.b, m.d),
            box: box(t.getBoundingClientRect())};
  });
  return {innerWidth: window.innerWidth, clientWidth: edge, scrollWidth: root.scrollWidth, scrolled,
          past: past.slice(0, 8), svg: box(svg.getBoundingClientRect()), labels,
          height: root.scrollHeight};
})()"""


def overlap(a, b):
    """Whether two boxes [left, top, right, bottom] share more than a sliver."""
    return min(a[2], b[2]) - max(a[0], b[0]) > 0.5 and min(a[3], b[3]) - max(a[1], b[1]) > 0.5


def check_phones(browser, page, case, artifacts):
    """The page on each phone's screen: it does not scroll sideways, nothing
    passes the screen's edges, the picture's labels stay inside it and apart,
    and on the READABLE_PHONE each is drawn SMALLEST_LABEL_PX high or more. A
    screenshot of each screen's whole page is kept."""
    url = "file://" + os.path.abspath(page)
    tools = DevTools(browser)
    try:
        target = tools.call("Target.createTarget", {"url": "about:blank"})["targetId"]
        session = tools.call("Target.attachToTarget", {"targetId": target, "flatten": True})["sessionId"]
        tools.call("Page.enable", {}, session)
        for width, height in PHONES.items():
            tools.call("Emulation.setDeviceMetricsOverride",
                       {"width": width, "height": height, "deviceScaleFactor": 2, "mobile": True}, session)
            tools.events.clear()
            tools.call("Page.navigate", {"url": url}, session)
            tools.wait_for("Page.loadEventFired")
            shown = tools.call("Runtime.evaluate", {"expression": MEASURE, "returnByValue": True},
                               session)["result"]["value"]
            where = "%d pixels wide" % width
            if shown["innerWidth"] != width or shown["scrollWidth"] > shown["clientWidth"] or shown["scrolled"]:
                fail("%s: the page scrolls sideways (window %d, page %d of %d, scrolled %d): %s" %
                     (where, shown["innerWidth"], shown["scrollWidth"], shown["clientWidth"], shown["scrolled"],
                      shown["past"]))
            elif shown["past"]:
                fail("%s: past the screen's edge: %s" % (where, shown["past"]))
            labels = shown["labels"]
            if not labels:
                fail("%s: the picture has no labels" % where)
            svg = shown["svg"]
            for label in labels:
                b = label["box"]
                if b[0] < svg[0] - 0.5 or b[1] < svg[1] - 0.5 or b[2] > svg[2] + 0.5 or b[3] > svg[3] + 0.5:
                    fail("%s: the label %r is cut off by the picture's edge" % (where, label["text"]))
            for i, label in enumerate(labels):
                for other in labels[i + 1:]:
                    if overlap(label["box"], other["box"]):
                        fail("%s: the labels %r and %r overlap" % (where, label["text"], other["text"]))
            if width == READABLE_PHONE:
                small = sorted({round(label["px"], 2) for label in labels if label["px"] < SMALLEST_LABEL_PX})
                if small:
                    fail("%s: labels of the picture drawn %s pixels high" % (where, small))
            shot = tools.call("Page.captureScreenshot",
                              {"format": "png", "captureBeyondViewport": True,
                               "clip": {"x": 0, "y": 0, "width": width, "height": shown["height"], "scale": 1}},
                              session)
            with open(os.path.join(artifacts, "page-%s-%d.png" % (case, width)), "wb") as out:
                out.write(base64.b64decode(shot["data"]))
    except (EOFError, OSError, RuntimeError, KeyError) as error:
        fail("the phone's screen: %s" % error)
    finally:
        tools.close()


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
