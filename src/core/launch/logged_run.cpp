/*
 * Repeats a run from its logged record. runLastRunAgain picks the log's last entry and hands its
 * record to runRecordAgain, which makes the launch setup anew from the present settings but takes
 * the program text and the switch words from the record.
 */
#include "launch/logged_run.h"

#include "launch/run_log.h"
#include "launch/run_setup.h"
#include "settings/program_state.h"

namespace velmora {

bool runRecordAgain(const ProgramState& state, Platform& platform, const RunSinks& sinks,
                    const RunRecord& record) {
    // As "Run ZMP", in the Home Directory whatever the current folder became.
    platform.setCurrentFolder(state.HomeDirectory);
    const RunSettings settings = runSettingsOf(state);
    return runZmp(platform, sinks, state.HomeDirectory, settings,
                  setUpRun(record.program, state.HomeDirectory, settings, false), record.program,
                  record.switches);
}

bool runLastRunAgain(const ProgramState& state, Platform& platform, const RunSinks& sinks) {
    const MessageSink& showMessage = sinks.showMessage;
    const std::string path = runLogPath(state.HomeDirectory);
    const std::vector<RunLogEntry> log = readRunLog(path);
    // A log that cannot be read gives an empty list too, so it ends in this same message.
    if (log.empty()) {
        showMessage("There is no run to repeat: " + path + " lists none.");
        return false;
    }
    const RunLogEntry& last = log.back();
    // An unreadable last line stops here; no older run is taken in its place.
    if (!last.record) {
        showMessage("The last run in " + path + " cannot be read (line " + std::to_string(last.line) +
                    "), so it is not run again.");
        return false;
    }
    return runRecordAgain(state, platform, sinks, *last.record);
}

} // namespace velmora
