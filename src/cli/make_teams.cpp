// velmora-make-teams: writes fictional team data files for samples and benchmarks.
#include "team_maker.h"

#include <CLI/CLI.hpp>
#include <iostream>

int main(int argc, char** argv) {
    CLI::App app{"velmora-make-teams: writes fictional ZMP team data files, the same for a seed every time"};
    velmora::maker::TeamMakerOptions options;
    std::string folder;
    app.add_option("DIR", folder, "Folder to write the .dat files into (made when missing)")->required();
    // The default shown in the help is taken from the variable at this moment, so options must
    // already hold its defaults when the options are registered.
    app.add_option("-n,--count", options.count, "Number of teams")
        ->capture_default_str()
        ->check(CLI::NonNegativeNumber);
    app.add_option("--seed", options.seed, "Seed of the numbers")->capture_default_str();
    // The range keeps the first season at four digits.
    app.add_option("--first-year", options.firstYear, "Season of the first teams")
        ->capture_default_str()
        ->check(CLI::Range(1000, 9999));
    app.add_option("--league-size", options.leagueSize, "Teams per league and season (two leagues)")
        ->capture_default_str()
        ->check(CLI::Range(1, 12));
    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        // Help arrives here as well and leaves with 0; a wrong argument gives 2, so that 1 is left
        // for a failed write.
        return app.exit(e) == 0 ? 0 : 2;
    }
    std::string error;
    // The error text is printed only when writing returns false.
    if (!velmora::maker::writeTeams(folder, options, error)) {
        std::cerr << error << '\n';
        return 1;
    }
    return 0;
}
