#pragma once

#include <optional>
#include <string>

#include "launch/run_log.h"
#include "launch/statistic_files.h"
#include "platform/platform.h"

namespace velmora {

struct ProgramState;
struct RunSinks;

// The run "Run Again" repeats: the log's newest run that started, or why there
// is none (the log cannot be read, lists no run, lists attempts only, or a newer
// line cannot be read). The window and the command-line tool both ask this.
struct RunToRepeat {
    std::optional<RunRecord> record;
    std::string problem;
};
RunToRepeat runToRepeat(const RunLog& log, const std::string& path);

// What came of running a logged run again.
enum class RepeatOutcome {
    Started,
    NotStarted, // tried, and ZMP could not be started (told, and logged)
    Refused,    // not tried (told)
};

// Runs a logged run's program and switch words again, exactly as they were
// run, from the Home Directory as "Run ZMP" runs; the run is logged in turn.
// A run that never started is refused, and so is one whose program text now
// names another file than the one that ran.
// The run log records which of statisticFiles (the files the options name) it wrote.
RepeatOutcome runRecordAgain(const ProgramState& state, Platform& platform, const RunSinks& sinks,
                             const RunRecord& record,
                             const std::vector<NamedStatisticFile>& statisticFiles = {});
// Runs the run runToRepeat picks from the Home Directory's log, or tells why
// nothing runs.
RepeatOutcome runLastRunAgain(const ProgramState& state, Platform& platform, const RunSinks& sinks,
                              const std::vector<NamedStatisticFile>& statisticFiles = {});

} // namespace velmora
