#include "teams/team_card.h"

#include "teams/number_text.h"
#include "teams/ordered_work.h"
#include "teams/team_file.h"
#include "teams/team_line_walk.h"
#include "teams/team_summary.h"

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <mutex>
#include <thread>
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
    // Three columns of digits and blanks, as nearly every field holds.
    if (field.size() == 3) {
        const auto digit = [](char c) {
            return c == ' ' ? 0u : static_cast<unsigned char>(c) - unsigned('0');
        };
        const unsigned a = digit(field[0]), b = digit(field[1]), c = digit(field[2]);
        if (a <= 9 && b <= 9 && c <= 9) return static_cast<double>(a * 100 + b * 10 + c);
    }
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

// The fields summed of a counted row: those of PlayerFields, then games started.
constexpr size_t SummedFields = PlayerFields.size() + 1;

// The sums of one part's counted rows, to be added to those of the parts before
// it as the file's order adds them in doubles. While every value is a whole
// number below 2^32 and a sum stays below 2^53, adding them as integers gives
// exactly the double sum in any order; a part with any other value keeps every
// row's values, to be added one by one.
struct PartSums {
    static constexpr uint64_t Whole = uint64_t(1) << 32;
    static constexpr uint64_t Exact = uint64_t(1) << 53;

    bool keeps = false;
    bool whole = true;
    std::array<uint64_t, SummedFields> wholes{};
    // SummedFields values a counted row, when kept.
    std::vector<double> kept;

    void add(const Values& v, double gs) {
        for (size_t i = 0; i < SummedFields; ++i) {
            const double x = i < PlayerFields.size() ? v[i].value_or(0) : gs;
            if (keeps) kept.push_back(x);
            if (!whole) continue;
            if (x >= 0 && x < static_cast<double>(Whole) && x == std::trunc(x) && wholes[i] < Exact)
                wholes[i] += static_cast<uint64_t>(x);
            else
                whole = false;
        }
    }
};

