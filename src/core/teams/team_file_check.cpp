#include "teams/team_file_check.h"

#include "teams/roster_reader.h"
#include "platform/text_file.h"
#include "teams/team_file.h"
#include "teams/team_line_walk.h"
#include "teams/team_summary.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>

namespace velmora {

namespace {

using Found = std::function<void(TeamFileProblem&&)>;

// Whether the column before each number field is one of the separators, for
// batters' lines and pitchers'.
template <size_t N>
constexpr std::array<bool, PlayerFields.size()> separatedFields(const std::array<size_t, N>& separators) {
    std::array<bool, PlayerFields.size()> separated{};
    for (size_t i = 0; i < PlayerFields.size(); ++i)
        separated[i] = std::find(separators.begin(), separators.end(), PlayerFields[i].columns.first - 1) !=
                       separators.end();
    return separated;
}
constexpr std::array<bool, PlayerFields.size()> BatterSeparated = separatedFields(BatterSeparators);
constexpr std::array<bool, PlayerFields.size()> PitcherSeparated = separatedFields(PitcherSeparators);

// The number fields of one summed line that do not fit their columns. Every
// summed line of every file comes here: each field is read in one pass.
void checkFit(std::string_view line, size_t t, bool pitcher, const Found& found) {
    for (size_t i = 0; i < PlayerFields.size(); ++i) {
        const PlayerField& field = PlayerFields[i];
        const std::string_view name = pitcher ? field.pitcherName : field.batterName;
        if (name.empty()) continue;
        const std::string_view raw = columnField(line, field.columns);
        // Letters and the like are the scan's decoding failures, reported as such.
        bool number = !raw.empty(), begun = false, blankAfter = false;
        for (const char c : raw) {
            if (c == ' ') {
                blankAfter = blankAfter || begun;
            } else if ((c >= '0' && c <= '9') || c == '-' || c == '+') {
                begun = true;
            } else {
                number = false;
                break;
            }
        }
        if (!number) continue;
        if (blankAfter) {
            std::string read(raw);
            std::replace(read.begin(), read.end(), ' ', '0');
            found({t, notRightAlignedText(name, field.columns, raw, read)});
        }
        const size_t before = field.columns.first - 1;
        const bool separator = pitcher ? PitcherSeparated[i] : BatterSeparated[i];
        if (separator && line.size() >= before && line[before - 1] >= '0' && line[before - 1] <= '9')
            found({t, runsIntoText(name, field.columns, before)});
    }
}

// The checks of each line apart from the scan's walk, told in line order
// around it: a line's title and decoding problems come before the walk's, its
// pitcher-line and roster problems after them; the missing marker lines come
// after the last line.
// The roster reader's reading of the pitcher part, read once: whether it ends
// at a "###" line (which decides whether the lineup is read) and, unless there
// are too many to keep, each failure with the line through which the reading
// had gone when it was found.
struct PitcherFindings {
    struct Finding {
        size_t through;
        size_t line;
        std::string summary;
    };
    std::vector<Finding> findings;
    bool kept = true;
    bool endedAtEndLine = false;
};

PitcherFindings readPitcherFindings(std::string_view text) {
    constexpr size_t Kept = 256;
    PitcherFindings read;
    RosterPitcherReading reading(text);
    for (size_t l = FirstPitcherLine; !reading.over(); ++l)
        reading.readThrough(l, [&](const RosterFinding& finding) {
            if (read.findings.size() == Kept) {
                read.kept = false;
                read.findings.clear();
            }
            if (read.kept) read.findings.push_back({l, finding.line, finding.summary()});
        });
    read.endedAtEndLine = reading.endedAtEndLine();
    return read;
}

class LineChecks {
public:
    LineChecks(std::string_view text, std::vector<RosterReport> lineupReports, PitcherFindings pitcherFindings,
               const Found& found)
        : lines_(text), pitchers_(text), pitcherFindings_(std::move(pitcherFindings)),
          lineup_(std::move(lineupReports)), found_(found) {}

    // The scan's decoding failed at a line of the walk: it is told when the line
    // opens, or now, after what opening it told, when it is open already.
    void failedAt(const DecodeFailure& failure, bool pitcherLine) {
        failureLine_ = failure.line;
        failureText_ = decodeFailureCheckText(failure, lines_[failure.line], pitcherLine);
        if (opened_ > failure.line) found_({failure.line, failureText_});
    }

    // Before the walk's problems of line t: every earlier line whole, then the
    // first problems of line t.
    void reach(size_t t) {
        for (; closed_ < t; ++closed_) {
            openThrough(closed_);
            close(closed_);
        }
        openThrough(t);
    }

    // The rest of every line, then the marker lines the file lacks.
    void finish() {
        for (; lines_.has(closed_); ++closed_) {
            openThrough(closed_);
            close(closed_);
        }
        // A decoding failure can stand just past the last line, read after a marker.
        const size_t count = closed_;
        openThrough(count);
        if (!firstBench_ || (firstEnd_ && *firstBench_ > *firstEnd_))
            found_({count, std::string(NoBenchLineText)});
        if (!firstEnd_) found_({count, std::string(NoEndLineText)});
        if (failureLine_) openThrough(*failureLine_);
    }

private:
    void openThrough(size_t t) {
        for (; opened_ <= t; ++opened_) {
            if (opened_ == TitleLine && lines_[TitleLine].size() < TitleLineMinLength)
                found_({TitleLine, shortTitleLineText(lines_[TitleLine].size())});
            if (failureLine_ == opened_)
                found_({opened_, failureText_});
        }
    }

