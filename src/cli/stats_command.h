#pragma once

#include <iosfwd>
#include <optional>
#include <string>

namespace CLI {
class App;
}

namespace velmora::cli {

struct StatsOptions {
    std::string home = ".";
    // The run log's line of the run whose files are listed; none: the files
    // the options name.
    std::optional<size_t> run;
    // A file of the list, by name or path, to print.
    std::string show;
};

// `velmora-cli stats [HOME] [--run N] [--show FILE]`: the statistics files the
// options name, marked by the last run, or those the run on line N of the run
// log wrote, as the Statistic Files window lists them; or one of them printed
// in UTF-8.
CLI::App* addStatsCommand(CLI::App& app, StatsOptions& options);
int runStatsCommand(const StatsOptions& options, std::ostream& out, std::ostream& messages);

} // namespace velmora::cli
