#include "teams/team_card.h"

#include "teams/number_text.h"
#include "teams/team_file.h"
#include "teams/team_line_walk.h"
#include "teams/team_summary.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>

namespace velmora {

namespace {

using Values = std::array<std::optional<double>, PlayerFields.size()>;

// The fields of PlayerFields a kind of line reads.
constexpr bool readsField(const PlayerField& field, bool pitcher) {
    return pitcher ? field.pitcher != nullptr : field.batter != nullptr;
}
constexpr size_t fieldsRead(bool pitcher) {
    size_t count = 0;
    for (const PlayerField& field : PlayerFields)
        count += readsField(field, pitcher);
    return count;
}
// The place in PlayerFields of a field by its name on a kind of line.
constexpr size_t fieldIndex(std::string_view name, bool pitcher) {
    for (size_t i = 0; i < PlayerFields.size(); ++i)
        if ((pitcher ? PlayerFields[i].pitcherName : PlayerFields[i].batterName) == name) return i;
    throw "no such field";
}
constexpr size_t AB = fieldIndex("AB", false), H = fieldIndex("H", false), B2 = fieldIndex("2B", false),
                 B3 = fieldIndex("3B", false), HR = fieldIndex("HR", false), BB = fieldIndex("BB", false),
                 SB = fieldIndex("SB", false), CS = fieldIndex("CS", false);
constexpr size_t IP = fieldIndex("IP", true), PH = fieldIndex("H", true), PBB = fieldIndex("BB", true),
                 PSO = fieldIndex("SO", true);
// The pitchers table shows a line's fields in the order of their columns: the
// stored ERA stands before the first number field after it.
constexpr bool eraBefore(const PlayerField& field) { return field.columns.first > EraWhole.first; }

constexpr std::array<std::string_view, 7> BatterFigures{"BA", "OBP", "HRP", "TB", "SLG", "ISO", "SBP"};
constexpr std::array<std::string_view, 4> PitcherFigures{"BA", "WHIP", "K/9", "BB/9"};

// The line number, the fields of the line, the figures, and a note.
constexpr auto BatterColumns = [] {
    std::array<CardColumn, 3 + fieldsRead(false) + BatterFigures.size() + 1> columns{};
    size_t n = 0;
    columns[n++] = {"Line", true};
    columns[n++] = {"Pos", false};
    columns[n++] = {"Name", false};
    for (const PlayerField& field : PlayerFields)
        if (readsField(field, false)) columns[n++] = {field.batterName, true};
    for (std::string_view figure : BatterFigures)
        columns[n++] = {figure, true};
    columns[n++] = {"Note", false};
    return columns;
}();
constexpr auto PitcherColumns = [] {
    std::array<CardColumn, 2 + fieldsRead(true) + 2 + PitcherFigures.size() + 1> columns{};
    size_t n = 0;
    columns[n++] = {"Line", true};
    columns[n++] = {"Name", false};
    bool era = false;
    for (const PlayerField& field : PlayerFields) {
        if (!readsField(field, true)) continue;
        if (!era && eraBefore(field)) columns[n++] = {"ERA", true}, era = true;
        columns[n++] = {field.pitcherName, true};
    }
    columns[n++] = {"GS", true};
    for (std::string_view figure : PitcherFigures)
        columns[n++] = {figure, true};
    columns[n++] = {"Note", false};
    return columns;
}();

// A field as the team figures read it: blanks as "0", then a decimal number;
// none when the line ends before it or it is not a number.
std::optional<double> readNumber(std::string_view line, Columns columns) {
    const std::string_view field = columnField(line, columns);
    if (field.empty()) return std::nullopt;
    // Digits and blanks, as nearly every field holds, read as the decimal
    // reader would read them with the blanks as zeros.
    if (field.size() <= 15) {
        unsigned long long whole = 0;
        bool plain = true;
        for (char c : field) {
            // A byte below '0' wraps round to a number far above 9.
            const unsigned long long digit =
                c == ' ' ? 0 : static_cast<unsigned long long>(static_cast<unsigned char>(c)) - '0';
            plain = plain && digit <= 9;
            whole = whole * 10 + digit;
        }
        if (plain) return static_cast<double>(whole);
    }
    std::string text(field);
    for (char& c : text)
        if (c == ' ') c = '0';
    return readDecimal(text);
}

// The number fields a kind of line reads; the others stay empty.
Values readValues(std::string_view line, bool pitcher) {
    Values values;
    for (size_t i = 0; i < PlayerFields.size(); ++i)
        if (readsField(PlayerFields[i], pitcher)) values[i] = readNumber(line, PlayerFields[i].columns);
    return values;
}

std::string_view trimmedRightView(std::string_view text) {
    const size_t end = text.find_last_not_of(' ');
    return end == std::string_view::npos ? std::string_view() : text.substr(0, end + 1);
}

std::string trimmedRight(std::string_view text) { return std::string(trimmedRightView(text)); }

void appendWithoutBlanks(std::string& out, std::string_view text) {
    for (char c : text)
        if (c != ' ') out += c;
}

// A ratio scaled by 1000 in the team figures' text forms; empty for a math error.
std::string scaled(double a, double d, std::string_view fallback, bool ratioForm) {
    if (!(d > 0)) return std::string(fallback);
    const double q = a / d * 1000;
    const double truncated = std::trunc(q);
    if (!(truncated >= std::numeric_limits<int32_t>::min() &&
          truncated <= std::numeric_limits<int32_t>::max()))
        return {};
    return ratioForm ? FormatRatio(q) : FormatThousandths(static_cast<int32_t>(truncated));
}

double valueOf(const Values& v, size_t i) { return v[i].value_or(0); }

// A row's cells filled in turn, each text put in the memory its cell already
// holds: the card makes some 30 texts a row, millions in a big file.
class CellWriter {
public:
    explicit CellWriter(std::vector<std::string>& cells) : cells_(cells) {}
    std::string& next() { return cells_[n_++]; }
    void put(std::string_view text) { next().assign(text); }
    void number(const std::optional<double>& value) {
        if (value)
            assignNumberText(next(), *value);
        else
            next().clear();
    }
    // The text of a figure when every field it needs was read, else empty.
    void figure(const Values& v, std::initializer_list<size_t> needs, std::string_view text) {
        const bool read =
            std::all_of(needs.begin(), needs.end(), [&v](size_t i) { return v[i].has_value(); });
        put(read ? text : std::string_view());
    }

private:
    std::vector<std::string>& cells_;
    size_t n_ = 0;
};

void batterCells(const Values& v, CellWriter& cells) {
    TeamSummary s;
    for (size_t i = 0; i < PlayerFields.size(); ++i)
        if (readsField(PlayerFields[i], false)) s.Batting.*PlayerFields[i].batter = valueOf(v, i);
    ComputeTeamStatistics(s);
    for (size_t i = 0; i < PlayerFields.size(); ++i)
        if (readsField(PlayerFields[i], false)) cells.number(v[i]);
    const double h = s.Batting.H, ab = s.Batting.AB, bb = s.Batting.BB;
    cells.figure(v, {AB, H}, s.BA);
    cells.figure(v, {AB, H, BB}, scaled(h + bb, ab + bb, ".000", false));
    cells.figure(v, {AB, HR}, s.HRP);
    if (v[H] && v[B2] && v[B3] && v[HR])
        assignNumberText(cells.next(), s.TB);
    else
        cells.next().clear();
    cells.figure(v, {AB, H, B2, B3, HR}, s.SLG);
    cells.figure(v, {AB, H, B2, B3, HR}, s.ISO);
    cells.figure(v, {SB, CS}, s.SBP);
}

// The stored ERA, two digits, a point and two digits, as the pitcher lists show
// it; empty when the line holds none.
void eraText(std::string& to, std::string_view line) {
    to.clear();
    if (line.size() < EraWhole.first) return;
    appendWithoutBlanks(to, columnField(line, EraWhole));
    to += '.';
    appendWithoutBlanks(to, columnField(line, EraHundredths));
}

// The line's ERA when there is one, else none (the totals show no ERA).
void pitcherCells(const Values& v, std::optional<std::string_view> line, const std::optional<double>& gs,
                  CellWriter& cells) {
    TeamSummary s;
    for (size_t i = 0; i < PlayerFields.size(); ++i)
        if (readsField(PlayerFields[i], true)) s.Pitching.*PlayerFields[i].pitcher = valueOf(v, i);
    ComputeTeamStatistics(s);
    bool eraShown = false;
    for (size_t i = 0; i < PlayerFields.size(); ++i) {
        if (!readsField(PlayerFields[i], true)) continue;
        if (!eraShown && eraBefore(PlayerFields[i])) {
            if (line)
                eraText(cells.next(), *line);
            else
                cells.next().clear();
            eraShown = true;
        }
        cells.number(v[i]);
    }
    cells.number(gs);
    const double ip = s.Pitching.IP;
    cells.figure(v, {IP, PH}, s.PitchingBA);
    cells.figure(v, {IP, PH, PBB}, s.WHIP);
    cells.figure(v, {IP, PSO}, scaled(s.Pitching.SO * 9, ip, ".000", true));
    cells.figure(v, {IP, PBB}, scaled(s.Pitching.BB * 9, ip, ".000", true));
}

// Games started, each blank read as "0", as the pitcher lists read it.
std::optional<double> gamesStarted(std::string_view line) { return readNumber(line, GamesStarted); }

std::string shortLineNote(std::string_view line) { return shortPlayerLineText(line.size()); }

class CardBuilder {
public:
    // Rows of only one table are made, when only is given; each goes to sink.
    CardBuilder(std::optional<CardTableKind> only, const CardRowSink& sink) : only_(only), sink_(sink) {}

