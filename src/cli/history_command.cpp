#include "history_command.h"

#include "delimited_fields.h"
#include "launch/logged_run.h"
#include "launch/run_log.h"
#include "launch/run_setup.h"
#include "platform/console_platform.h"
#include "platform/file_lookup.h"
#include "settings/program_state.h"

#include <CLI/CLI.hpp>
#include <cstdlib>
#include <ostream>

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
    command->add_option("HOME", options.home, "the Home Directory (default: this folder)");
    return command;
}

CLI::App* addAgainCommand(CLI::App& app, HistoryOptions& options) {
    CLI::App* command =
        app.add_subcommand("again", "Run the last logged run of ZMP again, as \"Run Again\" does");
    command->add_option("HOME", options.home, "the Home Directory (default: this folder)");
    return command;
}

int runHistoryCommand(const HistoryOptions& options, std::ostream& out, std::ostream& messages) {
    const std::vector<RunLogEntry> log = readRunLog(runLogPath(absoluteFolder(options.home)));
    out << "Time\tCommand line\tExit status\tSeconds\tLine\n";
    for (auto entry = log.rbegin(); entry != log.rend(); ++entry) {
        if (entry->record)
            out << entry->record->time << '\t' << field(runCommandLine(*entry->record)) << '\t'
                << runStatusText(*entry->record) << '\t' << runSecondsText(*entry->record) << '\t'
                << entry->line << '\n';
        else
            out << "unreadable\t" << field(entry->text) << "\t\t\t" << entry->line << '\n';
    }
    out.flush();
    if (!out) {
        messages << "velmora-cli: cannot write the history\n";
        return 1;
    }
    return 0;
}

int runAgainCommand(const HistoryOptions& options, std::ostream& out, std::ostream& messages) {
    const std::string home = absoluteFolder(options.home);
    const std::vector<RunLogEntry> log = readRunLog(runLogPath(home));
    const bool runnable = !log.empty() && log.back().record;
    if (runnable) out << runCommandLine(*log.back().record) << '\n';
    out.flush();
    // Nothing but the Home Directory is needed: the run is the log's, not the options'.
    ConsolePlatform platform(messages);
    ProgramState state;
    state.HomeDirectory = home;
    // The shell is ZMP's terminal: there is no status bar to tell.
    runLastRunAgain(state, platform,
                    {[&messages](const std::string& text) { messages << text << '\n'; }, {}});
    if (!runnable || platform.failed()) return 1;
    // As "command --run": ZMP's own status, 127 when it could not be started.
    return platform.exitStatus().value_or(127);
}

} // namespace velmora::cli
