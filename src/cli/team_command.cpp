#include "team_command.h"

#include "arguments.h"
#include "delimited_fields.h"
#include "platform/paths.h"
#include "platform/readable_file.h"
#include "platform/text_file.h"
#include "teams/team_card.h"
#include "teams/team_file.h"

#include <CLI/CLI.hpp>
#include <algorithm>
#include <cerrno>
#include <cstring>
#include <map>
#include <nlohmann/json.hpp>
#include <ostream>

namespace velmora::cli {

namespace {

std::string stopText(const TeamCard& card) {
    return "Reading stopped at line " + std::to_string(shownLineNumber(card.stop->line)) + ": " +
           card.stop->message;
}

std::vector<const CardRow*> rowsWithTotals(const CardTable& table) {
    std::vector<const CardRow*> rows;
    for (const CardRow& row : table.rows)
        rows.push_back(&row);
    rows.push_back(&table.totals);
    return rows;
}

// Columns padded to their widest text, numbers right-aligned, as a person reads them.
void printTable(const TeamCard& card, std::ostream& out) {
    out << teamCardCaption(card) << "\n";
    out << "Year " << card.Year << "  Lg " << card.Lg << "  Div " << card.Div << "  ID " << card.ID << "\n";
    for (const CardTable& table : card.tables) {
        out << '\n' << table.title << '\n';
        const std::vector<const CardRow*> rows = rowsWithTotals(table);
        std::vector<size_t> widths;
        for (size_t c = 0; c < table.columns.size(); ++c) {
            size_t width = table.columns[c].caption.size();
            for (const CardRow* row : rows)
                width = std::max(width, row->cells[c].size());
            widths.push_back(width);
        }
        auto line = [&](auto text) {
            std::string l;
            for (size_t c = 0; c < table.columns.size(); ++c) {
                const std::string cell(text(c));
                const std::string pad(widths[c] - cell.size(), ' ');
                if (c > 0) l += ' ';
                l += table.columns[c].numeric ? pad + cell : cell + pad;
            }
            l.erase(l.find_last_not_of(' ') + 1);
            out << l << '\n';
        };
        line([&](size_t c) { return table.columns[c].caption; });
        for (const CardRow* row : rows)
            line([&](size_t c) { return std::string_view(row->cells[c]); });
    }
    if (card.stop) out << '\n' << stopText(card) << '\n';
}

// Each table as its title, its header and its rows, the totals last, with the
// table's name in a first column so that a filter can pick one out.
void printDelimited(const TeamCard& card, bool csv, std::ostream& out) {
    auto line = [&](std::string_view first, size_t count, auto text) {
        std::string l;
        csv ? appendCsvField(l, first) : appendTsvField(l, first);
        for (size_t c = 0; c < count; ++c) {
            l += csv ? ',' : '\t';
            csv ? appendCsvField(l, text(c)) : appendTsvField(l, text(c));
        }
        out << l << (csv ? "\r\n" : "\n");
    };
    for (const CardTable& table : card.tables) {
        line("Table", table.columns.size(), [&](size_t c) { return table.columns[c].caption; });
        for (const CardRow* row : rowsWithTotals(table))
            line(table.title, table.columns.size(),
                 [&](size_t c) { return std::string_view(row->cells[c]); });
    }
}

void printJson(const TeamCard& card, std::ostream& out) {
    using Json = nlohmann::ordered_json;
    auto object = [](const CardTable& table, const CardRow& row) {
        Json o = Json::object();
        for (size_t c = 0; c < table.columns.size(); ++c)
            o[std::string(table.columns[c].caption)] = row.cells[c];
        return o;
    };
    Json json = {{"Filename", card.FileName},
                 {"Year", card.Year},
                 {"Lg", card.Lg},
                 {"Div", card.Div},
                 {"ID", card.ID}};
    for (const CardTable& table : card.tables) {
        Json rows = Json::array();
        for (const CardRow& row : table.rows)
            rows.push_back(object(table, row));
        json[std::string(table.title)] = {{"rows", rows}, {"totals", object(table, table.totals)}};
    }
    json["stop"] = card.stop
                       ? Json{{"line", shownLineNumber(card.stop->line)}, {"message", card.stop->message}}
                       : Json();
    // Names and IDs are bytes of the file; what is not UTF-8 is shown as U+FFFD,
    // as the team list's export shows it.
    out << json.dump(2, ' ', false, Json::error_handler_t::replace) << '\n';
}

} // namespace

CLI::App* addTeamCommand(CLI::App& app, TeamOptions& options) {
    CLI::App* command = app.add_subcommand("team", "Print a team data file player by player, with figures");
    command->add_option("FILE", options.file, "the team data file")->required()->check(nonEmptyArgument());
    const std::map<std::string, CardFormat> formats{{"table", CardFormat::Table},
                                                    {"tsv", CardFormat::Tabs},
                                                    {"csv", CardFormat::Csv},
                                                    {"json", CardFormat::Json}};
    // Only the four names: a mapping check would also take the formats' numbers
    // and tell its own wording.
    command->add_option_function<std::string>(
        "--format",
        [&options, formats](const std::string& name) {
            const auto found = formats.find(name);
            if (found == formats.end())
                throw CLI::ValidationError("--format must be table, tsv, csv or json");
            options.format = found->second;
        },
        "table (default), tsv, csv or json");
    return command;
}

int runTeamCommand(const TeamOptions& options, std::ostream& out, std::ostream& messages) {
    // Told with why, so that a mistyped name, a folder and a file of another user read apart.
    const ReadableFile file(options.file);
    std::string text;
    if (!file.isOpen() || !file.readAt(0, static_cast<size_t>(file.size()), text)) {
        messages << "Cannot open file " << options.file << ": "
                 << (file.isOpen() ? std::string(std::strerror(errno)) : file.problem()) << '\n';
        return 1;
    }
    const std::vector<std::string_view> lines = splitLines(text);
    if (lines.empty() || !isTeamDataFile(lines[0])) {
        messages << options.file << " is not a team data file: its first line does not begin with \"*\"\n";
        return 1;
    }
    const TeamCard card = readTeamCard(std::string(baseName(options.file)), text);
    switch (options.format) {
    case CardFormat::Table:
        printTable(card, out);
        break;
    case CardFormat::Tabs:
    case CardFormat::Csv:
        printDelimited(card, options.format == CardFormat::Csv, out);
        break;
    case CardFormat::Json:
        printJson(card, out);
        break;
    }
    // Where reading stopped is told as a check tells it, for a script to see.
    if (card.stop)
        messages << card.FileName << ':' << shownLineNumber(card.stop->line) << ": " << card.stop->message
                 << '\n';
    out.flush();
    if (!out) {
        messages << "velmora-cli: cannot write the card\n";
        return 1;
    }
    return card.stop ? 1 : 0;
}

} // namespace velmora::cli
