#include "team_command.h"

#include "arguments.h"
#include "delimited_fields.h"
#include "platform/paths.h"
#include "platform/readable_file.h"
#include "platform/text_file.h"
#include "teams/ordered_work.h"
#include "teams/team_card.h"
#include "teams/team_file.h"

#include <CLI/CLI.hpp>
#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <map>
#include <mutex>
#include <numeric>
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
    // Blocks of blockBytes: a part of a table holds a few, a whole table many.
    // Room for texts lengths from the start, when their number is known.
    explicit HeldTable(size_t blockBytes = size_t(1) << 20, size_t texts = 0) : blockBytes_(blockBytes) {
        lengths_.reserve(texts);
    }

    void add(const CardRow& row) {
        size_t bytes = 0;
        for (const std::string& cell : row.cells)
            bytes += cell.size();
        if (blocks_.empty() || blocks_.back().size() + bytes > blocks_.back().capacity()) {
            blocks_.emplace_back();
            blocks_.back().reserve(std::max(blockBytes_, bytes));
        }
        if (widths_.size() < row.cells.size()) widths_.resize(row.cells.size());
        // The row's texts and lengths put in place at once, with no growing step by step.
        std::string& block = blocks_.back();
        size_t at = block.size();
        if (rows_ % SliceRows == 0)
            slices_.push_back({blocks_.size() - 1, at, lengths_.size(), longLengths_.size()});
        block.resize(at + bytes);
        const size_t length = lengths_.size();
        lengths_.resize(length + row.cells.size());
        for (size_t c = 0; c < row.cells.size(); ++c) {
            const std::string& cell = row.cells[c];
            std::memcpy(block.data() + at, cell.data(), cell.size());
            at += cell.size();
            lengths_[length + c] = static_cast<uint8_t>(std::min<size_t>(cell.size(), Long));
            if (cell.size() >= Long) longLengths_.push_back(cell.size());
            widths_[c] = std::max(widths_[c], cell.size());
        }
        ++rows_;
    }

    size_t rows() const { return rows_; }

    // The widest text of each column, at least its caption's.
    std::vector<size_t> widths(const CardTable& table) const {
        std::vector<size_t> widths(table.columns.size());
        for (size_t c = 0; c < widths.size(); ++c)
            widths[c] = std::max(table.columns[c].caption.size(), c < widths_.size() ? widths_[c] : 0);
        return widths;
    }

    // The rows are read back in slices of SliceRows, each on its own.
    static constexpr size_t SliceRows = 1024;
    size_t slices() const { return slices_.size(); }

    // The texts of each row of a slice in turn.
    template <class Row> void forEachRowOf(size_t slice, size_t columns, const Row& row) const {
        std::vector<std::string_view> cells(columns);
        std::vector<size_t> lengths(columns);
        auto [block, at, length, longLength] = slices_[slice];
        for (size_t r = slice * SliceRows; r < std::min(rows_, (slice + 1) * SliceRows); ++r) {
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
    }

private:
    static constexpr uint8_t Long = 255;
    size_t blockBytes_;
    std::vector<std::string> blocks_;
    std::vector<uint8_t> lengths_;
    std::vector<size_t> longLengths_;
    std::vector<size_t> widths_;
    size_t rows_ = 0;
    // Where the first row of each slice lies: its block, its place there, its
    // first length and long length.
    struct Place {
        size_t block, at, length, longLength;
    };
    std::vector<Place> slices_;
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

// A line of a table's texts, each padded to its column's width, numbers
// right-aligned, without the blanks that would end it: laid in blanks of the
// line's whole width, each text copied to its place.
template <class Text>
void appendPaddedLine(std::string& l, const CardTable& table, const std::vector<size_t>& widths,
                      const Text& text) {
    const size_t start = l.size();
    size_t width = widths.size() - 1;
    for (const size_t w : widths)
        width += w;
    l.resize(start + width, ' ');
    char* at = l.data() + start;
    for (size_t c = 0; c < table.columns.size(); ++c) {
        const std::string_view cell = text(c);
        std::memcpy(at + (table.columns[c].numeric ? widths[c] - cell.size() : 0), cell.data(), cell.size());
        at += widths[c] + 1;
    }
    const size_t end = l.find_last_not_of(' ');
    l.resize(end == std::string::npos || end < start ? start : end + 1);
    l += '\n';
}

// A part of a table's rows, held until the table's totals give the widths.
class HeldRows : public CardRowsOut {
public:
    // One block for a whole part's texts, and the lengths of at most rows rows
    // of columns texts: the part's memory is asked for at once, not grown step
    // by step, and a block's pages that no text reaches are never touched.
    HeldRows(size_t rows, size_t columns) : held(size_t(1) << 18, rows * columns) {}
    void add(const CardRow& row) override { held.add(row); }
    HeldTable held;
};

// Columns padded to their widest text, numbers right-aligned, as a person reads
// them: each table's texts are made once, held until its totals, then written.
// The texts are made part by part on the cores, and padded so too.
TeamCard printTable(const std::string& name, std::string_view text, std::ostream& out) {
    // The title line alone gives the caption and the title fields: the walk of
    // the whole file is the parts' reading.
    TeamFileLines fileLines(text);
    const TeamCard head = readTeamCardHead(name, fileLines[TitleLine]);
    out << teamCardCaption(head) << "\n";
    out << "Year " << head.Year << "  Lg " << head.Lg << "  Div " << head.Div << "  ID " << head.ID << "\n";
    LineOut lines(out);
    const unsigned threads = coreWorkThreads();
    // The same threads read the parts and pad the slices of every table.
    KeptThreads kept(threads > 1 ? threads : 0);
    std::vector<std::unique_ptr<HeldRows>> parts;
    // A slice's lines, once written, leave their memory to a later slice: the
    // few slices waiting at a time keep using the same pages, still in the caches.
    std::mutex spareMutex;
    std::vector<std::string> spare;
    auto spareText = [&] {
        const std::lock_guard lock(spareMutex);
        if (spare.empty()) return std::string();
        std::string text = std::move(spare.back());
        spare.pop_back();
        return text;
    };
    CardPartReading reading;
    reading.threads = threads;
    reading.kept = &kept;
    // A part has a row at most for each line it takes up.
    reading.out = [&](CardTableKind kind) {
        return std::make_unique<HeldRows>(reading.partLines, tableOf(head, kind).columns.size());
    };
    reading.take = [&](CardTableKind kind, std::unique_ptr<CardRowsOut> rows, bool totals) {
        parts.emplace_back(static_cast<HeldRows*>(rows.release()));
        if (!totals) return;
        const CardTable& table = tableOf(head, kind);
        std::vector<size_t> widths(table.columns.size());
        for (const std::unique_ptr<HeldRows>& part : parts) {
            const std::vector<size_t> w = part->held.widths(table);
            for (size_t c = 0; c < widths.size(); ++c)
                widths[c] = std::max(widths[c], w[c]);
        }
        lines.text() += '\n';
        lines.text() += table.title;
        lines.text() += '\n';
        appendPaddedLine(lines.text(), table, widths, [&](size_t c) { return table.columns[c].caption; });
        lines.flush();
        // Each slice of each part padded on a worker, in turn: the lines
        // waiting to be written are a few slices' worth.
        std::vector<std::pair<size_t, size_t>> slices;
        for (size_t p = 0; p < parts.size(); ++p)
            for (size_t slice = 0; slice < parts[p]->held.slices(); ++slice)
                slices.emplace_back(p, slice);
        const size_t lineBytes = widths.size() + std::accumulate(widths.begin(), widths.end(), size_t(0));
        runInOrderAhead<std::string>(
            slices.size(), threads, static_cast<size_t>(threads) + 2,
            [&](size_t i) {
                std::string padded = spareText();
                padded.reserve(HeldTable::SliceRows * lineBytes);
                parts[slices[i].first]->held.forEachRowOf(
                    slices[i].second, table.columns.size(), [&](const std::vector<std::string_view>& cells) {
                        appendPaddedLine(padded, table, widths, [&](size_t c) { return cells[c]; });
                    });
                return padded;
            },
            [&](size_t, std::string& padded) {
                out.write(padded.data(), static_cast<std::streamsize>(padded.size()));
                padded.clear();
                const std::lock_guard lock(spareMutex);
                spare.push_back(std::move(padded));
                return true;
            },
            &kept);
        parts.clear();
    };
    const TeamCard card = readTeamCardInParts(name, text, reading);
    lines.flush();
    if (card.stop) out << '\n' << stopText(card) << '\n';
    return card;
}

// A line of the delimited forms: the first field, then the count texts.
template <class Text>
void appendDelimitedLine(std::string& l, bool csv, std::string_view first, size_t count, const Text& text) {
    csv ? appendCsvField(l, first) : appendTsvField(l, first);
    for (size_t c = 0; c < count; ++c) {
        l += csv ? ',' : '\t';
        csv ? appendCsvField(l, text(c)) : appendTsvField(l, text(c));
    }
    l += csv ? "\r\n" : "\n";
}

// A part of a table's rows as the lines of a delimited form, made on a worker.
class DelimitedRows : public CardRowsOut {
public:
    DelimitedRows(const CardTable& table, bool csv) : table_(&table), csv_(csv) {
        // About a part's lines, so that they are seldom moved as they grow.
        text.reserve(size_t(1) << 18);
    }
    void add(const CardRow& row) override {
        // Nearly every line has no text to quote or escape: its texts are
        // copied in place, the separators between them.
        size_t bytes = table_->title.size() + row.cells.size() + (csv_ ? 2 : 1);
        bool plain = plainField(table_->title);
        for (const std::string& cell : row.cells) {
            bytes += cell.size();
            plain = plain && plainField(cell);
        }
        if (!plain) {
            appendDelimitedLine(text, csv_, table_->title, table_->columns.size(),
                                [&](size_t c) { return std::string_view(row.cells[c]); });
            return;
        }
        const size_t start = text.size();
        text.resize(start + bytes);
        char* at = text.data() + start;
        std::memcpy(at, table_->title.data(), table_->title.size());
        at += table_->title.size();
        for (const std::string& cell : row.cells) {
            *at++ = csv_ ? ',' : '\t';
            std::memcpy(at, cell.data(), cell.size());
            at += cell.size();
        }
        if (csv_) *at++ = '\r';
        *at = '\n';
    }
    // Made again for a part of the table given, in the memory it had.
    void reuse(const CardTable& table) {
        table_ = &table;
        text.clear();
    }
    std::string text;

private:
    // A text that goes in as it is: no byte the form quotes or escapes.
    bool plainField(std::string_view field) const {
        bool plain = true;
        for (const char c : field)
            plain = plain && (csv_ ? c != ',' && c != '"' && c != '\r' && c != '\n'
                                   : c != '\\' && c != '\t' && c != '\r' && c != '\n');
        return plain;
    }

    const CardTable* table_;
    bool csv_;
};

// Each table as its title, its header and its rows, the totals last, with the
// table's name in a first column so that a filter can pick one out.
TeamCard printDelimited(const std::string& name, std::string_view text, bool csv, std::ostream& out) {
    const TeamCard shape = readTeamCardHead(name, "");
    std::optional<CardTableKind> current;
    CardPartReading reading;
    reading.threads = coreWorkThreads();
    // The same threads read the parts of every table.
    KeptThreads kept(reading.threads > 1 ? reading.threads : 0);
    reading.kept = &kept;
    // A part's lines, once written, leave their memory to a later part: the
    // pages are not given back to the system and asked for again part by part.
    std::mutex spareMutex;
    std::vector<std::unique_ptr<DelimitedRows>> spare;
    reading.out = [&](CardTableKind kind) -> std::unique_ptr<CardRowsOut> {
        {
            const std::lock_guard lock(spareMutex);
            if (!spare.empty()) {
                std::unique_ptr<DelimitedRows> rows = std::move(spare.back());
                spare.pop_back();
                rows->reuse(tableOf(shape, kind));
                return rows;
            }
        }
        return std::make_unique<DelimitedRows>(tableOf(shape, kind), csv);
    };
    reading.take = [&](CardTableKind kind, std::unique_ptr<CardRowsOut> rows, bool) {
        const CardTable& table = tableOf(shape, kind);
        if (current != kind) {
            current = kind;
            std::string header;
            appendDelimitedLine(header, csv, "Table", table.columns.size(),
                                [&](size_t c) { return table.columns[c].caption; });
            out.write(header.data(), static_cast<std::streamsize>(header.size()));
        }
        const std::string& lines = static_cast<const DelimitedRows&>(*rows).text;
        out.write(lines.data(), static_cast<std::streamsize>(lines.size()));
        const std::lock_guard lock(spareMutex);
        spare.emplace_back(static_cast<DelimitedRows*>(rows.release()));
    };
    return readTeamCardInParts(name, text, reading);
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
