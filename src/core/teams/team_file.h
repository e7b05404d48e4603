#pragma once

#include "teams/decode_failure.h"
#include "teams/team_file_layout.h"
#include "teams/team_summary.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string_view>

namespace velmora {

// A team data file's line 0 has at least 2 characters and begins with "*".
bool isTeamDataFile(std::string_view firstLine);

// The field code a failure reports before any field of the file was read.
inline constexpr int NoFieldCode = static_cast<int>(PlayerFields.front().columns.first);

// A file's text as lines, split as TextLines splits them but only as they are
// asked for, best in increasing order: a file of many millions of lines costs no memory.
class TeamFileLines {
public:
    explicit TeamFileLines(std::string_view text);
    // The lines from the one that begins at byte start, numbered from index:
    // a part of a file read on its own.
    TeamFileLines(std::string_view text, size_t start, size_t index);

    // Counting walks the whole text once more; only the progress report needs it.
    size_t size();
    bool has(size_t index) { return reach(index); }
    // An empty text at or beyond the last line.
    std::string_view operator[](size_t index);
    // Where line index begins in the text; the line must be there.
    size_t offset(size_t index) {
        reach(index);
        return start_;
    }

private:
    // Walks to line index, from the start when it lies behind; false when there is none.
    bool reach(size_t index);
    size_t lineEnd(size_t start) const;

    std::string_view text_;
    size_t firstStart_ = 0;
    size_t firstIndex_ = 0;
    size_t count_ = 0;
    bool counted_ = false;
    size_t index_ = 0;
    size_t start_ = 0;
    size_t end_ = 0;
};

// Told before each line the scan takes up: its number and the file's line count.
using LineProgress = std::function<void(size_t line, size_t lineCount)>;

// The four title fields of a title line of 30 or more characters; a shorter
// line leaves them as they are.
void readTitleFields(std::string_view title, TeamSummary& summary);

// The team's sums as the scan adds them, line by line: each summed line's fields
// in their order, until one does not read; that failure ends the adding.
class TeamLineSums {
public:
    TeamLineSums() = default;
    // Sums taken up part way through a file, after a summed line of the kind
    // given (none: no line was summed before): a failure of no field reports
    // the code of that line's last field.
    explicit TeamLineSums(std::optional<bool> lastPitcher);

    // A batter's or a pitcher's fields; false, with the failure kept, when one
    // does not read. Nothing is added once a line failed.
    bool addBatter(size_t t, std::string_view line);
    bool addPitcher(size_t t, std::string_view line);
    // The reading ended at line t, too short for a marker test: a failure of no
    // field, which reports the code of the last field read.
    void cutShort(size_t t) {
        if (!failure_) failure_ = DecodeFailure{t, code_};
    }
    const std::optional<DecodeFailure>& failure() const { return failure_; }
    // Whether the failure came on a pitcher's line, whose fields have names of their own.
    bool failedOnPitcherLine() const { return failedOnPitcher_; }
    // Adds what was summed to the summary's sums.
    void addInto(TeamSummary& summary) const;

    // One field's sum. Whole fields add up as integers, which gives exactly what
    // adding them as doubles gives; at its first value of another form a field
    // goes on in doubles, in the file's order, so that every sum is the double sum.
    struct FieldSum {
        std::uint64_t whole = 0;
        double value = 0;
        bool inDoubles = false;

        void addWhole(unsigned v) {
            if (inDoubles)
                value += v;
            else
                whole += v;
        }
        void addValue(double v) {
            if (!inDoubles) {
                value = static_cast<double>(whole);
                inDoubles = true;
            }
            value += v;
        }
        double total() const { return inDoubles ? value : static_cast<double>(whole); }
    };
    using FieldSums = std::array<FieldSum, PlayerFields.size()>;

private:
    template <bool Pitcher> bool add(size_t t, std::string_view line);

    FieldSums batting_{};
    FieldSums pitching_{};
    int code_ = NoFieldCode;
    std::optional<DecodeFailure> failure_;
    bool failedOnPitcher_ = false;
};

// Reads the title fields and adds the player lines of a team data file into the
// summary's sums (which start at zero). On a failure the sums added so far stay.
std::optional<DecodeFailure> SumTeamFile(std::span<const std::string_view> lines, TeamSummary& summary,
                                         const LineProgress& progress = {});
std::optional<DecodeFailure> SumTeamFile(TeamFileLines& lines, TeamSummary& summary,
                                         const LineProgress& progress = {});

// As SumTeamFile, telling too whether a failure stopped on a pitcher's line,
// which names its fields otherwise than a batter's.
struct TeamFileSumming {
    std::optional<DecodeFailure> failure;
    bool pitcherLine = false;
};
TeamFileSumming sumTeamFileLines(TeamFileLines& lines, TeamSummary& summary);

} // namespace velmora
