#ifndef KORVEX_APP_ENTRY_H
#define KORVEX_APP_ENTRY_H

#include <cstdio>

#include "core/run_settings.h"
#include "encoding/cp437.h"

/// What the command line asks for: the help text, or a run with its options.
struct EntryChoice {
    bool help = false;   // the help text and nothing else
    RunOptions options;  // for a run
};

/// The first argument decides: a switch ("/24", "-24", "24", "/std", "-std",
/// "/dst", "-dst", "/ics", "-ics", matched whole and case-sensitively, or
/// "/html", "-html" in any case) asks for a run, anything else for the help
/// text; no argument, a plain run. Every later argument that is a switch
/// applies as well; any other is ignored. Of /std and /dst (either form) the
/// later one wins.
EntryChoice chooseEntry(int argc, const char* const* argv);

/// Sets the character type, and only it, from the environment (so that
/// numbers are read alike in every locale) and says how the console shows
/// the banner's and the help's accented letters: in UTF-8 when that is the
/// codeset of the character type, otherwise as code page 437 bytes.
ScreenCharset screenCharsetFromLocale();

/// Writes the help text to stream, its accented letters as screen shows
/// them, and flushes it. Returns false when writing or flushing failed.
bool writeHelp(std::FILE* stream, ScreenCharset screen);

#endif
