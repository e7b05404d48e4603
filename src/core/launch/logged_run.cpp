#include "launch/logged_run.h"

#include "launch/run_log.h"
#include "launch/run_setup.h"
#include "settings/program_state.h"

namespace velmora {

bool runRecordAgain(const ProgramState& state, Platform& platform, const RunSinks& sinks,
                    const RunRecord& record) {
    // A failed attempt holds no command that ran; setting it up again would only
    // tell why it failed, as if about the current options.
    if (!record.started) {
        sinks.showMessage("This run never started, so there is nothing to run again.");
        return false;
    }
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
    if (log.empty()) {
        showMessage("There is no run to repeat: " + path + " lists none.");
        return false;
    }
    // The newest run that started; attempts that never started are passed over,
    // but a line that cannot be read may have been a run, so nothing older is taken.
    for (auto entry = log.rbegin(); entry != log.rend(); ++entry) {
        if (!entry->record) {
            showMessage("The last run in " + path + " cannot be read (line " + std::to_string(entry->line) +
                        "), so it is not run again.");
            return false;
        }
        if (entry->record->started) return runRecordAgain(state, platform, sinks, *entry->record);
    }
    showMessage("No run in " + path + " started, so there is none to repeat.");
    return false;
}

} // namespace velmora
