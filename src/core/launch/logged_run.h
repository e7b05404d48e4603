#pragma once

#include <string>

#include "platform/platform.h"

namespace velmora {

struct ProgramState;
struct RunRecord;
struct RunSinks;

// Runs a logged run's program and switch words again, exactly as they were
// run, from the Home Directory as "Run ZMP" runs; the run is logged in turn.
// True when ZMP started.
bool runRecordAgain(const ProgramState& state, Platform& platform, const RunSinks& sinks,
                    const RunRecord& record);
// Runs the log's last run again; an empty log, or a last line that cannot be
// read, is told and nothing runs.
bool runLastRunAgain(const ProgramState& state, Platform& platform, const RunSinks& sinks);

} // namespace velmora
