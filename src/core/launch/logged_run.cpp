#include "launch/logged_run.h"

#include "launch/command_words.h"
#include "launch/run_log.h"
#include "settings/program_state.h"

#include <algorithm>

namespace velmora {

bool runZmpCommand(const ProgramState& state, Platform& platform, const MessageSink& showMessage,
                   const std::string& program, const std::string& switches) {
    const std::vector<std::string> words = commandWords(program, switches);
    const size_t programWords = std::min(splitCommandWords(program).size(), words.size());
    return runZmpWords(
        state, platform, showMessage, program,
        std::vector<std::string>(words.begin() + static_cast<std::ptrdiff_t>(programWords), words.end()));
}

bool runZmpWords(const ProgramState& state, Platform& platform, const MessageSink& showMessage,
                 const std::string& program, const std::vector<std::string>& switches) {
    std::vector<std::string> words = splitCommandWords(program);
    const bool hasProgram = !words.empty();
    words.insert(words.end(), switches.begin(), switches.end());
    const RunTimer timer;
    const bool started = hasProgram && platform.runAndWait(words, state.HomeDirectory);
    // The log is housekeeping: a Home Directory it cannot be written in costs no run.
    const RunRecord record = timer.finish(program, switches, started, std::nullopt);
    appendRunRecord(runLogPath(state.HomeDirectory), record);
    if (!started) showMessage("Could not start ZMP: " + runCommandLine(record));
    return started;
}

bool runRecordAgain(const ProgramState& state, Platform& platform, const MessageSink& showMessage,
                    const RunRecord& record) {
    // As "Run ZMP", in the Home Directory whatever the current folder became.
    platform.setCurrentFolder(state.HomeDirectory);
    return runZmpWords(state, platform, showMessage, record.program, record.switches);
}

bool runLastRunAgain(const ProgramState& state, Platform& platform, const MessageSink& showMessage) {
    const std::string path = runLogPath(state.HomeDirectory);
    const std::vector<RunLogEntry> log = readRunLog(path);
    if (log.empty()) {
        showMessage("There is no run to repeat: " + path + " lists none.");
        return false;
    }
    const RunLogEntry& last = log.back();
    if (!last.record) {
        showMessage("The last run in " + path + " cannot be read (line " + std::to_string(last.line) +
                    "), so it is not run again.");
        return false;
    }
    return runRecordAgain(state, platform, showMessage, *last.record);
}

} // namespace velmora