    void addBatter(CardTableKind kind, size_t t, std::string_view line, bool counted, std::string_view note) {
        if (!wants(kind)) return;
        const Values v = readValues(line, false);
        CellWriter cells = rowCells(t, BatterColumns.size());
        lineNumber(cells.next(), t);
        cells.put(columnField(line, BatterPosition));
        cells.put(trimmedRightView(columnField(line, BatterName)));
        batterCells(v, cells);
        cells.put(note);
        sink_(kind, std::move(row_));
        if (counted) add(kind == CardTableKind::Lineup ? lineup_ : bench_, v);
    }

    void addPitcher(size_t t, std::string_view line, bool counted, std::string_view note) {
        if (!wants(CardTableKind::Pitchers)) return;
        const Values v = readValues(line, true);
        const std::optional<double> gs = gamesStarted(line);
        CellWriter cells = rowCells(t, PitcherColumns.size());
        lineNumber(cells.next(), t);
        cells.put(trimmedRightView(columnField(line, PitcherName)));
        pitcherCells(v, line, gs, cells);
        cells.put(note);
        sink_(CardTableKind::Pitchers, std::move(row_));
        if (counted) {
            add(pitching_, v);
            if (gs) games_ += *gs;
        }
    }

    // The totals of each table made, after its rows.
    void finish() {
        // Line and position stay empty; the name column says what the row is.
        auto totals = [this](size_t columns, size_t leading) {
            CellWriter cells = rowCells(std::nullopt, columns);
            for (size_t c = 0; c + 1 < leading; ++c)
                cells.next().clear();
            cells.put("Totals");
            return cells;
        };
        if (wants(CardTableKind::Lineup)) {
            CellWriter cells = totals(BatterColumns.size(), 3);
            batterCells(lineup_, cells);
            cells.next().clear();
            sink_(CardTableKind::Lineup, std::move(row_));
        }
        if (wants(CardTableKind::Pitchers)) {
            CellWriter cells = totals(PitcherColumns.size(), 2);
            pitcherCells(pitching_, std::nullopt, games_, cells);
            cells.next().clear();
            sink_(CardTableKind::Pitchers, std::move(row_));
        }
        if (wants(CardTableKind::Bench)) {
            CellWriter cells = totals(BatterColumns.size(), 3);
            batterCells(bench_, cells);
            cells.next().clear();
            sink_(CardTableKind::Bench, std::move(row_));
        }
    }

private:
    bool wants(CardTableKind kind) const { return !only_ || *only_ == kind; }

