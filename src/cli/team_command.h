#pragma once

#include <iosfwd>
#include <string>

namespace CLI {
class App;
}

namespace velmora::cli {

enum class CardFormat { Table, Tabs, Csv, Json };

struct TeamOptions {
    std::string file;
    CardFormat format = CardFormat::Table;
};

// `velmora-cli team FILE [--format table|tsv|csv|json]`: the card the team
// window shows, player by player.
CLI::App* addTeamCommand(CLI::App& app, TeamOptions& options);
// 0 when the file was read to its end, 1 when it cannot be read, is no team
// data file or its reading stopped at a line.
int runTeamCommand(const TeamOptions& options, std::ostream& out, std::ostream& messages);

} // namespace velmora::cli
