#include "teams_command.h"

#include "app/application.h"
#include "platform/posix_services.h"
#include "platform/paths.h"
#include "teams/team_data_scan.h"
#include "teams/team_filter.h"
#include "teams/team_list_columns.h"
#include "arguments.h"
#include "delimited_fields.h"
#include "team_folder.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <ostream>

namespace velmora::cli {

namespace {

// The folder as the window holds it: absolute, as its messages name files in
// full, and without a trailing "/".
std::string teamFolder(std::string folder) {
    while (folder.size() > 1 && folder.back() == '/')
        folder.pop_back();
    while (folder.starts_with("./"))
        folder.erase(0, 2);
    if (folder == ".") return posix::currentFolder();
    if (!folder.starts_with('/')) return joinPath(posix::currentFolder(), folder);
    return folder;
}

// The JSON keys: a pitching caption that the batting group also has is prefixed "P".
std::vector<std::string> jsonKeys() {
    std::vector<std::string> keys;
    for (size_t column = 0; column < TeamListColumnCount; ++column) {
        const std::string_view name = TeamListColumns[column].caption;
        bool repeated = false;
        if (column >= 21)
            for (size_t batting = 5; batting <= 20; ++batting)
                repeated = repeated || TeamListColumns[batting].caption == name;
        keys.push_back((repeated ? "P" : "") + std::string(name));
    }
    return keys;
}

// Writes each team as its line where it is read, so that only the lines are kept
// until the scan ends, not the rows of 33 texts; safe on several threads at once.
class ListFormat {
public:
    explicit ListFormat(TeamsFormat format) : format_(format) {
        if (format_ != TeamsFormat::Tabs) keys_ = jsonKeys();
    }

    // A CSV header names each column once, as the JSON keys do, for the
    // spreadsheets and data-frame readers that take a header row as names.
    std::string header() const {
        if (format_ == TeamsFormat::Json) return "[\n";
        if (format_ == TeamsFormat::Csv)
            return delimited([this](size_t column) { return std::string_view(keys_[column]); });
        return delimited([](size_t column) { return TeamListColumns[column].caption; });
    }

    std::string team(const TeamRow& row) const {
        if (format_ != TeamsFormat::Json)
            return delimited([&row](size_t column) { return std::string_view(row.text(column)); });
        nlohmann::ordered_json team = nlohmann::ordered_json::object();
        for (size_t column = 0; column < TeamListColumnCount; ++column)
            team[keys_[column]] = std::string(row.text(column));
        // Names and IDs are bytes of the file; what is not UTF-8 is shown as U+FFFD.
        return team.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
    }

    // What comes between two teams, and after the last.
    std::string_view separator() const { return format_ == TeamsFormat::Json ? ",\n" : ""; }
    std::string_view footer(bool empty) const {
        if (format_ != TeamsFormat::Json) return "";
        return empty ? "]\n" : "\n]\n";
    }

private:
    template <class Text> std::string delimited(const Text& text) const {
        const bool csv = format_ == TeamsFormat::Csv;
        std::string line;
        line.reserve(256);
        for (size_t column = 0; column < TeamListColumnCount; ++column) {
            if (column > 0) line += csv ? ',' : '\t';
            if (csv)
                appendCsvField(line, text(column));
            else
                appendTsvField(line, text(column));
        }
        line += csv ? "\r\n" : "\n";
        return line;
    }

    TeamsFormat format_;
    std::vector<std::string> keys_;
};

} // namespace

CLI::App* addTeamsCommand(CLI::App& app, TeamsOptions& options) {
    CLI::App* command = app.add_subcommand("teams", "Print the team list of a folder of ZMP team data files");
    command->footer(
        "Tab-separated by default, with a backslash, tab, line feed and carriage return in a field "
        "written as \\\\, \\t, \\n and \\r.");
    command
        ->add_option("DIR", options.folder,
                     "Folder of .dat files (default: the DAT Directory of the velmora.ini in the current "
                     "folder, else the current folder)")
        ->check(nonEmptyArgument());
    CLI::Option* csv = command->add_flag_callback(
        "--csv", [&options] { options.format = TeamsFormat::Csv; },
        "Comma-separated values (RFC 4180), the header naming columns as the JSON keys do");
    CLI::Option* json = command->add_flag_callback(
        "--json", [&options] { options.format = TeamsFormat::Json; },
        "A JSON array of objects keyed by caption");
    csv->excludes(json);
    command->add_option("--filter", options.filter,
                        "Only the teams in which every word appears, in any letter case, in the file name, "
                        "a title field or a figure, as the window's Filter box keeps them");
    return command;
}

int runTeamsCommand(const TeamsOptions& options, std::ostream& out, std::ostream& err) {
    const std::string given = options.folder.empty() ? defaultTeamFolder() : options.folder;
    // A mistyped folder must not pass as an empty one.
    if (!isFolderOrSay(given, err)) return 1;
    const std::string folder = teamFolder(given);
    const ListFormat format(options.format);
    const TeamFilter filter(options.filter);
    // Each team's line is made on the scan's threads, as its row is read; the
    // rows come in the folder's listing order, which is the list's order by
    // Filename (A to Z, only ASCII letters folded; names alike so ordered by
    // their bytes, as the list's stable sort keeps them), so the lines are
    // only joined here, in blocks of a megabyte, which a long list fills one
    // after another where one text would be copied whole each time it grew.
    // A row the filter leaves out has no line.
    std::vector<std::string> lines;
    const auto add = [&lines](std::string_view text) {
        constexpr size_t BlockSize = 1024 * 1024;
        if (lines.empty() || lines.back().capacity() - lines.back().size() < text.size())
            lines.emplace_back().reserve(std::max(BlockSize, text.size()));
        lines.back() += text;
    };
    size_t teams = 0;
    std::vector<std::string> messages;
    TeamScanEvents events;
    events.messageShown = [&messages](const std::string& text) { messages.push_back(text); };
    events.rowText = [&format, &filter](const TeamRow& row) {
        return filter.keeps(row) ? format.team(row) : std::string();
    };
    events.rowTextAdded = [&](std::string_view line) {
        if (line.empty()) return;
        if (teams++ > 0) add(format.separator());
        add(line);
    };
    // The window counts the team files first, for its progress, and so an entry
    // that cannot be opened ends its scan before any row or message. With no
    // progress to show, one pass does: its messages wait until it has finished,
    // and an error leaves them unshown, as the count would have.
    try {
        scanTeamDataFiles(folder, events);
    } catch (const std::exception& error) {
        err << errorBoxText(error.what()) << '\n';
        return 1;
    }
    for (const std::string& message : messages)
        err << message << '\n';
    out << format.header();
    for (const std::string& block : lines)
        out.write(block.data(), static_cast<std::streamsize>(block.size()));
    out << format.footer(teams == 0);
    out.flush();
    if (!out) {
        err << "velmora-cli: cannot write the team list\n";
        return 1;
    }
    return 0;
}

} // namespace velmora::cli
