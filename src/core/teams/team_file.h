#pragma once

#include "teams/decode_failure.h"
#include "teams/team_file_layout.h"
#include "teams/team_summary.h"

#include <array>
#include <cstddef>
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

    // Counting walks the whole text once more; only the progress report needs it.
    size_t size();
    bool has(size_t index) { return reach(index); }
    // An empty text at or beyond the last line.
    std::string_view operator[](size_t index);

private:
    // Walks to line index, from the start when it lies behind; false when there is none.
    bool reach(size_t index);
    size_t lineEnd(size_t start) const;

    std::string_view text_;
    size_t count_ = 0;
    bool counted_ = false;
    size_t index_ = 0;
    size_t start_ = 0;
    size_t end_ = 0;
};

// How the scan takes a line it sums: as a batter's, as a pitcher's, or, for a
// line after a pitchers' marker with fewer than three characters, as the end of
// the file's reading by a failure.
enum class SummedLine { Batter, Pitcher, CutShort };

// The scan's walk over a file's lines from line 1: before(t) before each line it
// takes up, visit(t, line, kind) for each line it sums; a visit that returns
// false, and a CutShort line, end the walk. Lines 1 to 9 of 71 characters or
// more are batters unless column 8 holds "1"; from line 10 on a marker turns
// the section, and the line after it is summed whatever it holds. Nothing
// after a "###" line is summed.
template <class LineAt, class HasLine, class Before, class Visit>
void walkSummedLines(LineAt&& line, HasLine&& has, Before&& before, Visit&& visit) {
    enum class Section { None, Pitchers, Batters } section = Section::None;
    bool ended = false;
    size_t t = 1;
    // The body runs once even for a file of its title line alone.
    do {
        before(t);
        std::string_view u = line(t);
        if (isEndLine(u)) ended = true;
        if (u.size() >= SummedLineMinLength && !ended) {
            if (t <= LastLineupLine) {
                if (u[BatterPosition.first - 1] != PitcherPosition)
                    if (!visit(t, u, SummedLine::Batter)) return;
            } else {
                if (isPitcherMarker(u)) {
                    section = Section::Pitchers;
                    u = line(++t);
                }
                if (u.size() < ScanMarkerLength) {
                    visit(t, u, SummedLine::CutShort);
                    return;
                }
                if (isBenchMarker(u)) {
                    section = Section::Batters;
                    u = line(++t);
                }
                if (section != Section::None)
                    if (!visit(t, u, section == Section::Pitchers ? SummedLine::Pitcher : SummedLine::Batter))
                        return;
            }
        }
        ++t;
    } while (has(t));
}

// Told before each line the scan takes up: its number and the file's line count.
using LineProgress = std::function<void(size_t line, size_t lineCount)>;

// The four title fields of a title line of 30 or more characters; a shorter
// line leaves them as they are.
void readTitleFields(std::string_view title, TeamSummary& summary);

// Reads the title fields and adds the player lines of a team data file into the
// summary's sums (which start at zero). On a failure the sums added so far stay.
std::optional<DecodeFailure> SumTeamFile(std::span<const std::string_view> lines, TeamSummary& summary,
                                         const LineProgress& progress = {});
std::optional<DecodeFailure> SumTeamFile(TeamFileLines& lines, TeamSummary& summary,
                                         const LineProgress& progress = {});

} // namespace velmora
