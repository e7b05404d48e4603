#include "teams/roster_reader.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <optional>
#include <string_view>

#include "teams/number_text.h"
#include "teams/team_file.h"

namespace velmora {
namespace {

// Raised inside the reading of one line; the LineScan says where it stood.
struct LineFailure {};

// Takes the columns of a line one character at a time and remembers, for the
// report of a line that fails, the column last examined and the text of the
// field being put together.
class LineScan {
public:
    size_t column() const { return column_; }
    const std::string& text() const { return text_; }

    // The non-blank characters of the columns.
    std::string field(std::string_view line, Columns at) {
        need(gather(line, at, Blanks::Skip));
        return complete();
    }
    // The columns as they stand.
    std::string columns(std::string_view line, Columns at) {
        need(gather(line, at, Blanks::Keep));
        return complete();
    }
    // The same, false when the line ends before last. The line checks of a
    // damaged file fail here on every line, and a failure told by value costs
    // far less than one raised.
    bool columnsIfThere(std::string_view line, Columns at, std::string& into) {
        if (!gather(line, at, Blanks::Keep)) return false;
        into = complete();
        return true;
    }
    // The non-blank characters of the columns, kept as the field being
    // read until number() has read them.
    const std::string& numberField(std::string_view line, Columns at) {
        need(gather(line, at, Blanks::Skip));
        return text_;
    }
    // The columns with each blank taken as "0", kept until wholeNumber();
    // false when the line ends before last.
    bool zeroFilledField(std::string_view line, Columns at) { return gather(line, at, Blanks::AsZero); }

    // The columns stepped over as columns() or field() would take them, for a
    // reading that wants only its failures: the same column, the same failure.
    void pass(std::string_view line, Columns at) {
        need(gather(line, at, Blanks::Skip));
        text_.clear();
    }

    // The field gathered last is done with, whether it read or not.
    void done() { text_.clear(); }

    // The field gathered last, read as a decimal number; an empty field reads as
    // whenEmpty if given. Anything else that does not read fails the line.
    double number(std::optional<double> whenEmpty) {
        const std::optional<double> value = text_.empty() && whenEmpty ? whenEmpty : readDecimal(text_);
        need(value.has_value());
        text_.clear();
        return *value;
    }
    // The field gathered last, read as a whole number with an optional sign;
    // nullopt, with the field kept for the report, when it does not read.
    std::optional<long> wholeNumber() {
        std::string_view digits = text_;
        const bool negative = !digits.empty() && digits.front() == '-';
        if (!digits.empty() && (digits.front() == '-' || digits.front() == '+')) digits.remove_prefix(1);
        if (digits.empty() || digits.size() > 9) return std::nullopt;
        long value = 0;
        for (const char c : digits) {
            if (c < '0' || c > '9') return std::nullopt;
            value = value * 10 + (c - '0');
        }
        text_.clear();
        return negative ? -value : value;
    }

private:
    enum class Blanks { Skip, Keep, AsZero };

    static void need(bool read) {
        if (!read) throw LineFailure{};
    }

    bool gather(std::string_view line, Columns at, Blanks blanks) {
        text_.clear();
        for (size_t c = at.first; c <= at.last; ++c) {
            column_ = c;
            if (c > line.size()) return false;
            const char ch = line[c - 1];
            if (ch != ' ' || blanks == Blanks::Keep)
                text_ += ch;
            else if (blanks == Blanks::AsZero)
                text_ += '0';
        }
        return true;
    }
    std::string complete() {
        std::string done = std::move(text_);
        text_.clear();
        return done;
    }

