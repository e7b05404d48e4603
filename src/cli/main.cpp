/*
 * Registers each subcommand with the options it fills, parses the arguments once, then hands the
 * filled options to the run function of the subcommand that was given. What that function returns
 * becomes the exit status. The options are locals here because CLI11 keeps references to them and
 * writes through these during the parse.
 */
#include "check_command.h"
#include "command_command.h"
#include "history_command.h"
#include "stats_command.h"
#include "team_command.h"
#include "teams_command.h"

#include <CLI/CLI.hpp>
#include <iostream>

int main(int argc, char** argv) {
    // Has to come before the first output on the standard streams.
    std::ios::sync_with_stdio(false);
    CLI::App app{"velmora-cli: Velmora's team folder and ZMP tools for the shell"};
    app.require_subcommand(1);
    velmora::cli::TeamsOptions teams;
    CLI::App* teamsCommand = velmora::cli::addTeamsCommand(app, teams);
    velmora::cli::CommandOptions command;
    CLI::App* commandCommand = velmora::cli::addCommandCommand(app, command);
    velmora::cli::CheckOptions check;
    CLI::App* checkCommand = velmora::cli::addCheckCommand(app, check);
    velmora::cli::TeamOptions team;
    CLI::App* teamCommand = velmora::cli::addTeamCommand(app, team);
    velmora::cli::HistoryOptions history;
    CLI::App* historyCommand = velmora::cli::addHistoryCommand(app, history);
    // Shares its options with history: exactly one subcommand is accepted, so only one of the two
    // fills them.
    CLI::App* againCommand = velmora::cli::addAgainCommand(app, history);
    velmora::cli::StatsOptions stats;
    CLI::App* statsCommand = velmora::cli::addStatsCommand(app, stats);
    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        // A request for help arrives here as an exception too, and exit prints it and gives 0.
        // CLI11's other codes, such as 106 for a missing subcommand, all become 2.
        const int code = app.exit(e);
        return code == 0 ? 0 : 2;
    }
    if (teamsCommand->parsed()) return velmora::cli::runTeamsCommand(teams, std::cout, std::cerr);
    if (commandCommand->parsed()) return velmora::cli::runCommandCommand(command, std::cout, std::cerr);
    if (checkCommand->parsed()) return velmora::cli::runCheckCommand(check, std::cout, std::cerr);
    if (teamCommand->parsed()) return velmora::cli::runTeamCommand(team, std::cout, std::cerr);
    if (historyCommand->parsed()) return velmora::cli::runHistoryCommand(history, std::cout, std::cerr);
    if (againCommand->parsed()) return velmora::cli::runAgainCommand(history, std::cout, std::cerr);
    if (statsCommand->parsed()) return velmora::cli::runStatsCommand(stats, std::cout, std::cerr);
    return 0;
}
