#include "history_command.h"

#include "arguments.h"
#include "delimited_fields.h"
#include "team_folder.h"
#include "app/headless_run.h"
#include "launch/logged_run.h"
#include "launch/run_log.h"
#include "launch/run_setup.h"
#include "platform/console_platform.h"
#include "platform/file_lookup.h"
#include "settings/program_state.h"

#include <CLI/CLI.hpp>
#include <cstdlib>
#include <ostream>
#include <sstream>

namespace velmora::cli {

namespace {

std::string absoluteFolder(const std::string& folder) { return resolvedPath(folder); }

// A column of one line: tabs and line breaks escaped as the team list's TSV escapes them.
std::string field(std::string_view text) {
    std::string out;
    appendTsvField(out, text);
    return out;
}

} // namespace

CLI::App* addHistoryCommand(CLI::App& app, HistoryOptions& options) {
    CLI::App* command = app.add_subcommand("history", "Print the runs of ZMP logged in a Home Directory");
    command->add_option("HOME", options.home, "the Home Directory (default: this folder)")
        ->check(nonEmptyArgument());
    return command;
}

CLI::App* addAgainCommand(CLI::App& app, HistoryOptions& options) {
    CLI::App* command =
        app.add_subcommand("again", "Run the last logged run of ZMP again, as \"Run Again\" does");
    command->add_option("HOME", options.home, "the Home Directory (default: this folder)")
        ->check(nonEmptyArgument());
    return command;
}

int runHistoryCommand(const HistoryOptions& options, std::ostream& out, std::ostream& messages) {
    // A mistyped HOME is a usage error, not a Home Directory without runs.
    if (!isFolderOrSay(options.home, messages)) return 2;
    const std::string path = runLogPath(absoluteFolder(options.home));
    const RunLog log = readRunLog(path);
    if (!log.problem.empty()) {
        messages << runLogProblemText(path, log) << '\n';
        return 1;
    }
    out << "Time\tCommand line\tExit status\tSeconds\tLine\n";
    for (auto entry = log.entries.rbegin(); entry != log.entries.rend(); ++entry) {
        if (entry->record)
            out << entry->record->time << '\t' << field(runCommandLine(*entry->record)) << '\t'
                << runStatusText(*entry->record) << '\t' << runSecondsText(*entry->record) << '\t'
                << runLineNumberText(*entry) << '\n';
        else
            out << "unreadable\t" << field(entry->text) << "\t\t\t" << runLineNumberText(*entry) << '\n';
    }
    out.flush();
    if (!out) {
        messages << "velmora-cli: cannot write the history\n";
        return 1;
    }
    return 0;
}

int runAgainCommand(const HistoryOptions& options, std::ostream& out, std::ostream& messages) {
    if (!isFolderOrSay(options.home, messages)) return 2;
    const std::string home = absoluteFolder(options.home);
    // The log is read once, and the run printed is the run that runs.
    const std::string path = runLogPath(home);
    const RunToRepeat chosen = runToRepeat(readRunLog(path), path);
    if (!chosen.record) {
        messages << chosen.problem << '\n';
        return 1;
    }
    out << runCommandLine(*chosen.record) << '\n';
    out.flush();
    // Nothing but the Home Directory is needed: the run is the log's, not the options'.
    // They only say which statistics files to look at, so what their loading
    // would tell goes unsaid.
    std::ostringstream unsaid;
    ConsolePlatform quiet(unsaid);
    const std::vector<NamedStatisticFile> statisticFiles = HeadlessRun(quiet, home).statisticFiles();
    ConsolePlatform platform(messages);
    ProgramState state;
    state.HomeDirectory = home;
    // The shell is ZMP's terminal: there is no status bar to tell.
    const RepeatOutcome outcome = runRecordAgain(
        state, platform, {[&messages](const std::string& text) { messages << text << '\n'; }, {}},
        *chosen.record, statisticFiles);
    if (platform.failed() || outcome == RepeatOutcome::Refused) return 1;
    // As "command --run": ZMP's own status, 127 when it could not be started.
    return platform.exitStatus().value_or(127);
}

} // namespace velmora::cli
