#include "launch/logged_run.h"

#include "launch/command_words.h"
#include "launch/program_of_run.h"
#include "launch/run_setup.h"
#include "settings/program_state.h"

namespace velmora {

RunToRepeat runToRepeat(const RunLog& log, const std::string& path) {
    if (!log.problem.empty()) return {std::nullopt, runLogProblemText(path, log)};
    if (log.entries.empty()) return {std::nullopt, "There is no run to repeat: " + path + " lists none."};
    // The newest run that started; attempts that never started are passed over,
    // but a line that cannot be read may have been a run, so nothing older is taken.
    for (auto entry = log.entries.rbegin(); entry != log.entries.rend(); ++entry) {
        if (!entry->record) {
            const std::string where = entry->line == 0 ? "" : " (line " + std::to_string(entry->line) + ")";
            return {std::nullopt,
                    "The last run in " + path + " cannot be read" + where + ", so it is not run again."};
        }
        if (entry->record->started) return {entry->record, {}};
    }
    return {std::nullopt, "No run in " + path + " started, so there is none to repeat."};
}

RepeatOutcome runRecordAgain(const ProgramState& state, Platform& platform, const RunSinks& sinks,
                             const RunRecord& record, const std::vector<NamedStatisticFile>& statisticFiles) {
    // A failed attempt holds no command that ran; setting it up again would only
    // tell why it failed, as if about the current options.
    if (!record.started) {
        sinks.showMessage("This run never started, so there is nothing to run again.");
        return RepeatOutcome::Refused;
    }
    // As "Run ZMP", in the Home Directory whatever the current folder became.
    platform.setCurrentFolder(state.HomeDirectory);
    const std::string program = programOfRun(state, RunAgainCommand{record});
    const RunSettings settings = runSettingsOf(state, statisticFiles);
    const RunSetup setup = setUpRun(program, state.HomeDirectory, settings, false);
    // The same words may name another file now (a script added beside the
    // program that ran): that one is not what ran, so it is not started.
    const std::string file = programFileOf(program, state.HomeDirectory, settings);
    if (!record.file.empty() && !file.empty() && file != record.file) {
        sinks.showMessage("Not run again: " + splitCommandWords(program).front() + " now names " + file +
                          ", not " + record.file + ", which ran.");
        return RepeatOutcome::Refused;
    }
    return runZmp(platform, sinks, state.HomeDirectory, settings, setup, program, record.switches,
                  descriptionOfRun(state, RunAgainCommand{record}))
               ? RepeatOutcome::Started
               : RepeatOutcome::NotStarted;
}

RepeatOutcome runLastRunAgain(const ProgramState& state, Platform& platform, const RunSinks& sinks,
                              const std::vector<NamedStatisticFile>& statisticFiles) {
    const std::string path = runLogPath(state.HomeDirectory);
    const RunToRepeat chosen = runToRepeat(readRunLog(path), path);
    if (!chosen.record) {
        sinks.showMessage(chosen.problem);
        return RepeatOutcome::Refused;
    }
    return runRecordAgain(state, platform, sinks, *chosen.record, statisticFiles);
}

} // namespace velmora
