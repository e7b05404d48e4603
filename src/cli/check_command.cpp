#include "check_command.h"

#include "platform/text_file.h"
#include "teams/team_file.h"
#include "teams/team_file_check.h"
#include "teams/team_folder_scan.h"

#include <CLI/CLI.hpp>
#include <algorithm>
#include <ostream>
#include <sys/stat.h>

namespace velmora::cli {

CLI::App* addCheckCommand(CLI::App& app, CheckOptions& options) {
    CLI::App* command = app.add_subcommand("check", "Check the team data files of a folder before a season");
    command->add_option("DIR", options.folder, "the team folder (default: this folder)");
    return command;
}

int runCheckCommand(const CheckOptions& options, std::ostream& out, std::ostream& messages) {
    // A mistyped folder must not pass as a clean one.
    struct stat st {};
    if (stat(options.folder.c_str(), &st) != 0 || !S_ISDIR(st.st_mode)) {
        messages << "No such folder: " << options.folder << '\n';
        return 1;
    }
    std::vector<std::string> names = listTeamFileEntries(options.folder);
    // Listed by name, so that two checks of one folder read alike.
    std::sort(names.begin(), names.end());
    bool clean = true;
    for (const std::string& name : names) {
        const std::optional<std::string> text = readFileBytes(joinPath(options.folder, name));
        if (!text) {
            out << name << ": cannot be opened\n";
            clean = false;
            continue;
        }
        for (const TeamFileProblem& problem : checkTeamFile(*text)) {
            out << name << ':' << problem.line << ": " << problem.text << '\n';
            clean = false;
        }
    }
    return clean ? 0 : 1;
}

} // namespace velmora::cli
