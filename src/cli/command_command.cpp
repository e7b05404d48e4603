#include "command_command.h"

#include "arguments.h"
#include "app/headless_run.h"
#include "platform/console_platform.h"
#include "platform/file_lookup.h"
#include "team_folder.h"

#include <CLI/CLI.hpp>
#include <cstdlib>
#include <optional>
#include <ostream>

namespace velmora::cli {

namespace {

// A folder as the program holds it: absolute, without a trailing "/".
std::string absoluteFolder(const std::string& folder) { return resolvedPath(folder); }

} // namespace

CLI::App* addCommandCommand(CLI::App& app, CommandOptions& options) {
    CLI::App* command = app.add_subcommand("command", "Print the ZMP command line \"Run ZMP\" would run");
    command
        ->add_option("HOME", options.home,
                     "the Home Directory whose velmora.ini is read (default: this folder)")
        ->check(nonEmptyArgument());
    CLI::Option* run = command->add_flag("--run", options.run,
                                         "run it, as \"Run ZMP\" does, and exit with ZMP's "
                                         "status (127: ZMP could not be started)");
    command
        ->add_flag("--keep-options", options.keepOptions,
                   "with --run: keep the saved options after the run even when \"Clear All Options After "
                   "Running ZMP\" is checked, so that a loop plays the same set-up each time")
        ->needs(run);
    return command;
}

int runCommandCommand(const CommandOptions& options, std::ostream& out, std::ostream& messages) {
    // A mistyped HOME is a usage error, not a set-up without settings.
    if (!isFolderOrSay(options.home, messages)) return 2;
    ConsolePlatform platform(messages);
    HeadlessRun headless(platform, absoluteFolder(options.home));
    out << headless.commandLine() << '\n';
    out.flush();
    // A set-up that could not be read whole is not run.
    if (platform.failed()) return 1;
    // Nor is one whose line could not be shown.
    if (!out) {
        messages << "velmora-cli: cannot write the command line\n";
        return 1;
    }
    if (!options.run) return 0;
    headless.run(options.keepOptions);
    // The run has told why ZMP did not start (a command file it could not
    // write, a program not found); a shell's "not found" status says it too.
    const std::optional<int> status = platform.exitStatus();
    if (!status) return 127;
    if (platform.failed()) return 1;
    return *status;
}

} // namespace velmora::cli