    void close(size_t t) {
        if (t == TitleLine) return;
        const std::string_view line = lines_[t];
        if (!firstBench_ && isRosterBenchLine(line)) firstBench_ = t;
        if (!firstEnd_ && endsRosterReading(line)) firstEnd_ = t;
        checkPitcherLine(t, line);
        // What the Options dialog would report of the line, unless its problem
        // is told already.
        const auto tell = [&](size_t at, const auto& summary) {
            if (failureLine_ != at && shortPitcherLine_ != at) found_({at, summary()});
        };
        for (; nextLineup_ < lineup_.size() && lineup_[nextLineup_].line <= t; ++nextLineup_)
            tell(lineup_[nextLineup_].line, [this] { return lineup_[nextLineup_].summary; });
        if (!pitcherFindings_.kept) {
            pitchers_.readThrough(t, [&tell](const RosterFinding& finding) {
                tell(finding.line, [&] { return finding.summary(); });
            });
            return;
        }
        const std::vector<PitcherFindings::Finding>& findings = pitcherFindings_.findings;
        for (; nextPitcher_ < findings.size() && findings[nextPitcher_].through <= t; ++nextPitcher_)
            tell(findings[nextPitcher_].line, [&] { return findings[nextPitcher_].summary; });
    }

    // The pitcher part as the roster reader takes it.
    void checkPitcherLine(size_t t, std::string_view line) {
        if (t < FirstPitcherLine || pitchersEnded_) return;
        if (endsRosterReading(line)) {
            pitchersEnded_ = true;
            return;
        }
        if (line.size() < RosterPitcherLineMinLength) {
            found_({t, shortPitcherLineText(line.size())});
            shortPitcherLine_ = t;
        }
        // Past the last line there is an empty one, no marker.
        if (isRosterBenchLine(lines_[t + 1])) pitchersEnded_ = true;
    }

    TeamFileLines lines_;
    // Read again only when its findings were too many to keep.
    RosterPitcherReading pitchers_;
    PitcherFindings pitcherFindings_;
    size_t nextPitcher_ = 0;
    std::vector<RosterReport> lineup_;
    size_t nextLineup_ = 0;
    std::optional<size_t> failureLine_;
    std::string failureText_;
    const Found& found_;
    size_t opened_ = 0;
    size_t closed_ = 0;
    bool pitchersEnded_ = false;
    std::optional<size_t> shortPitcherLine_;
    std::optional<size_t> firstBench_;
    std::optional<size_t> firstEnd_;
};

// The walk's part of the check: the scan's sums, for its decoding failure; the
// numbers of each summed line that do not fit; and the markers the scan passes
// over for being short. Each line's other problems are told around these.
class CheckingVisitor : public TeamLineVisitor {
public:
    CheckingVisitor(LineChecks& checks, const Found& found) : checks_(checks), found_(found) {}

    void before(size_t t) { checks_.reach(t); }
    void passedOver(size_t t, std::string_view line, TeamSection section, PassedOver why) {
        if (why == PassedOver::Short && section != TeamSection::Lineup && line.size() >= ScanMarkerLength &&
            (isPitcherMarker(line) || isBenchMarker(line)))
            found_({t, shortMarkerLineText(line.size())});
    }
    bool batter(size_t t, std::string_view line, TeamSection) {
        summed(t, sums_.failure() || sums_.addBatter(t, line));
        checkFit(line, t, false, found_);
        return true;
    }
    bool pitcher(size_t t, std::string_view line) {
        summed(t, sums_.failure() || sums_.addPitcher(t, line));
        checkFit(line, t, true, found_);
        return true;
    }
    void cutShort(size_t t, std::string_view) {
        const bool failedBefore = sums_.failure().has_value();
        sums_.cutShort(t);
        summed(t, failedBefore);
    }

private:
    // The checks reach line t once the scan's sums have taken it up.
    void summed(size_t t, bool read) {
        if (!read) checks_.failedAt(*sums_.failure(), sums_.failedOnPitcherLine());
        checks_.reach(t);
    }

    LineChecks& checks_;
    const Found& found_;
    TeamLineSums sums_;
};

} // namespace

void checkTeamFile(std::string_view text, const Found& found) {
    TeamFileLines lines(text);
    if (!lines.has(TitleLine) || !isTeamDataFile(lines[TitleLine])) {
        found({TitleLine, std::string(NotTeamDataFileText)});
        return;
    }

    // The roster reader reads its lineup (lines 1 to 9) after its pitchers, and
    // only when they let it: that answer takes a reading of the pitcher part
    // before the lines are walked. The lineup's few reports wait for their lines.
    PitcherFindings pitchers = readPitcherFindings(text);
    std::vector<RosterReport> lineup;
    if (!pitchers.endedAtEndLine)
        readRosterLineup(text,
                         [&lineup](const RosterFinding& finding) { lineup.push_back(finding.report()); });
    LineChecks checks(text, std::move(lineup), std::move(pitchers), found);
    CheckingVisitor visitor(checks, found);
    walkTeamLines(lines, visitor);
    checks.finish();
}

std::vector<TeamFileProblem> checkTeamFile(std::string_view text) {
    std::vector<TeamFileProblem> problems;
    checkTeamFile(text, [&problems](TeamFileProblem&& problem) { problems.push_back(std::move(problem)); });
    return problems;
}

} // namespace velmora
