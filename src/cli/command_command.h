#pragma once

#include <iosfwd>
#include <string>

namespace CLI {
class App;
}

namespace velmora::cli {

struct CommandOptions {
    std::string home = ".";
    bool run = false;
    bool keepOptions = false;
};

// `velmora-cli command [HOME] [--run]`: loads the options saved in HOME's
// velmora.ini as the Options dialog does when it is shown, and prints the
// command line "Run ZMP" would then run; with --run, runs it as "Run ZMP" does.
CLI::App* addCommandCommand(CLI::App& app, CommandOptions& options);
// Returns the exit status: 0 when printed; 1 when an error was reported or the
// line could not be written; 2 when HOME is no folder; with --run, ZMP's own
// status, or 127 when ZMP could not be started.
int runCommandCommand(const CommandOptions& options, std::ostream& out, std::ostream& messages);

} // namespace velmora::cli
