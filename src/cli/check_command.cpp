#include "check_command.h"

#include "platform/file_batch.h"
#include "platform/paths.h"
#include "platform/text_file.h"
#include "teams/decode_failure.h"
#include "teams/folder_read_as_listed.h"
#include "teams/ordered_work.h"
#include "teams/team_file.h"
#include "teams/team_file_check.h"
#include "teams/team_folder.h"
#include "arguments.h"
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

namespace {

// A file's problems as check prints them, each line put together once.
class ProblemLines {
public:
    explicit ProblemLines(const std::string& name) : name_(name) {}
    void add(const TeamFileProblem& problem, std::string& out) {
        char number[24];
        const std::to_chars_result end =
            std::to_chars(number, number + sizeof number, shownLineNumber(problem.line));
        out += name_;
        out += ':';
        out.append(number, end.ptr);
        out += ": ";
        out += problem.text;
        out += '\n';
    }

private:
    const std::string& name_;
};

// What the pool gives of one file: its problems' lines, unless there are too
// many to hold, in which case the file is checked again in its turn and its
// lines told as found.
struct CheckedFile {
    bool opened = false;
    bool clean = true;
    bool held = true;
    std::string lines;
};
constexpr size_t HeldBytes = 64 * 1024;

// File k of its worker's batch, named name, checked.
CheckedFile checkedFile(const std::string& name, FileBatchReader& reader, size_t k) {
    CheckedFile checked;
    const std::optional<std::string_view> text = reader.text(k);
    if (!text) return checked;
    checked.opened = true;
    ProblemLines lines(name);
    checkTeamFile(*text, [&](TeamFileProblem&& problem) {
        checked.clean = false;
        if (!checked.held) return;
        lines.add(problem, checked.lines);
        if (checked.lines.size() > HeldBytes) {
            checked.held = false;
            std::string().swap(checked.lines);
        }
    });
    return checked;
}

// Told by name, in the order of their bytes, so that two checks of one folder
// read alike.
std::vector<size_t> byName(const std::vector<FolderEntry>& listed) {
    std::vector<size_t> order(listed.size());
    for (size_t i = 0; i < order.size(); ++i)
        order[i] = i;
    std::sort(order.begin(), order.end(),
              [&listed](size_t a, size_t b) { return listed[a].name < listed[b].name; });
    return order;
}

} // namespace

int runCheckCommand(const CheckOptions& options, std::ostream& out, std::ostream& messages) {
    const std::string folder = options.folder.empty() ? defaultTeamFolder() : options.folder;
    // A mistyped folder, or one without team files, must not pass as a clean one.
    if (!isFolderOrSay(folder, messages)) return 1;
    // Checked on every core as the folder is listed, and told in turn: the
    // checking, not the reading, sets the pace.
    FolderReadAsListed<CheckedFile> ahead(
        folder, coreWorkThreads(), false,
        [](const FolderEntry& entry, FileBatchReader& reader, size_t k) {
            return checkedFile(entry.name, reader, k);
        },
        byName);
    if (ahead.size() == 0) {
        messages << "no team data files in " << folder << '\n';
        return 1;
    }
    const TeamFolder files(folder, ahead.takeListed(), ahead.takeOrder());
    bool clean = true;
    for (size_t i = 0; i < files.size(); ++i) {
        CheckedFile& checked = ahead.take(i);
        const std::string& name = files.name(i);
        if (!checked.opened) {
            out << name << ": cannot be opened\n";
            clean = false;
            continue;
        }
        clean = clean && checked.clean;
        if (checked.held) {
            out.write(checked.lines.data(), static_cast<std::streamsize>(checked.lines.size()));
            continue;
        }
        // A file of millions of bad lines is never held as problems: told as found.
        const std::optional<std::string> text = readFileBytes(files.path(i));
        if (!text) {
            out << name << ": cannot be opened\n";
            continue;
        }
        ProblemLines lines(name);
        std::string row;
        checkTeamFile(*text, [&](TeamFileProblem&& problem) {
            row.clear();
            lines.add(problem, row);
            out.write(row.data(), static_cast<std::streamsize>(row.size()));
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
