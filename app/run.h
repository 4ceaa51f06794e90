#ifndef KORVEX_APP_RUN_H
#define KORVEX_APP_RUN_H

#include "core/observation.h"
#include "core/types.h"
#include "dialogue/console.h"

/// Exit statuses of a run.
constexpr int EXIT_RUN_OK = 0;
constexpr int EXIT_RUN_FAILED = 1;

/// Writes the listing under fileName in the current directory: into a new
/// temporary file first, synced to the disk and renamed over fileName only
/// once it is complete, so a failed write never leaves a partial listing or
/// harms an earlier one. A signal that ends the run in between removes the
/// temporary file first. Returns 1 on success, or 0 after reporting why.
int writeListingFile(const Console& console, const char* fileName, const RunSettings& settings,
                     const RunOptions& options, const EventTable& table);

/// What the search looks at: the place, the year and the zone of the answers.
Observation observationFor(const RunSettings& settings);

/// Asks, with tzValue as TZ and zoneDirectory as TZDIR (nullptr: unset),
/// computes and writes the listing; returns the exit status.
int run(const Console& console, const RunOptions& options, const char* tzValue, const char* zoneDirectory);

#endif
