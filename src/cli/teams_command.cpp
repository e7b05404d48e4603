#include "teams_command.h"

#include "app/application.h"
#include "platform/posix_services.h"
#include "teams/team_folder_scan.h"
#include "teams/team_list.h"

#include <nlohmann/json.hpp>
#include <ostream>

namespace velmora::cli {

namespace {

std::string folderWithoutTrailingSlash(std::string folder) {
    while (folder.size() > 1 && folder.back() == '/')
        folder.pop_back();
    return folder;
}

// The texts of one line: the captions, or a row's caption and 32 sub-texts.

std::string caption(size_t column) {
    return std::string(TeamListColumns[column].caption);
}

void appendCsvField(std::string& line, const std::string& field) {
    if (field.find_first_of(",\"\r\n") == std::string::npos) {
        line += field;
        return;
    }
    line += '"';
    for (char c : field) {
        if (c == '"') line += '"';
        line += c;
    }
    line += '"';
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

void writeDelimited(std::ostream& out, const std::vector<TeamRow>& rows, const std::vector<size_t>& order,
                    bool csv) {
    const char* end = csv ? "\r\n" : "\n";
    std::string line;
    auto writeLine = [&](const auto& text) {
        line.clear();
        for (size_t column = 0; column < TeamListColumnCount; ++column) {
            if (column > 0) line += csv ? ',' : '\t';
            if (csv)
                appendCsvField(line, text(column));
            else
                line += text(column);
        }
        line += end;
        out << line;
    };
    writeLine([](size_t column) { return caption(column); });
    for (size_t index : order)
        writeLine([&](size_t column) -> const std::string& { return rows[index].text(column); });
}

void writeJson(std::ostream& out, const std::vector<TeamRow>& rows, const std::vector<size_t>& order) {
    const std::vector<std::string> keys = jsonKeys();
    nlohmann::ordered_json list = nlohmann::ordered_json::array();
    for (size_t index : order) {
        nlohmann::ordered_json team = nlohmann::ordered_json::object();
        for (size_t column = 0; column < TeamListColumnCount; ++column)
            team[keys[column]] = rows[index].text(column);
        list.push_back(std::move(team));
    }
    // Names and IDs are bytes of the file; what is not UTF-8 is shown as U+FFFD.
    out << list.dump(2, ' ', false, nlohmann::ordered_json::error_handler_t::replace) << '\n';
}

} // namespace

CLI::App* addTeamsCommand(CLI::App& app, TeamsOptions& options) {
    CLI::App* command = app.add_subcommand("teams", "Print the team list of a folder of ZMP team data files");
    command->add_option("DIR", options.folder, "Folder of .dat files (default: the current folder)");
    CLI::Option* csv = command->add_flag_callback(
        "--csv", [&options] { options.format = TeamsFormat::Csv; }, "Comma-separated values (RFC 4180)");
    CLI::Option* json = command->add_flag_callback(
        "--json", [&options] { options.format = TeamsFormat::Json; },
        "A JSON array of objects keyed by caption");
    csv->excludes(json);
    return command;
}

int runTeamsCommand(const TeamsOptions& options, std::ostream& out, std::ostream& err) {
    const std::string folder =
        options.folder.empty() ? posix::currentFolder() : folderWithoutTrailingSlash(options.folder);
    std::vector<TeamRow> rows;
    TeamScanEvents events;
    events.messageShown = [&err](const std::string& text) { err << text << '\n'; };
    events.rowAdded = [&rows](TeamRow row) { rows.push_back(std::move(row)); };
    try {
        // As in the window: an entry that cannot be opened ends the scan before any row.
        CountTeamDataFiles(folder);
        ScanTeamDataFiles(folder, events);
    } catch (const std::exception& error) {
        err << errorBoxText(error.what()) << '\n';
        return 1;
    }
    const std::vector<size_t> order = TeamRowOrder(rows, 0, 0);
    if (options.format == TeamsFormat::Json)
        writeJson(out, rows, order);
    else
        writeDelimited(out, rows, order, options.format == TeamsFormat::Csv);
    out.flush();
    if (!out) {
        err << "velmora-cli: cannot write the team list\n";
        return 1;
    }
    return 0;
}

} // namespace velmora::cli
