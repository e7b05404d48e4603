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
};

// `velmora-cli command [HOME] [--run]`: loads the options saved in HOME's
// velmora.ini as the Options dialog does when it is shown, and prints the
// command line "Run ZMP" would then run; with --run, runs it as "Run ZMP" does.
CLI::App* addCommandCommand(CLI::App& app, CommandOptions& options);
// Returns the exit status: 0, or 1 when an error was reported.
int runCommandCommand(const CommandOptions& options, std::ostream& out, std::ostream& messages);

} // namespace velmora::cli