    // The row handed out last, to be filled again: a sink that keeps its rows
    // has moved its cells away, one that only writes them leaves their memory.
    CellWriter rowCells(std::optional<size_t> line, size_t columns) {
        row_.line = line;
        row_.cells.resize(columns);
        return CellWriter(row_.cells);
    }
    static void lineNumber(std::string& to, size_t t) {
        char text[24];
        to.assign(text, std::to_chars(text, text + sizeof text, shownLineNumber(t)).ptr);
    }

    // Summed in the file's order, as the team's own sums are.
    static void add(Values& sums, const Values& v) {
        for (size_t i = 0; i < v.size(); ++i)
            sums[i] = sums[i].value_or(0) + v[i].value_or(0);
    }

    std::optional<CardTableKind> only_;
    const CardRowSink& sink_;
    static constexpr Values Zeros = [] {
        Values zeros;
        zeros.fill(0.0);
        return zeros;
    }();
    Values lineup_ = Zeros;
    Values pitching_ = Zeros;
    Values bench_ = Zeros;
    double games_ = 0;
    CardRow row_;
};

// A line the team's sums pass over that still reads as a player, not a marker,
// a note or the end.
bool looksLikePlayer(std::string_view line) { return !line.empty() && line[0] != '*' && !isEndLine(line); }

// The card's part of the walk: each line the team's sums take is a row of its
// table, in their totals; a line they pass over that still holds a player is a
// row with a note, left out of them. The tables end where the sums' reading
// fails.
class CardVisitor : public TeamLineVisitor {
public:
    // With endsAfterLineup, the walk ends at the first line past the lineup
    // that the sums take: no later line is a row of the lineup's table.
    CardVisitor(TeamCard& card, std::optional<CardTableKind> only, const CardRowSink& sink, bool endsAfterLineup)
        : card_(card), builder_(only, sink), endsAfterLineup_(endsAfterLineup) {}

