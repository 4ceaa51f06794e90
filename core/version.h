#ifndef KORVEX_CORE_VERSION_H
#define KORVEX_CORE_VERSION_H

// The version as the help text, the banner and the listing show it. The
// build reads its project version (2.13) from this line, so change it here;
// the docs check then names every page that still shows the old one. A
// macro, so that it joins the fixed texts at compile time.
#define KORVEX_VERSION_TEXT "V02.13"

#endif
