#include "teams/roster_reader.h"

#include <algorithm>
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

    // The non-blank characters of columns first-last.
    std::string field(std::string_view line, size_t first, size_t last) {
        need(gather(line, first, last, Blanks::Skip));
        return complete();
    }
    // Columns first-last as they stand.
    std::string columns(std::string_view line, size_t first, size_t last) {
        need(gather(line, first, last, Blanks::Keep));
        return complete();
    }
    // The same, false when the line ends before last. The line checks of a
    // damaged file fail here on every line, and a failure told by value costs
    // far less than one raised.
    bool columnsIfThere(std::string_view line, size_t first, size_t last, std::string& into) {
        if (!gather(line, first, last, Blanks::Keep)) return false;
        into = complete();
        return true;
    }
    // The non-blank characters of columns first-last, kept as the field being
    // read until number() has read them.
    const std::string& numberField(std::string_view line, size_t first, size_t last) {
        need(gather(line, first, last, Blanks::Skip));
        return text_;
    }
    // Columns first-last with each blank taken as "0", kept until wholeNumber();
    // false when the line ends before last.
    bool zeroFilledField(std::string_view line, size_t first, size_t last) {
        return gather(line, first, last, Blanks::AsZero);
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

    bool gather(std::string_view line, size_t first, size_t last, Blanks blanks) {
        text_.clear();
        for (size_t c = first; c <= last; ++c) {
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

constexpr size_t kShortestPlayerLine = 36;
constexpr size_t kFirstPitcherLine = 11;
constexpr size_t kLastLineupLine = 9;

// A text right-aligned to width; a longer one is written whole.
std::string alignRight(const std::string& text, size_t width) {
    return text.size() >= width ? text : std::string(width - text.size(), ' ') + text;
}

// WHIP and ISO take six places; a ratio text of an unexpected length is left out.
std::string ratioInSix(const std::string& text) {
    return text.size() >= 4 && text.size() <= 6 ? alignRight(text, 6) : std::string();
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

std::string pitcherBoxEntry(LineScan& scan, std::string_view line, size_t k) {
    struct Shown {
        size_t first, last, width;
        char after;
    };
    // W-L, then the ERA with its point put back, then the strike-outs.
    static constexpr Shown kShown[] = {
        {63, 64, 2, '-'}, {66, 67, 2, ' '}, {55, 56, 2, '.'}, {57, 58, 2, ' '}, {52, 54, 3, ' '}};

    std::string entry = alignRight(std::to_string(k), 2) + ' ';
    entry += scan.columns(line, 10, 27) + ' ';
    for (const Shown& f : kShown)
        entry += alignRight(scan.field(line, f.first, f.last), f.width) + f.after;
    const std::string ipText = scan.numberField(line, 28, 30);
    const double ip = scan.number(std::nullopt);
    entry += alignRight(ipText, 3) + ' ';
    entry += alignRight(scan.field(line, 77, 78), 2) + ' ';
    scan.numberField(line, 32, 34);
    const double h = scan.number(0.0);
    scan.numberField(line, 48, 50);
    const double bb = scan.number(0.0);
    entry += ratioInSix(ip > 0 ? FormatRatio((h + bb) / ip * 1000) : ".000");
    return entry;
}

std::string batterListEntry(LineScan& scan, std::string_view line, size_t l, const RosterReported& reported) {
    std::string entry = scan.columns(line, 10, 26);
    const std::string name = entry;
    entry += ' ';

    // Hits, then at-bats: a value that does not read is reported, counts as 0,
    // and the entry goes on.
    struct Counted {
        size_t first, last;
        const char* what;
    };
    static constexpr Counted kCounted[] = {{32, 34, "total hits"}, {28, 30, "total at bats"}};
    double counted[2] = {0, 0};
    for (size_t i = 0; i < 2; ++i) {
        const std::string text = scan.numberField(line, kCounted[i].first, kCounted[i].last);
        entry += alignRight(text, 3) + ' ';
        if (const std::optional<double> value = readDecimal(text)) {
            counted[i] = *value;
        } else {
            reported(RosterFinding{l, RosterFinding::Kind::Conversion, {}, kCounted[i].what, 0, text, name});
        }
        scan.done();
    }
    const double h = counted[0];
    const double ab = counted[1];
    const std::string average = battingAverage(h, ab);

    scan.numberField(line, 36, 38);
    const double doubles = scan.number(0.0);
    scan.numberField(line, 40, 42);
    const double triples = scan.number(0.0);
    scan.numberField(line, 44, 46);
    const double homeRuns = scan.number(0.0);
    const double tb = h + doubles + 2 * triples + 3 * homeRuns;
    const std::string iso = ab > 0 ? FormatRatio((tb - h) / ab * 1000) : ".000";

    entry += alignRight(average, 4) + ' ';
    entry += alignRight(scan.field(line, 56, 58), 3) + ' ';
    entry += alignRight(scan.field(line, 45, 46), 2) + ' ';
    entry += ratioInSix(iso);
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
template <class Lines>
bool readPitcherLine(Lines& lines, size_t l, LineScan& scan, std::vector<std::string>& pitchers,
                     bool& benchNext) {
    const std::string_view line = lines[l];
    if (line.size() >= kShortestPlayerLine) {
        if (!scan.zeroFilledField(line, 77, 78)) return false;
        const std::optional<long> gs = scan.wholeNumber();
        if (!gs) return false;
        try {
            if (*gs > 0) pitchers.push_back(pitcherBoxEntry(scan, line, l - 10));
        } catch (const LineFailure&) {
            return false;
        }
    }
    std::string next;
    if (!scan.columnsIfThere(lines[l + 1], 1, 6, next)) return false;
    benchNext = isRosterBenchLine(next);
    return true;
}

enum class PitcherStep { Next, LastPitcher, EndLine };

// Line l of the pitcher part: the lines of a file are taken as the reading
// walks them, forward with one look ahead.
template <class Lines>
PitcherStep readPitcherStep(Lines& lines, size_t l, std::string_view path, std::vector<std::string>& pitchers,
                            const RosterReported& reported) {
    if (endsRosterReading(lines[l])) return PitcherStep::EndLine;
    LineScan scan;
    bool benchNext = false;
    if (!readPitcherLine(lines, l, scan, pitchers, benchNext)) {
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
    for (size_t l = kFirstPitcherLine; lines.has(l); ++l) {
        const PitcherStep step = readPitcherStep(lines, l, path, pitchers, reported);
        if (step == PitcherStep::EndLine) return false;
        if (step == PitcherStep::LastPitcher) break;
    }
    return true;
}

template <class Lines>
void readLineup(Lines& lines, std::string_view path, std::vector<std::string>& batters,
                const RosterReported& reported) {
    for (size_t l = 1; l <= kLastLineupLine; ++l) {
        const std::string_view line = lines[l];
        if (endsRosterReading(line)) break;
        LineScan scan;
        try {
            if (line.size() >= kShortestPlayerLine) {
                batters.push_back(batterListEntry(scan, line, l, reported));
                if (scan.columns(lines[l + 1], 1, 4) == "*Pit") break;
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
    if (readPitchers(lines, path, roster.pitchers, keep)) readLineup(lines, path, roster.batters, keep);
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

bool isRosterBenchLine(std::string_view line) {
    return line.substr(0, 6) == "*Bench" || line.substr(0, 6) == "* Benc";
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
    if (kind == Kind::Conversion)
        return "the roster reader cannot convert the " + std::string(what) + " \"" + std::string(text) + "\"";
    return "the roster reader cannot decode this " + std::string(what) + " line at position " +
           std::to_string(position) + " \"" + std::string(text) + "\"";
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
        const PitcherStep step = readPitcherStep(lines_, next_, {}, entries, reported);
        entries.clear();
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
    readLineup(lines, {}, batters, reported);
}

} // namespace velmora
