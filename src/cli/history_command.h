#pragma once

#include <iosfwd>
#include <string>

namespace CLI {
class App;
}

namespace velmora::cli {

struct HistoryOptions {
    std::string home = ".";
};

// `velmora-cli history [HOME]`: the runs of HOME's run log, newest first, with
// the columns of the Run History window.
CLI::App* addHistoryCommand(CLI::App& app, HistoryOptions& options);
int runHistoryCommand(const HistoryOptions& options, std::ostream& out, std::ostream& messages);

// `velmora-cli again [HOME]`: runs the last run of HOME's run log again, as
// "Run Again" does, and exits with ZMP's status; 1 when nothing was run again.
CLI::App* addAgainCommand(CLI::App& app, HistoryOptions& options);
int runAgainCommand(const HistoryOptions& options, std::ostream& out, std::ostream& messages);

} // namespace velmora::cli