    void title(std::string_view line) {
        TeamSummary title;
        readTitleFields(line, title);
        card_.Year = title.Year;
        card_.Lg = title.Lg;
        card_.Div = title.Div;
        card_.ID = title.ID;
    }
    bool batter(size_t t, std::string_view line, TeamSection section) {
        if (endsAfterLineup_ && t > LastLineupLine) return false;
        if (!sums_.addBatter(t, line)) return false;
        builder_.addBatter(table(section), t, line, true, "");
        return true;
    }
    bool pitcher(size_t t, std::string_view line) {
        if (endsAfterLineup_ && t > LastLineupLine) return false;
        if (!sums_.addPitcher(t, line)) return false;
        builder_.addPitcher(t, line, true, "");
        return true;
    }
    void cutShort(size_t t, std::string_view) { sums_.cutShort(t); }
    void passedOver(size_t t, std::string_view line, TeamSection section, PassedOver why) {
        if (why == PassedOver::PitcherInLineup)
            builder_.addBatter(table(section), t, line, false, "position 1: not in the team's sums");
        else if (why != PassedOver::Short || !looksLikePlayer(line))
            return;
        else if (section == TeamSection::Pitchers)
            builder_.addPitcher(t, line, false, shortLineNote(line));
        else if (section != TeamSection::None)
            builder_.addBatter(table(section), t, line, false, shortLineNote(line));
    }

    const std::optional<DecodeFailure>& failure() const { return sums_.failure(); }
    bool failedOnPitcherLine() const { return sums_.failedOnPitcherLine(); }
    void finish() { builder_.finish(); }

private:
    static CardTableKind table(TeamSection section) {
        return section == TeamSection::Bench ? CardTableKind::Bench : CardTableKind::Lineup;
    }

    TeamCard& card_;
    CardBuilder builder_;
    bool endsAfterLineup_;
    TeamLineSums sums_;
};

} // namespace

std::span<const CardColumn> batterCardColumns() { return BatterColumns; }
std::span<const CardColumn> pitcherCardColumns() { return PitcherColumns; }

namespace {

TeamCard emptyCard(std::string fileName) {
    TeamCard card;
    card.FileName = std::move(fileName);
    card.tables = {CardTable{CardTableKind::Lineup, "Lineup", BatterColumns, {}, {}},
                   CardTable{CardTableKind::Pitchers, "Pitchers", PitcherColumns, {}, {}},
                   CardTable{CardTableKind::Bench, "Bench", BatterColumns, {}, {}}};
    return card;
}

// One walk of the lines, making the rows of only one table or of all; a walk
// for the lineup alone, unless it must find the stop, ends after the lineup.
void walkCard(TeamCard& card, std::string_view text, std::optional<CardTableKind> only,
              const CardRowSink& sink, bool findsStop = true) {
    TeamFileLines lines(text);
    CardVisitor visitor(card, only, sink, !findsStop && only == CardTableKind::Lineup);
    walkTeamLines(lines, visitor);
    if (const std::optional<DecodeFailure>& failure = visitor.failure())
        card.stop = CardStop{failure->line, decodeFailureCheckText(*failure, lines[failure->line],
                                                                   visitor.failedOnPitcherLine())};
    visitor.finish();
}

} // namespace

TeamCard readTeamCard(std::string fileName, std::string_view text) {
    TeamCard card = emptyCard(std::move(fileName));
    card.problems = checkTeamFile(text);
    const CardRowSink keep = [&card](CardTableKind kind, CardRow&& row) {
        CardTable& table = card.tables[static_cast<size_t>(kind)];
        if (row.line)
            table.rows.push_back(std::move(row));
        else
            table.totals = std::move(row);
    };
    walkCard(card, text, std::nullopt, keep);
    return card;
}

TeamCard readTeamCardHead(std::string fileName, std::string_view text) {
    TeamCard card = emptyCard(std::move(fileName));
    // The lineup's few rows are made and dropped: the walk is what tells the stop.
    walkCard(card, text, CardTableKind::Lineup, [](CardTableKind, CardRow&&) {});
    return card;
}

TeamCard readTeamCardRows(std::string fileName, std::string_view text, const CardRowSink& row) {
    TeamCard card = emptyCard(std::move(fileName));
    // The later walks read the file to its end, and find the stop.
    for (const CardTableKind kind : {CardTableKind::Lineup, CardTableKind::Pitchers, CardTableKind::Bench})
        walkCard(card, text, kind, row, kind != CardTableKind::Lineup);
    return card;
}

std::string teamCardCaption(const TeamCard& card) {
    const std::string id = trimmedRight(card.ID);
    // Each season of a team has its own file: the file tells the windows apart.
    return "Team " + (id.empty() ? card.FileName : id) + " (" + card.FileName + ")";
}

} // namespace velmora
