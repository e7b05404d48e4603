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

const CardTable& tableOf(const TeamCard& card, CardTableKind kind) {
    return card.tables[static_cast<size_t>(kind)];
}

// The rows of a card as they are read, with the table each belongs to told
// before its first row (a table has at least its totals).
CardRowSink tableByTable(const TeamCard& shape, const std::function<void(const CardTable&)>& begins,
                         const std::function<void(const CardTable&, const CardRow&)>& row) {
    return [&shape, begins, row, current = std::optional<CardTableKind>()](CardTableKind kind,
                                                                          CardRow&& cells) mutable {
        const CardTable& table = tableOf(shape, kind);
        if (current != kind) {
            current = kind;
            begins(table);
        }
        row(table, cells);
    };
}

// Columns padded to their widest text, numbers right-aligned, as a person reads
// them: one reading of the rows finds the widths, a second prints them.
TeamCard printTable(const std::string& name, std::string_view text, std::ostream& out) {
    const TeamCard shape = readTeamCardHead(name, "");
    std::array<std::vector<size_t>, 3> widths;
    for (const CardTable& table : shape.tables)
        for (const CardColumn& column : table.columns)
            widths[static_cast<size_t>(table.kind)].push_back(column.caption.size());
    const TeamCard card = readTeamCardRows(name, text, [&widths](CardTableKind kind, CardRow&& row) {
        std::vector<size_t>& of = widths[static_cast<size_t>(kind)];
        for (size_t c = 0; c < of.size(); ++c)
            of[c] = std::max(of[c], row.cells[c].size());
    });
    out << teamCardCaption(card) << "\n";
    out << "Year " << card.Year << "  Lg " << card.Lg << "  Div " << card.Div << "  ID " << card.ID << "\n";
    std::string l;
    auto line = [&](const CardTable& table, auto text) {
        const std::vector<size_t>& of = widths[static_cast<size_t>(table.kind)];
        l.clear();
        for (size_t c = 0; c < table.columns.size(); ++c) {
            const std::string_view cell = text(c);
            if (c > 0) l += ' ';
            if (table.columns[c].numeric) l.append(of[c] - cell.size(), ' ');
            l += cell;
            if (!table.columns[c].numeric) l.append(of[c] - cell.size(), ' ');
        }
        l.erase(l.find_last_not_of(' ') + 1);
        l += '\n';
        out.write(l.data(), static_cast<std::streamsize>(l.size()));
    };
    readTeamCardRows(name, text,
                     tableByTable(
                         shape,
                         [&](const CardTable& table) {
                             out << '\n' << table.title << '\n';
                             line(table, [&](size_t c) { return table.columns[c].caption; });
                         },
                         [&](const CardTable& table, const CardRow& row) {
                             line(table, [&](size_t c) { return std::string_view(row.cells[c]); });
                         }));
    if (card.stop) out << '\n' << stopText(card) << '\n';
    return card;
}

// Each table as its title, its header and its rows, the totals last, with the
// table's name in a first column so that a filter can pick one out.
TeamCard printDelimited(const std::string& name, std::string_view text, bool csv, std::ostream& out) {
    std::string l;
    auto line = [&](std::string_view first, size_t count, auto text) {
        l.clear();
        csv ? appendCsvField(l, first) : appendTsvField(l, first);
        for (size_t c = 0; c < count; ++c) {
            l += csv ? ',' : '\t';
            csv ? appendCsvField(l, text(c)) : appendTsvField(l, text(c));
        }
        l += csv ? "\r\n" : "\n";
        out.write(l.data(), static_cast<std::streamsize>(l.size()));
    };
    const TeamCard shape = readTeamCardHead(name, "");
    return readTeamCardRows(
        name, text,
        tableByTable(
            shape,
            [&](const CardTable& table) {
                line("Table", table.columns.size(), [&](size_t c) { return table.columns[c].caption; });
            },
            [&](const CardTable& table, const CardRow& row) {
                line(table.title, table.columns.size(), [&](size_t c) { return std::string_view(row.cells[c]); });
            }));
}

using Json = nlohmann::ordered_json;

// A value as the whole card's dump would write it at depth levels in.
std::string jsonText(const Json& value, size_t depth) {
    // Names and IDs are bytes of the file; what is not UTF-8 is shown as U+FFFD,
    // as the team list's export shows it.
    std::string text = value.dump(2, ' ', false, Json::error_handler_t::replace);
    const std::string indent(2 * depth, ' ');
    std::string out;
    out.reserve(text.size() + 64);
    for (char c : text) {
        out += c;
        if (c == '\n') out += indent;
    }
    return out;
}

// One object of the card's fields, its tables' rows written as they are read,
// laid out as the whole object's dump would lay it out.
TeamCard printJson(const std::string& name, std::string_view text, std::ostream& out) {
    auto object = [](const CardTable& table, const CardRow& row) {
        Json o = Json::object();
        for (size_t c = 0; c < table.columns.size(); ++c)
            o[std::string(table.columns[c].caption)] = row.cells[c];
        return o;
    };
    const TeamCard card = readTeamCardHead(name, text);
    out << "{\n";
    const std::pair<const char*, const std::string*> fields[] = {
        {"Filename", &card.FileName}, {"Year", &card.Year}, {"Lg", &card.Lg}, {"Div", &card.Div}, {"ID", &card.ID}};
    for (const auto& [key, value] : fields)
        out << "  " << jsonText(key, 1) << ": " << jsonText(*value, 1) << ",\n";
    bool first = true;
    readTeamCardRows(name, text,
                     tableByTable(
                         card,
                         [&](const CardTable& table) {
                             first = true;
                             out << "  " << jsonText(std::string(table.title), 1) << ": {\n    \"rows\": [";
                         },
                         [&](const CardTable& table, const CardRow& row) {
                             if (row.line) {
                                 out << (first ? "\n" : ",\n") << "      " << jsonText(object(table, row), 3);
                                 first = false;
                                 return;
                             }
                             // The totals end the table.
                             out << (first ? "]" : "\n    ]") << ",\n    \"totals\": "
                                 << jsonText(object(table, row), 2) << "\n  },\n";
                         }));
    const Json stop = card.stop ? Json{{"line", shownLineNumber(card.stop->line)}, {"message", card.stop->message}} : Json();
    out << "  \"stop\": " << jsonText(stop, 1) << "\n}\n";
    return card;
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
    TeamFileLines lines(text);
    if (!lines.has(0) || !isTeamDataFile(lines[0])) {
        messages << options.file << " is not a team data file: its first line does not begin with \"*\"\n";
        return 1;
    }
    // The rows are written as they are read, none held.
    const std::string name(baseName(options.file));
    TeamCard card;
    switch (options.format) {
    case CardFormat::Table:
        card = printTable(name, text, out);
        break;
    case CardFormat::Tabs:
    case CardFormat::Csv:
        card = printDelimited(name, text, options.format == CardFormat::Csv, out);
        break;
    case CardFormat::Json:
        card = printJson(name, text, out);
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