    size_t column_ = 0;
    std::string text_;
};

// One figure of a roster entry: the columns of the line it shows (none for one
// worked out), the characters it takes, the one after it, and its head, which
// the dialog writes over the entries.
struct EntryFigure {
    std::string_view head;
    Columns columns;
    size_t width;
    char after;
};

// A PitcherBoxEntry's figures in their order: the pitcher's number, the name,
// W-L, the ERA with its point put back, the strike-outs before the innings, the
// games started and WHIP.
namespace pitcher_entry {
constexpr EntryFigure Number{"", {}, 2, ' '};
constexpr EntryFigure Name{"", PitcherName, PitcherName.width(), ' '};
constexpr EntryFigure Wins{"", ShownWins, 2, '-'};
constexpr EntryFigure Losses{"W-L", ShownLosses, 2, ' '};
constexpr EntryFigure EraWholePart{"", EraWhole, 2, '.'};
constexpr EntryFigure EraHundredthsPart{"ERA", EraHundredths, 2, ' '};
constexpr EntryFigure StrikeOuts{"SO", pitcherField("SO"), 3, ' '};
constexpr EntryFigure Innings{"IP", pitcherField("IP"), 3, ' '};
constexpr EntryFigure Starts{"GS", GamesStarted, 2, ' '};
constexpr EntryFigure Whip{"WHIP", {}, 6, '\0'};
constexpr std::array Figures{Number,     Name,    Wins,   Losses, EraWholePart, EraHundredthsPart,
                             StrikeOuts, Innings, Starts, Whip};
} // namespace pitcher_entry

// A BatterListEntry's figures: the name, H, AB, BA, RBI, HR and ISO.
namespace batter_entry {
constexpr EntryFigure Name{"", BatterName, BatterName.width(), ' '};
constexpr EntryFigure Hits{"H", batterField("H"), 3, ' '};
constexpr EntryFigure AtBats{"AB", batterField("AB"), 3, ' '};
constexpr EntryFigure Average{"BA", {}, 4, ' '};
constexpr EntryFigure RunsBattedIn{"RBI", batterField("RBI"), 3, ' '};
constexpr EntryFigure HomeRuns{"HR", ShownHomeRuns, 2, ' '};
constexpr EntryFigure Iso{"ISO", {}, 6, '\0'};
constexpr std::array Figures{Name, Hits, AtBats, Average, RunsBattedIn, HomeRuns, Iso};
} // namespace batter_entry

// The heads after prefix, each ending at the last character of its figure.
template <size_t N> std::string entryHeads(std::string heads, const std::array<EntryFigure, N>& figures) {
    long end = 0;
    for (const EntryFigure& figure : figures) {
        end += static_cast<long>(figure.width);
        if (!figure.head.empty()) {
            const long start = end - static_cast<long>(figure.head.size());
            heads.append(static_cast<size_t>(std::max(1L, start - static_cast<long>(heads.size()))), ' ');
            heads += figure.head;
        }
        if (figure.after) ++end;
    }
    return heads;
}

// A text right-aligned to width; a longer one is written whole.
std::string alignRight(const std::string& text, size_t width) {
    return text.size() >= width ? text : std::string(width - text.size(), ' ') + text;
}

// Each figure, right-aligned in its width, and the character after it.
void append(std::string& entry, const EntryFigure& figure, const std::string& text) {
    entry += alignRight(text, figure.width);
    if (figure.after) entry += figure.after;
}

// A ratio (WHIP, ISO) in its six places; a text of an unexpected length is left out.
void appendRatio(std::string& entry, const EntryFigure& figure, const std::string& text) {
    if (text.size() >= 4 && text.size() <= figure.width) append(entry, figure, text);
}

// Hits over at-bats, rounded up to thousandths.
std::string battingAverage(double h, double ab) {
    if (ab == 0) return "";
    const double r = h / ab;
    if (r == 0) return ".000";
    if (r == 1) return "1.000";
    // Three-column fields keep the value far inside this range; the bound only
    // keeps the conversion defined.
    const double up = std::clamp(std::ceil(r * 1000), -9.0e15, 9.0e15);
    char digits[32];
    std::snprintf(digits, sizeof digits, "%.3lld", static_cast<long long>(up));
    return std::string(".") + digits;
}

// A figure's columns taken into the entry, or only stepped over where no
// entry is made.
template <bool Made>
void appendColumns(std::string& entry, LineScan& scan, std::string_view line, const EntryFigure& figure,
                   bool blanks) {
    if constexpr (Made)
        append(entry, figure, blanks ? scan.columns(line, figure.columns) : scan.field(line, figure.columns));
    else
        scan.pass(line, figure.columns);
}

// The entry is built in the order of its figures, which is also the order a
// failure's position follows. Made false reads the line to the same failures
// and makes no text: the check wants nothing else of it.
template <bool Made> std::string pitcherBoxEntry(LineScan& scan, std::string_view line, size_t k) {
    using namespace pitcher_entry;
    std::string entry;
    if constexpr (Made) append(entry, Number, std::to_string(k));
    appendColumns<Made>(entry, scan, line, Name, true);
    for (const EntryFigure& figure : {Wins, Losses, EraWholePart, EraHundredthsPart, StrikeOuts})
        appendColumns<Made>(entry, scan, line, figure, false);
    std::string ipText;
    if constexpr (Made)
        ipText = scan.numberField(line, Innings.columns);
    else
        scan.numberField(line, Innings.columns);
    const double ip = scan.number(std::nullopt);
    if constexpr (Made) append(entry, Innings, ipText);
    appendColumns<Made>(entry, scan, line, Starts, false);
    scan.numberField(line, pitcherField("H"));
    const double h = scan.number(0.0);
    scan.numberField(line, pitcherField("BB"));
    const double bb = scan.number(0.0);
    if constexpr (Made) appendRatio(entry, Whip, ip > 0 ? FormatRatio((h + bb) / ip * 1000) : ".000");
    return entry;
}

template <bool Made>
std::string batterListEntry(LineScan& scan, std::string_view line, size_t l, const RosterReported& reported) {
    using namespace batter_entry;
    std::string entry;
    std::string kept;
    std::string_view name;
    if constexpr (Made) {
        kept = scan.columns(line, Name.columns);
        name = kept;
        append(entry, Name, kept);
    } else {
        // The columns as columns() takes them, once the line is known to hold them.
        scan.pass(line, Name.columns);
        name = line.substr(Name.columns.first - 1, Name.columns.width());
    }

    // Hits, then at-bats: a value that does not read is reported, counts as 0,
    // and the entry goes on.
    struct Counted {
        const EntryFigure& figure;
        const char* what;
    };
    const Counted counts[] = {{Hits, "total hits"}, {AtBats, "total at bats"}};
    double counted[2] = {0, 0};
    for (size_t i = 0; i < 2; ++i) {
        const std::string& text = scan.numberField(line, counts[i].figure.columns);
        if constexpr (Made) append(entry, counts[i].figure, text);
        if (const std::optional<double> value = readDecimal(text)) {
            counted[i] = *value;
        } else {
            reported(RosterFinding{l, RosterFinding::Kind::Conversion, {}, counts[i].what, 0, text, name});
        }
        scan.done();
    }
    const double h = counted[0];
    const double ab = counted[1];
    std::string average;
    if constexpr (Made) average = battingAverage(h, ab);

    scan.numberField(line, batterField("2B"));
    const double doubles = scan.number(0.0);
    scan.numberField(line, batterField("3B"));
    const double triples = scan.number(0.0);
    scan.numberField(line, batterField("HR"));
    const double homeRuns = scan.number(0.0);
    const double tb = h + doubles + 2 * triples + 3 * homeRuns;
    std::string iso;
    if constexpr (Made) {
        iso = ab > 0 ? FormatRatio((tb - h) / ab * 1000) : ".000";
        append(entry, Average, average);
    }
    appendColumns<Made>(entry, scan, line, RunsBattedIn, false);
    appendColumns<Made>(entry, scan, line, HomeRuns, false);
    if constexpr (Made) appendRatio(entry, Iso, iso);
    return entry;
}

RosterFinding decodingFinding(std::string_view path, size_t l, const LineScan& scan, const char* section) {
    return {l,
            RosterFinding::Kind::Decoding,
            path,
            section,
            static_cast<long long>(scan.column()) - 1,
            scan.text(),
            {}};
}

// One pitcher line and the look-ahead after it; false when the line fails.
// Made false keeps no entry, as the check's readings want.
template <bool Made, class Lines>
bool readPitcherLine(Lines& lines, size_t l, LineScan& scan, std::vector<std::string>& pitchers,
                     bool& benchNext) {
    const std::string_view line = lines[l];
    if (line.size() >= RosterPlayerLineMinLength) {
        if (!scan.zeroFilledField(line, GamesStarted)) return false;
        const std::optional<long> gs = scan.wholeNumber();
        if (!gs) return false;
        try {
            if (*gs > 0) {
                if constexpr (Made)
                    pitchers.push_back(pitcherBoxEntry<true>(scan, line, l - PitcherMarkerLine));
                else
                    pitcherBoxEntry<false>(scan, line, l - PitcherMarkerLine);
            }
        } catch (const LineFailure&) {
            return false;
        }
    }
    std::string next;
    if (!scan.columnsIfThere(lines[l + 1], RosterBenchMarkerColumns, next)) return false;
    benchNext = isRosterBenchLine(next);
    return true;
}

enum class PitcherStep { Next, LastPitcher, EndLine };

// Line l of the pitcher part: the lines of a file are taken as the reading
// walks them, forward with one look ahead.
template <bool Made, class Lines>
PitcherStep readPitcherStep(Lines& lines, size_t l, std::string_view path, std::vector<std::string>& pitchers,
                            const RosterReported& reported) {
    if (endsRosterReading(lines[l])) return PitcherStep::EndLine;
    LineScan scan;
    bool benchNext = false;
    if (!readPitcherLine<Made>(lines, l, scan, pitchers, benchNext)) {
        reported(decodingFinding(path, l, scan, "Pitcher"));
        return PitcherStep::Next;
    }
    return benchNext ? PitcherStep::LastPitcher : PitcherStep::Next;
}

// Without a bench marker or an end line the file's last line ends this part,
// and the lineup is still read; false when an end line ends the reading.
template <class Lines>
bool readPitchers(Lines& lines, std::string_view path, std::vector<std::string>& pitchers,
                  const RosterReported& reported) {
    for (size_t l = FirstPitcherLine; lines.has(l); ++l) {
        const PitcherStep step = readPitcherStep<true>(lines, l, path, pitchers, reported);
        if (step == PitcherStep::EndLine) return false;
        if (step == PitcherStep::LastPitcher) break;
    }
    return true;
}

template <bool Made, class Lines>
void readLineup(Lines& lines, std::string_view path, std::vector<std::string>& batters,
                const RosterReported& reported) {
    for (size_t l = FirstLineupLine; l <= LastLineupLine; ++l) {
        const std::string_view line = lines[l];
        if (endsRosterReading(line)) break;
        LineScan scan;
        try {
            if (line.size() >= RosterPlayerLineMinLength) {
                if constexpr (Made)
                    batters.push_back(batterListEntry<true>(scan, line, l, reported));
                else
                    batterListEntry<false>(scan, line, l, reported);
                if (scan.columns(lines[l + 1], RosterPitcherMarkerColumns) == RosterPitcherMarker) break;
            }
        } catch (const LineFailure&) {
            reported(decodingFinding(path, l, scan, "Batter"));
        }
    }
}

template <class Lines> Roster readWholeRoster(Lines& lines, std::string_view path) {
    Roster roster;
    const RosterReported keep = [&roster](const RosterFinding& found) {
        if (roster.reports.size() < RosterReportsShown) roster.reports.push_back(found.report());
        ++roster.reportCount;
    };
    if (readPitchers(lines, path, roster.pitchers, keep)) readLineup<true>(lines, path, roster.batters, keep);
    return roster;
}

// TextLines as the reading walks lines.
struct SplitLines {
    const TextLines& lines;
    bool has(size_t index) const { return index < lines.size(); }
    std::string_view operator[](size_t index) const { return lines[index]; }
};

} // namespace

bool endsRosterReading(std::string_view line) { return isEndLine(line); }

std::string pitcherBoxHeads() { return entryHeads("", pitcher_entry::Figures); }

std::string battersListHeads(bool home) {
    return entryHeads(std::string(home ? " Home    - " : " Visitor - ") + "Name", batter_entry::Figures);
}

size_t pitcherBoxEntryLength() {
    size_t length = 0;
    for (const EntryFigure& figure : pitcher_entry::Figures)
        length += figure.width + (figure.after ? 1 : 0);
    return length;
}

bool isRosterBenchLine(std::string_view line) {
    const std::string_view begins = columnField(line, RosterBenchMarkerColumns);
    return std::find(RosterBenchMarkers.begin(), RosterBenchMarkers.end(), begins) !=
           RosterBenchMarkers.end();
}

RosterReport RosterFinding::report() const {
    if (kind == Kind::Conversion)
        return {line,
                "Conversion Error\n\nCould not convert:  " + std::string(what) +
                    "\nline #:  " + std::to_string(line) + "\nplayer:  " + std::string(name) +
                    "\n\nerror data:  " + std::string(text),
                summary()};
    return {
        line,
        "Error decoding team:\nFile name:  " + std::string(path) + "\nin line " + std::to_string(line) +
            ", position " + std::to_string(position) + " --" + std::string(text) + "--" +
            "\n\nThe line may be out of ZMP .dat alignment.  Please check \nthe spacing of the statistics in "
            "the " +
            std::string(what) + " section.",
        summary()};
}

std::string RosterFinding::summary() const {
    if (kind == Kind::Conversion) return rosterConversionText(what, name, text);
    return rosterDecodingText(what, position, text);
}

Roster readRoster(std::string_view text, const std::string& path) {
    TeamFileLines lines(text);
    return readWholeRoster(lines, path);
}

Roster readRoster(const TextLines& lines, const std::string& path) {
    SplitLines split{lines};
    return readWholeRoster(split, path);
}

RosterPitcherReading::RosterPitcherReading(std::string_view text) : lines_(text) {}

void RosterPitcherReading::readThrough(size_t last, const RosterReported& reported) {
    std::vector<std::string> entries;
    for (; !over_ && next_ <= last; ++next_) {
        if (!lines_.has(next_)) {
            over_ = true;
            break;
        }
        const PitcherStep step = readPitcherStep<false>(lines_, next_, {}, entries, reported);
        endLine_ = step == PitcherStep::EndLine;
        over_ = step != PitcherStep::Next;
    }
}

bool rosterReadsLineup(std::string_view text) {
    // Only a "###" line stops the reading before the lineup; a text without one
    // needs no reading to tell.
    if (text.find("###") == std::string_view::npos) return true;
    RosterPitcherReading pitchers(text);
    pitchers.readThrough(SIZE_MAX, [](const RosterFinding&) {});
    return !pitchers.endedAtEndLine();
}

void readRosterLineup(std::string_view text, const RosterReported& reported) {
    TeamFileLines lines(text);
    std::vector<std::string> batters;
    readLineup<false>(lines, {}, batters, reported);
}

} // namespace velmora
