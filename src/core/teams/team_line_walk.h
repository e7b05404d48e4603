#pragma once

#include "teams/team_file.h"
#include "teams/team_file_layout.h"

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

namespace velmora {

// Where a line stands: in the lineup, or in the section the last marker line
// began (none before the first).
enum class TeamSection { Lineup, None, Pitchers, Bench };

// Why the team's sums pass over a line that is not a marker or the end: it is
// too short, it is a pitcher's in the lineup, or no marker has begun a section.
enum class PassedOver { Short, PitcherInLineup, NoSection };

// Where the walk stands as it takes up a line: the line, the section it is in,
// and whether an end line came before it.
struct TeamWalkPlace {
    size_t line;
    TeamSection section;
    bool ended;
};

// What the walk of a team data file's lines tells, hook by hook, each a no-op
// here: a visitor derives from this and hides the hooks it wants. The walk calls
// them by name in a template, so that each is inlined in it.
struct TeamLineVisitor {
    void title(std::string_view) {}
    // Before each line the walk takes up in its turn, to the last line, also
    // after the end line; a line taken after a marker has none.
    void before(size_t) {}
    // The same, with where the walk stands, once the line is reached.
    void at(const TeamWalkPlace&) {}
    // A line the team's sums take, as a batter (of the lineup or the bench) or a
    // pitcher; false ends the walk.
    bool batter(size_t, std::string_view, TeamSection) { return true; }
    bool pitcher(size_t, std::string_view) { return true; }
    // The line after a pitchers' marker, too short for the bench markers' test:
    // the reading ends here with a failure.
    void cutShort(size_t, std::string_view) {}
    void passedOver(size_t, std::string_view, TeamSection, PassedOver) {}
    // The first "###" line: nothing after it is summed or passed over.
    void endLine(size_t) {}
};

namespace team_line_walk_detail {
inline std::string_view lineAt(std::span<const std::string_view> lines, size_t t) {
    return t < lines.size() ? lines[t] : std::string_view();
}
inline std::string_view lineAt(TeamFileLines& lines, size_t t) { return lines[t]; }
inline bool hasLine(std::span<const std::string_view> lines, size_t t) { return t < lines.size(); }
inline bool hasLine(TeamFileLines& lines, size_t t) { return lines.has(t); }
} // namespace team_line_walk_detail

// The walk from a place it takes up a line at, to the last line or, with end,
// up to the first line at or past end that it would take up.
template <class Lines, class Visitor>
void walkTeamLinesFrom(Lines& lines, Visitor& visitor, TeamWalkPlace from, size_t end = SIZE_MAX) {
    using team_line_walk_detail::hasLine;
    using team_line_walk_detail::lineAt;
    TeamSection section = from.section;
    bool ended = from.ended;
    size_t t = from.line;
    // The body runs once even for a file of its title line alone.
    do {
        visitor.before(t);
        std::string_view u = lineAt(lines, t);
        visitor.at(TeamWalkPlace{t, section, ended});
        if (!ended && isEndLine(u)) {
            ended = true;
            visitor.endLine(t);
        }
        if (ended) {
        } else if (t <= LastLineupLine) {
            if (u.size() < SummedLineMinLength)
                visitor.passedOver(t, u, TeamSection::Lineup, PassedOver::Short);
            else if (u[BatterPosition.first - 1] == PitcherPosition)
                visitor.passedOver(t, u, TeamSection::Lineup, PassedOver::PitcherInLineup);
            else if (!visitor.batter(t, u, TeamSection::Lineup))
                return;
        } else if (u.size() < SummedLineMinLength) {
            visitor.passedOver(t, u, section, PassedOver::Short);
        } else {
            if (isPitcherMarker(u)) {
                section = TeamSection::Pitchers;
                u = lineAt(lines, ++t);
            }
            if (u.size() < ScanMarkerLength) {
                visitor.cutShort(t, u);
                return;
            }
            if (isBenchMarker(u)) {
                section = TeamSection::Bench;
                u = lineAt(lines, ++t);
            }
            if (section == TeamSection::Pitchers) {
                if (!visitor.pitcher(t, u)) return;
            } else if (section == TeamSection::Bench) {
                if (!visitor.batter(t, u, TeamSection::Bench)) return;
            } else {
                visitor.passedOver(t, u, TeamSection::None, PassedOver::NoSection);
            }
        }
        ++t;
    } while (t < end && hasLine(lines, t));
}

// The one walk of a team data file's lines, as the team's sums read them: the
// title, then from line 1 the lineup's lines of 71 or more characters as
// batters unless they hold a pitcher's position; past the lineup a marker line
// of that length begins a section, and the line after it is taken as one of the
// section whatever it holds. Nothing after a "###" line is taken.
template <class Lines, class Visitor> void walkTeamLines(Lines& lines, Visitor& visitor) {
    visitor.title(team_line_walk_detail::lineAt(lines, TitleLine));
    walkTeamLinesFrom(lines, visitor, TeamWalkPlace{FirstLineupLine, TeamSection::None, false});
}

} // namespace velmora
