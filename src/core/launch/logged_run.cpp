#include "launch/logged_run.h"

#include "app/home_form.h"
#include "launch/command_words.h"
#include "launch/run_log.h"
#include "platform/platform.h"

namespace velmora {

bool RunZmpCommand(THomeForm& home, const std::string& program, const std::string& switches) {
    const std::vector<std::string> words = commandWords(program, switches);
    const RunTimer timer;
    const bool started =
        !splitCommandWords(program).empty() && home.app().platform().runAndWait(words, home.HomeDirectory);
    // The log is housekeeping: a Home Directory it cannot be written in costs no run.
    AppendRunRecord(RunLogPath(home.HomeDirectory), timer.finish(program, switches, started, std::nullopt));
    if (!started) home.app().showMessage("Could not start ZMP: " + program + switches);
    return started;
}

bool RunRecordAgain(THomeForm& home, const RunRecord& record) {
    // As "Run ZMP", in the Home Directory whatever the current folder became.
    home.app().platform().setCurrentFolder(home.HomeDirectory);
    return RunZmpCommand(home, record.program, record.switches);
}

bool RunLastRunAgain(THomeForm& home) {
    const std::string path = RunLogPath(home.HomeDirectory);
    const std::vector<RunLogEntry> log = ReadRunLog(path);
    if (log.empty()) {
        home.app().showMessage("There is no run to repeat: " + path + " lists none.");
        return false;
    }
    const RunLogEntry& last = log.back();
    if (!last.record) {
        home.app().showMessage("The last run in " + path + " cannot be read (line " +
                               std::to_string(last.line) + "), so it is not run again.");
        return false;
    }
    return RunRecordAgain(home, *last.record);
}

} // namespace velmora
