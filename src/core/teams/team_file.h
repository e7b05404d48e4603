#pragma once

#include "teams/decode_failure.h"
#include "teams/team_summary.h"

#include <array>
#include <cstddef>
#include <functional>
#include <optional>
#include <span>
#include <string_view>

namespace velmora {

// The text at 1-based columns first to last; on a short line the part that
// exists, which may be empty.
std::string_view columnField(std::string_view line, size_t first, size_t last);

// A team data file's line 0 has at least 2 characters and begins with "*".
bool isTeamDataFile(std::string_view firstLine);

// Year, Lg, Div and ID are read only from a title line at least this long.
inline constexpr size_t TitleLineMinLength = 30;
// The scan passes over player and marker lines shorter than this.
inline constexpr size_t SummedLineMinLength = 71;
// The field code a failure reports before any field of the file was read.
inline constexpr int NoFieldCode = 28;

// One three-column number field of the player lines and the sum it feeds on a
// BatterLine and on a PitcherLine (null where that line does not read it).
struct PlayerField {
    size_t first;
    size_t last;
    double BattingSums::*batter;
    double PitchingSums::*pitcher;

    // What a decoding failure reports: first column times 100 plus the last.
    constexpr int code() const { return static_cast<int>(first * 100 + last); }
};

// The BatterLine and PitcherLine fields in the order they are read.
inline constexpr std::array<PlayerField, 11> PlayerFields{{
    {28, 30, &BattingSums::AB, &PitchingSums::IP},
    {32, 34, &BattingSums::H, &PitchingSums::H},
    {36, 38, &BattingSums::Doubles, &PitchingSums::Doubles},
    {40, 42, &BattingSums::Triples, &PitchingSums::Triples},
    {44, 46, &BattingSums::HR, &PitchingSums::HR},
    {48, 50, &BattingSums::BB, &PitchingSums::BB},
    {52, 54, &BattingSums::SO, &PitchingSums::SO},
    {56, 58, &BattingSums::RBI, nullptr},
    {62, 64, nullptr, &PitchingSums::W},
    {65, 67, &BattingSums::SB, &PitchingSums::L},
    {68, 70, &BattingSums::CS, &PitchingSums::S},
}};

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

// The scan's section markers, by their first three characters in any case: the
// pitchers' ("*pi", "* p") and the batters' ("*ba", "* b", "*be"). The line
// must have three characters.
namespace team_file_detail {
constexpr char lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c; }
constexpr bool beginsWith(std::string_view line, std::string_view marker) {
    return lower(line[0]) == marker[0] && lower(line[1]) == marker[1] && lower(line[2]) == marker[2];
}
} // namespace team_file_detail
inline bool isPitcherMarker(std::string_view line) {
    using team_file_detail::beginsWith;
    return beginsWith(line, "*pi") || beginsWith(line, "* p");
}
inline bool isBenchMarker(std::string_view line) {
    using team_file_detail::beginsWith;
    return beginsWith(line, "*ba") || beginsWith(line, "* b") || beginsWith(line, "*be");
}
// The line that ends the scan's reading.
inline bool isEndLine(std::string_view line) { return line.size() >= 3 && line.starts_with("###"); }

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
            if (t <= 9) {
                if (u[7] != '1')
                    if (!visit(t, u, SummedLine::Batter)) return;
            } else {
                if (isPitcherMarker(u)) {
                    section = Section::Pitchers;
                    u = line(++t);
                }
                if (u.size() < 3) {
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