class CardBuilder {
public:
    // Rows of only one table are made, when only is given; each goes to sink.
    // With part, the counted rows' values go to it instead of the totals.
    CardBuilder(std::optional<CardTableKind> only, const CardRowSink& sink, PartSums* part = nullptr)
        : only_(only), sink_(sink), part_(part) {}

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
        if (!counted) return;
        if (part_)
            part_->add(v, 0);
        else
            add(kind == CardTableKind::Lineup ? lineup_ : bench_, v);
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
        if (!counted) return;
        if (part_) {
            part_->add(v, gs.value_or(0));
            return;
        }
        add(pitching_, v);
        if (gs) games_ += *gs;
    }

    // The totals of each table made, after its rows.
    void finish() {
        for (const CardTableKind kind :
             {CardTableKind::Lineup, CardTableKind::Pitchers, CardTableKind::Bench})
            if (wants(kind))
                finishTable(kind,
                            kind == CardTableKind::Lineup     ? lineup_
                            : kind == CardTableKind::Pitchers ? pitching_
                                                              : bench_,
                            games_);
    }

    // A table's totals from its sums (and, for the pitchers, the games started).
    void finishTable(CardTableKind kind, const Values& sums, double games) {
        // Line and position stay empty; the name column says what the row is.
        auto totals = [this](size_t columns, size_t leading) {
            CellWriter cells = rowCells(std::nullopt, columns);
            for (size_t c = 0; c + 1 < leading; ++c)
                cells.next().clear();
            cells.put("Totals");
            return cells;
        };
        if (kind == CardTableKind::Pitchers) {
            CellWriter cells = totals(PitcherColumns.size(), 2);
            pitcherCells(sums, std::nullopt, games, cells);
            cells.next().clear();
        } else {
            CellWriter cells = totals(BatterColumns.size(), 3);
            batterCells(sums, cells);
            cells.next().clear();
        }
        sink_(kind, std::move(row_));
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
    PartSums* part_;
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
    // With part, the walk takes up a part of the lines after sums of its own.
    // Without checks, the lines are known to read: their fields are not summed.
    CardVisitor(TeamCard& card, std::optional<CardTableKind> only, const CardRowSink& sink,
                bool endsAfterLineup, PartSums* part = nullptr, TeamLineSums sums = {}, bool checks = true)
        : card_(card), builder_(only, sink, part), endsAfterLineup_(endsAfterLineup), checks_(checks),
          sums_(sums) {}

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
        if (checks_ && !sums_.addBatter(t, line)) return false;
        builder_.addBatter(table(section), t, line, true, "");
        return true;
    }
    bool pitcher(size_t t, std::string_view line) {
        if (endsAfterLineup_ && t > LastLineupLine) return false;
        if (checks_ && !sums_.addPitcher(t, line)) return false;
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
    bool checks_;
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

// A part of the lines past the lineup, and what its walk needs to know of the
// lines before it.
struct CardPart {
    TeamWalkPlace from;
    // The first line the part after it takes up.
    size_t end = SIZE_MAX;
    size_t offset = 0;
    // The kind of the last line summed before the part, if any.
    std::optional<bool> lastPitcher;
    // Whether a line of the part is in the bench's section.
    bool bench = false;
};

// The parts as a walk of the lines finds them, on a thread of its own beside
// the reading of the first ones (or at once, on the calling thread): a part is
// known once the next one begins or the walk ends. The walk reads no field, so
// it may run past a failure the sums would meet; no part after that is read.
class PartFinder {
public:
    PartFinder(std::string_view text, size_t partLines, bool beside)
        : text_(text), partLines_(std::max<size_t>(partLines, 1)) {
        if (beside)
            walker_ = std::jthread([this] { walk(); });
        else
            walk();
    }
    ~PartFinder() { stop(); }
    PartFinder(const PartFinder&) = delete;
    PartFinder& operator=(const PartFinder&) = delete;

    // Part i, once it is known; none when the file has fewer.
    std::optional<CardPart> part(size_t i) {
        std::unique_lock lock(mutex_);
        found_.wait(lock, [&] { return parts_.size() > i || done_; });
        if (error_) std::rethrow_exception(error_);
        return i < parts_.size() ? std::optional<CardPart>(parts_[i]) : std::nullopt;
    }
    // The walk ends soon, at its next line summed: no later part is needed.
    void stop() {
        stopped_ = true;
        if (walker_.joinable()) walker_.join();
    }
    // Every part found, once the walk has ended.
    const std::vector<CardPart>& parts() {
        if (walker_.joinable()) walker_.join();
        if (error_) std::rethrow_exception(error_);
        return parts_;
    }

private:
    // A part begins only at a line the walk takes up, never at one taken with
    // the marker before it.
    class Visitor : public TeamLineVisitor {
    public:
        Visitor(PartFinder& finder, TeamFileLines& lines) : finder_(finder), lines_(lines) {}
        void at(const TeamWalkPlace& place) {
            if (place.line <= LastLineupLine) return;
            if (current_ && place.line < current_->from.line + finder_.partLines_) {
                current_->bench = current_->bench || place.section == TeamSection::Bench;
                return;
            }
            finish(place.line);
            current_ = CardPart{place, SIZE_MAX, lines_.offset(place.line),
                                summed_ ? std::optional<bool>(lastPitcher_) : std::nullopt,
                                place.section == TeamSection::Bench};
        }
        bool batter(size_t t, std::string_view, TeamSection section) {
            if (t > LastLineupLine && section == TeamSection::Bench) current_->bench = true;
            summed_ = true;
            lastPitcher_ = false;
            return !finder_.stopped_;
        }
        bool pitcher(size_t, std::string_view) {
            summed_ = true;
            lastPitcher_ = true;
            return !finder_.stopped_;
        }
        // The part read last ends where the next begins.
        void finish(size_t end) {
            if (!current_) return;
            current_->end = end;
            {
                std::lock_guard lock(finder_.mutex_);
                finder_.parts_.push_back(*current_);
            }
            finder_.found_.notify_all();
            current_.reset();
        }

    private:
        PartFinder& finder_;
        TeamFileLines& lines_;
        std::optional<CardPart> current_;
        bool summed_ = false;
        bool lastPitcher_ = false;
    };

    void walk() {
        try {
            TeamFileLines lines(text_);
            Visitor visitor(*this, lines);
            walkTeamLines(lines, visitor);
            visitor.finish(SIZE_MAX);
        } catch (...) {
            std::lock_guard lock(mutex_);
            error_ = std::current_exception();
        }
        {
            std::lock_guard lock(mutex_);
            done_ = true;
        }
        found_.notify_all();
    }

    std::string_view text_;
    size_t partLines_;
    std::atomic<bool> stopped_{false};
    std::mutex mutex_;
    std::condition_variable found_;
    std::vector<CardPart> parts_;
    bool done_ = false;
    std::exception_ptr error_;
    std::jthread walker_;
};

// What a worker made of one part for one table.
struct PartRows {
    std::unique_ptr<CardRowsOut> out;
    PartSums sums;
    std::optional<CardStop> stop;
};

PartRows readPart(std::string_view text, const CardPart& part, CardTableKind kind,
                  const CardPartReading& reading, bool checks, bool keeps) {
    PartRows rows{reading.out(kind), {}, {}};
    rows.sums.keeps = keeps;
    TeamFileLines lines(text, part.offset, part.from.line);
    TeamCard unused;
    const CardRowSink sink = [&rows](CardTableKind, CardRow&& row) { rows.out->add(row); };
    CardVisitor visitor(unused, kind, sink, false, &rows.sums, TeamLineSums(part.lastPitcher), checks);
    walkTeamLinesFrom(lines, visitor, part.from, part.end);
    if (const std::optional<DecodeFailure>& failure = visitor.failure())
        rows.stop = CardStop{failure->line, decodeFailureCheckText(*failure, lines[failure->line],
                                                                   visitor.failedOnPitcherLine())};
    // A value that is not a small whole number: the part is made again, its
    // values kept for the sums in the file's order.
    if (!rows.sums.whole && !keeps) return readPart(text, part, kind, reading, checks, true);
    return rows;
}

// A table's sums over the parts taken so far, as whole numbers while they stay
// exact, in doubles in the order of the lines after that.
class TableSums {
public:
    // Adds a part's sums; kept gives them again with every row's values, for a
    // part whose whole sums cannot be added exactly.
    template <class Kept> void add(const PartSums& part, const Kept& kept) {
        if (whole_ && part.whole) {
            bool fits = true;
            for (size_t i = 0; i < SummedFields; ++i)
                fits = fits && part.wholes[i] <= PartSums::Exact &&
                       wholes_[i] + part.wholes[i] <= PartSums::Exact;
            if (fits) {
                for (size_t i = 0; i < SummedFields; ++i)
                    wholes_[i] += part.wholes[i];
                return;
            }
        }
        if (whole_) {
            // Exact in a double: no whole sum is past 2^53.
            for (size_t i = 0; i < SummedFields; ++i)
                values_[i] = static_cast<double>(wholes_[i]);
            whole_ = false;
        }
        if (part.keeps) {
            addKept(part.kept);
        } else {
            addKept(kept().kept);
        }
    }
    Values values() const {
        Values v;
        for (size_t i = 0; i < PlayerFields.size(); ++i)
            v[i] = value(i);
        return v;
    }
    double games() const { return value(PlayerFields.size()); }

private:
    double value(size_t i) const { return whole_ ? static_cast<double>(wholes_[i]) : values_[i]; }
    void addKept(const std::vector<double>& kept) {
        for (size_t r = 0; r + SummedFields <= kept.size(); r += SummedFields)
            for (size_t i = 0; i < SummedFields; ++i)
                values_[i] += kept[r + i];
    }

    bool whole_ = true;
    std::array<uint64_t, SummedFields> wholes_{};
    std::array<double, SummedFields> values_{};
};

// One table's rows past the lineup, part by part, then its totals; the parts
// end at the stop, which the card is given, or at the first none. Part i of
// count is partAt(i), its lines checked when checks(i). The number taken.
template <class PartAt, class Checks>
size_t readTableInParts(TeamCard& card, std::string_view text, size_t count, const PartAt& partAt,
                        const Checks& checks, CardTableKind kind, const CardPartReading& reading) {
    TableSums sums;
    size_t taken = 0;
    // A part for each worker and two more ahead of the calling thread: a big
    // file's output is never held all at once.
    const size_t ahead = static_cast<size_t>(reading.threads) + 2;
    using Made = std::optional<PartRows>;
    runInOrderAhead<Made>(
        count, reading.threads, ahead,
        [&](size_t i) -> Made {
            const std::optional<CardPart> part = partAt(i);
            if (!part) return std::nullopt;
            return readPart(text, *part, kind, reading, checks(i), false);
        },
        [&](size_t i, Made& made) {
            if (!made) return false;
            sums.add(made->sums,
                     [&] { return readPart(text, *partAt(i), kind, reading, checks(i), true).sums; });
            reading.take(kind, std::move(made->out), false);
            ++taken;
            if (!made->stop) return true;
            card.stop = std::move(made->stop);
            return false;
        },
        reading.kept);
    std::unique_ptr<CardRowsOut> totals = reading.out(kind);
    const CardRowSink sink = [&totals](CardTableKind, CardRow&& row) { totals->add(row); };
    CardBuilder(kind, sink).finishTable(kind, sums.values(), sums.games());
    reading.take(kind, std::move(totals), true);
    return taken;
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

TeamCard readTeamCardInParts(std::string fileName, std::string_view text, const CardPartReading& reading) {
    TeamCard card = emptyCard(std::move(fileName));
    // The parts are found while the lineup and the first parts are read.
    PartFinder finder(text, reading.partLines, reading.threads > 1);
    // The lineup's few lines on the calling thread, as readTeamCardRows reads them.
    std::unique_ptr<CardRowsOut> lineup = reading.out(CardTableKind::Lineup);
    std::unique_ptr<CardRowsOut> totals = reading.out(CardTableKind::Lineup);
    walkCard(
        card, text, CardTableKind::Lineup,
        [&](CardTableKind, CardRow&& row) { (row.line ? lineup : totals)->add(row); }, false);
    reading.take(CardTableKind::Lineup, std::move(lineup), false);
    reading.take(CardTableKind::Lineup, std::move(totals), true);
    // A stop in the lineup ends the other tables before their first line. A
    // file has no more parts than it has bytes by the part.
    const size_t most = card.stop ? 0 : text.size() / std::max<size_t>(reading.partLines, 1) + 2;
    const size_t reached = readTableInParts(
        card, text, most, [&](size_t i) { return finder.part(i); }, [](size_t) { return true; },
        CardTableKind::Pitchers, reading);
    // The bench's rows end at the same stop: no part past it is read, and only
    // the part that holds it needs its lines checked. A part with no line in
    // the bench's section has no row of it.
    finder.stop();
    const std::vector<CardPart>& parts = finder.parts();
    std::vector<size_t> read;
    for (size_t i = 0; i < reached; ++i)
        if (parts[i].bench) read.push_back(i);
    const size_t checkedFrom = card.stop ? reached - 1 : reached;
    readTableInParts(
        card, text, read.size(), [&](size_t i) { return std::optional<CardPart>(parts[read[i]]); },
        [&](size_t i) { return read[i] >= checkedFrom; }, CardTableKind::Bench, reading);
    return card;
}

std::string teamCardCaption(const TeamCard& card) {
    const std::string id = trimmedRight(card.ID);
    // Each season of a team has its own file: the file tells the windows apart.
    return "Team " + (id.empty() ? card.FileName : id) + " (" + card.FileName + ")";
}

} // namespace velmora
