#include "history_command.h"

#include "app/no_windows.h"
#include "app/program.h"
#include "launch/logged_run.h"
#include "launch/run_log.h"
#include "platform/console_platform.h"
#include "teams/number_text.h"

#include <CLI/CLI.hpp>
#include <cstdlib>
#include <ostream>

namespace velmora::cli {

namespace {

std::string absoluteFolder(const std::string& folder) {
    if (char* real = ::realpath(folder.c_str(), nullptr)) {
        std::string path = real;
        std::free(real);
        return path;
    }
    return folder;
}

// A column of one line: tabs and line breaks shown as the log writes them.
std::string field(std::string_view text) {
    std::string out;
    for (char c : text) {
        if (c == '\\')
            out += "\\\\";
        else if (c == '\t')
            out += "\\t";
        else if (c == '\n')
            out += "\\n";
        else if (c == '\r')
            out += "\\r";
        else
            out += c;
    }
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
    const std::vector<RunLogEntry> log = ReadRunLog(RunLogPath(absoluteFolder(options.home)));
    out << "Time\tCommand line\tExit status\tSeconds\tLine\n";
    for (auto entry = log.rbegin(); entry != log.rend(); ++entry) {
        if (entry->record)
            out << entry->record->time << '\t' << field(RunCommandLine(*entry->record)) << '\t'
                << RunStatusText(*entry->record) << '\t' << NumberText(entry->record->seconds) << '\t'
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
    const std::vector<RunLogEntry> log = ReadRunLog(RunLogPath(home));
    if (!log.empty() && log.back().record) out << RunCommandLine(*log.back().record) << '\n';
    out.flush();
    ConsolePlatform platform(messages);
    NoWindows windows;
    Program program(platform, windows);
    program.CreateForms(Program::StartUp::Skip);
    THomeForm& main = *program.HomeForm;
    main.HomeDirectory = home;
    main.UnstoredHomeDirectory = home;
    bool ran = false;
    program.app.guarded([&] { ran = RunLastRunAgain(main); });
    return ran && !platform.failed() ? 0 : 1;
}

} // namespace velmora::cli
