#ifndef KORVEX_APP_ENTRY_H
#define KORVEX_APP_ENTRY_H

#include <cstdio>

/// What the command line asks for.
enum class EntryChoice { TwelveHourRun, TwentyFourHourRun, Help };

/// Only the first argument counts: "/24", "-24" or "24" asks for 24-hour
/// times, anything else for the help text; no argument, 12-hour times.
EntryChoice chooseEntry(int argc, const char* const* argv);

/// Writes the help text (code page 437) to stream and flushes it. Returns 1,
/// or 0 when writing or flushing failed.
int writeHelp(std::FILE* stream);

#endif
