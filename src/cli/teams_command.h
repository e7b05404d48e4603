#pragma once

#include <CLI/CLI.hpp>
#include <iosfwd>
#include <string>

namespace velmora::cli {

enum class TeamsFormat { Tabs, Csv, Json };

struct TeamsOptions {
    // Empty: the DAT Directory of this folder's velmora.ini, else this folder.
    std::string folder;
    TeamsFormat format = TeamsFormat::Tabs;
    // The words of the window's filter box: only the rows it keeps.
    std::string filter;
};

// "teams [DIR] [--csv | --json] [--filter WORDS]": the team list of a folder as
// the main window shows it.
CLI::App* addTeamsCommand(CLI::App& app, TeamsOptions& options);

// Prints the list to out and the window's messages to err; 0 when the scan
// finished, 1 when an error ended it, the folder is none or the list could not be written.
int runTeamsCommand(const TeamsOptions& options, std::ostream& out, std::ostream& err);

} // namespace velmora::cli
