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
#include <cstdint>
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

// One table's texts, held from its first row to its totals: its columns'
// widths are known only at its end. Rows lie whole in blocks of a fixed size,
// so that holding the pitchers of a huge file never copies what it holds; a
// text's length takes a byte, a long one's is kept aside.
class HeldTable {
public:
    void add(const CardRow& row) {
        size_t bytes = 0;
        for (const std::string& cell : row.cells)
            bytes += cell.size();
        if (blocks_.empty() || blocks_.back().size() + bytes > blocks_.back().capacity()) {
            blocks_.emplace_back();
            blocks_.back().reserve(std::max(BlockBytes, bytes));
        }
        if (widths_.size() < row.cells.size()) widths_.resize(row.cells.size());
        for (size_t c = 0; c < row.cells.size(); ++c) {
            const std::string& cell = row.cells[c];
            blocks_.back() += cell;
            lengths_.push_back(static_cast<uint8_t>(std::min<size_t>(cell.size(), Long)));
            if (cell.size() >= Long) longLengths_.push_back(cell.size());
            widths_[c] = std::max(widths_[c], cell.size());
        }
        ++rows_;
    }

    // The widest text of each column, at least its caption's.
    std::vector<size_t> widths(const CardTable& table) const {
        std::vector<size_t> widths(table.columns.size());
        for (size_t c = 0; c < widths.size(); ++c)
            widths[c] = std::max(table.columns[c].caption.size(), c < widths_.size() ? widths_[c] : 0);
        return widths;
    }

    // Each row's texts in turn, then nothing is held.
    template <class Row> void forEachRow(size_t columns, const Row& row) {
        std::vector<std::string_view> cells(columns);
        std::vector<size_t> lengths(columns);
        size_t block = 0, at = 0, length = 0, longLength = 0;
        for (size_t r = 0; r < rows_; ++r) {
            size_t bytes = 0;
            for (size_t c = 0; c < columns; ++c, ++length) {
                lengths[c] = lengths_[length] == Long ? longLengths_[longLength++] : lengths_[length];
                bytes += lengths[c];
            }
            if (at + bytes > blocks_[block].size()) {
                ++block;
                at = 0;
            }
            for (size_t c = 0; c < columns; ++c) {
                cells[c] = std::string_view(blocks_[block]).substr(at, lengths[c]);
                at += lengths[c];
            }
            row(cells);
        }
        *this = HeldTable();
    }

private:
    static constexpr size_t BlockBytes = size_t(1) << 20;
    static constexpr uint8_t Long = 255;
    std::vector<std::string> blocks_;
    std::vector<uint8_t> lengths_;
    std::vector<size_t> longLengths_;
    std::vector<size_t> widths_;
    size_t rows_ = 0;
};

// Lines gathered and written a block at a time.
class LineOut {
public:
    explicit LineOut(std::ostream& out) : out_(out) {}
    ~LineOut() { flush(); }
    std::string& text() { return text_; }
    void lineEnds() {
        if (text_.size() >= FlushBytes) flush();
    }
    void flush() {
        out_.write(text_.data(), static_cast<std::streamsize>(text_.size()));
        text_.clear();
    }

private:
    static constexpr size_t FlushBytes = size_t(1) << 16;
    std::ostream& out_;
    std::string text_;
};

// Columns padded to their widest text, numbers right-aligned, as a person reads
// them: each table's texts are made once, held until its totals, then written.
TeamCard printTable(const std::string& name, std::string_view text, std::ostream& out) {
    const TeamCard head = readTeamCardHead(name, text);
    out << teamCardCaption(head) << "\n";
    out << "Year " << head.Year << "  Lg " << head.Lg << "  Div " << head.Div << "  ID " << head.ID << "\n";
    LineOut lines(out);
    std::vector<size_t> widths;
    auto line = [&](const CardTable& table, auto text) {
        std::string& l = lines.text();
        const size_t start = l.size();
        for (size_t c = 0; c < table.columns.size(); ++c) {
            const std::string_view cell = text(c);
            if (c > 0) l += ' ';
            if (table.columns[c].numeric) l.append(widths[c] - cell.size(), ' ');
            l += cell;
            if (!table.columns[c].numeric) l.append(widths[c] - cell.size(), ' ');
        }
        const size_t end = l.find_last_not_of(' ');
        l.resize(end == std::string::npos || end < start ? start : end + 1);
        l += '\n';
        lines.lineEnds();
    };
    HeldTable held;
    const TeamCard card = readTeamCardRows(name, text, [&](CardTableKind kind, CardRow&& row) {
        held.add(row);
        if (row.line) return;
        // The totals end their table.
        const CardTable& table = tableOf(head, kind);
        widths = held.widths(table);
        lines.text() += '\n';
        lines.text() += table.title;
        lines.text() += '\n';
        line(table, [&](size_t c) { return table.columns[c].caption; });
        held.forEachRow(table.columns.size(), [&](const std::vector<std::string_view>& cells) {
            line(table, [&](size_t c) { return cells[c]; });
        });
    });
    lines.flush();
    if (card.stop) out << '\n' << stopText(card) << '\n';
    return card;
}

// Each table as its title, its header and its rows, the totals last, with the
// table's name in a first column so that a filter can pick one out.
TeamCard printDelimited(const std::string& name, std::string_view text, bool csv, std::ostream& out) {
    LineOut lines(out);
    auto line = [&](std::string_view first, size_t count, auto text) {
        std::string& l = lines.text();
        csv ? appendCsvField(l, first) : appendTsvField(l, first);
        for (size_t c = 0; c < count; ++c) {
            l += csv ? ',' : '\t';
            csv ? appendCsvField(l, text(c)) : appendTsvField(l, text(c));
        }
        l += csv ? "\r\n" : "\n";
        lines.lineEnds();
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
