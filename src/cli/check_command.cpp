#include "check_command.h"

#include "arguments.h"
#include "platform/paths.h"
#include "platform/text_file.h"
#include "teams/team_file.h"
#include "teams/team_file_check.h"
#include "teams/team_data_files.h"
#include "team_folder.h"

#include <CLI/CLI.hpp>
#include <algorithm>
#include <charconv>
#include <ostream>

namespace velmora::cli {

CLI::App* addCheckCommand(CLI::App& app, CheckOptions& options) {
    CLI::App* command = app.add_subcommand("check", "Check the team data files of a folder before a season");
    command
        ->add_option("DIR", options.folder,
                     "the team folder (default: the DAT Directory of the velmora.ini in this folder, else "
                     "this folder)")
        ->check(nonEmptyArgument());
    return command;
}

int runCheckCommand(const CheckOptions& options, std::ostream& out, std::ostream& messages) {
    const std::string folder = options.folder.empty() ? defaultTeamFolder() : options.folder;
    // A mistyped folder, or one without team files, must not pass as a clean one.
    if (!isFolderOrSay(folder, messages)) return 1;
    std::vector<std::string> names = listTeamFileEntries(folder);
    if (names.empty()) {
        messages << "no team data files in " << folder << '\n';
        return 1;
    }
    // Listed by name, so that two checks of one folder read alike.
    std::sort(names.begin(), names.end());
    bool clean = true;
    for (const std::string& name : names) {
        const std::optional<std::string> text = readFileBytes(joinPath(folder, name));
        if (!text) {
            out << name << ": cannot be opened\n";
            clean = false;
            continue;
        }
        // Told as found, each line put together once: a file of millions of bad
        // lines is never held as problems.
        std::string row;
        checkTeamFile(*text, [&](TeamFileProblem&& problem) {
            char number[24];
            const std::to_chars_result end =
                std::to_chars(number, number + sizeof number, shownLineNumber(problem.line));
            row.assign(name);
            row += ':';
            row.append(number, end.ptr);
            row += ": ";
            row += problem.text;
            row += '\n';
            out.write(row.data(), static_cast<std::streamsize>(row.size()));
            clean = false;
        });
    }
    out.flush();
    if (!out) {
        messages << "velmora-cli: cannot write the problems found\n";
        return 1;
    }
    return clean ? 0 : 1;
}

} // namespace velmora::cli
