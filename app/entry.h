#ifndef KORVEX_APP_ENTRY_H
#define KORVEX_APP_ENTRY_H

#include <cstdio>

#include "dialogue/cp437.h"

/// What the command line asks for.
enum class EntryChoice { TwelveHourRun, TwentyFourHourRun, Help };

/// Only the first argument counts: "/24", "-24" or "24" asks for 24-hour
/// times, anything else for the help text; no argument, 12-hour times.
EntryChoice chooseEntry(int argc, const char* const* argv);

/// Sets the character type, and only it, from the environment (so that
/// numbers are read alike in every locale) and says how the console shows
/// the banner's and the help's accented letters: in UTF-8 when that is the
/// codeset of the character type, otherwise as code page 437 bytes.
ScreenCharset screenCharsetFromLocale();

/// Writes the help text to stream, its accented letters as screen shows
/// them, and flushes it. Returns 1, or 0 when writing or flushing failed.
int writeHelp(std::FILE* stream, ScreenCharset screen);

#endif
