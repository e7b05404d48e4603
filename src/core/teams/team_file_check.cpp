#include "teams/team_file_check.h"

#include "options/roster_reader.h"
#include "platform/text_file.h"
#include "teams/team_file.h"
#include "teams/team_summary.h"

#include <algorithm>
#include <array>

namespace velmora {

namespace {

// The names of the fields of PlayerFields, in its order, on each kind of line.
constexpr std::array<std::string_view, PlayerFields.size()> BatterFieldNames{
    "AB", "H", "2B", "3B", "HR", "BB", "SO", "RBI", "", "SB", "CS"};
constexpr std::array<std::string_view, PlayerFields.size()> PitcherFieldNames{
    "IP", "H", "2B", "3B", "HR", "BB", "SO", "", "W", "L", "S"};
// Columns that stand blank between fields; a digit there is a number that ran over.
constexpr std::array<size_t, 8> BatterSeparators{27, 31, 35, 39, 43, 47, 51, 55};
constexpr std::array<size_t, 7> PitcherSeparators{31, 35, 39, 43, 47, 51, 61};

char lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c; }

bool startsWith(std::string_view line, std::string_view prefix) {
    return line.substr(0, prefix.size()) == prefix;
}

// The scan's marker test: the first three characters, in any case.
bool isScanMarker(std::string_view line, std::initializer_list<std::string_view> markers) {
    if (line.size() < 3) return false;
    const std::string head{lower(line[0]), lower(line[1]), lower(line[2])};
    return std::find(markers.begin(), markers.end(), head) != markers.end();
}
bool isPitcherMarker(std::string_view line) { return isScanMarker(line, {"*pi", "* p"}); }
bool isBenchMarker(std::string_view line) { return isScanMarker(line, {"*ba", "* b", "*be"}); }
bool isEnd(std::string_view line) { return startsWith(line, "###"); }
// The roster reader's bench marker, compared exactly.
bool isRosterBench(std::string_view line) { return startsWith(line, "*Bench") || startsWith(line, "* Benc"); }

std::string fieldName(const PlayerField& field, std::string_view name) {
    return std::to_string(field.first) + "-" + std::to_string(field.last) + " (" + std::string(name) + ")";
}

// The number fields of one summed line that do not fit their columns.
void checkFit(std::string_view line, size_t t, bool pitcher, std::vector<TeamFileProblem>& problems) {
    for (size_t i = 0; i < PlayerFields.size(); ++i) {
        const PlayerField& field = PlayerFields[i];
        const std::string_view name = pitcher ? PitcherFieldNames[i] : BatterFieldNames[i];
        if (name.empty()) continue;
        const std::string_view raw = ColumnField(line, field.first, field.last);
        // Letters and the like are the scan's decoding failures, reported as such.
        if (raw.empty() || raw.find_first_not_of(" 0123456789-+") != std::string_view::npos) continue;
        const size_t digit = raw.find_first_not_of(' ');
        if (digit != std::string_view::npos && raw.find(' ', digit) != std::string_view::npos) {
            std::string read(raw);
            std::replace(read.begin(), read.end(), ' ', '0');
            problems.push_back({t, "field " + fieldName(field, name) + " \"" + std::string(raw) +
                                       "\" is not right-aligned: the scan reads it as " + read});
        }
        const size_t before = field.first - 1;
        const bool separator =
            pitcher ? std::count(PitcherSeparators.begin(), PitcherSeparators.end(), before) > 0
                    : std::count(BatterSeparators.begin(), BatterSeparators.end(), before) > 0;
        if (separator && line.size() >= before && line[before - 1] >= '0' && line[before - 1] <= '9')
            problems.push_back(
                {t, "field " + fieldName(field, name) + " runs into column " + std::to_string(before)});
    }
}

} // namespace

std::string DecodeFailureText(const DecodeFailure& failure) {
    return "the scan cannot decode this line: error code " + std::to_string(failure.fieldCode);
}

std::vector<TeamFileProblem> CheckTeamFile(std::string_view text) {
    const TextLines file = TextLines::fromText(std::string(text));
    const std::vector<std::string_view>& lines = file.lines();
    std::vector<TeamFileProblem> problems;
    if (lines.empty() || !IsTeamDataFile(lines[0])) return problems;
    const size_t count = lines.size();

    if (lines[0].size() < TitleLineMinLength)
        problems.push_back({0, "title line has " + std::to_string(lines[0].size()) +
                                   " characters: Year, Lg, Div and ID need " +
                                   std::to_string(TitleLineMinLength)});

    TeamSummary summary;
    const std::optional<DecodeFailure> failure =
        SumTeamFile(std::span<const std::string_view>(lines), summary);
    if (failure) problems.push_back({failure->line, DecodeFailureText(*failure)});
    // Lines whose problem is told already: what the roster reader reports of
    // them is the same problem.
    std::vector<size_t> explained;
    if (failure) explained.push_back(failure->line);

    // The lines the scan sums, walked as it walks them, for numbers that do not fit.
    enum class Section { None, Pitchers, Batters } section = Section::None;
    for (size_t t = 1; t < count && !isEnd(lines[t]); ++t) {
        const std::string_view line = lines[t];
        if (t >= 10 && line.size() >= SummedLineMinLength && (isPitcherMarker(line) || isBenchMarker(line))) {
            section = isPitcherMarker(line) ? Section::Pitchers : Section::Batters;
            // The line after a marker is summed whatever its length.
            if (++t < count && !isEnd(lines[t]))
                checkFit(lines[t], t, section == Section::Pitchers, problems);
            continue;
        }
        if (t >= 10 && line.size() < SummedLineMinLength && (isPitcherMarker(line) || isBenchMarker(line)))
            problems.push_back({t, "marker line has " + std::to_string(line.size()) +
                                       " characters: the scan reads only markers of " +
                                       std::to_string(SummedLineMinLength) + " or more"});
        if (line.size() < SummedLineMinLength) continue;
        if (t <= 9 && (line.size() < 8 || line[7] != '1'))
            checkFit(line, t, false, problems);
        else if (t >= 10 && section != Section::None)
            checkFit(line, t, section == Section::Pitchers, problems);
    }

    // The pitcher part as the roster reader takes it.
    constexpr size_t RosterPitcherLineLength = 78;
    for (size_t l = 11; l < count; ++l) {
        if (isEnd(lines[l])) break;
        if (lines[l].size() < RosterPitcherLineLength) {
            problems.push_back({l, "pitcher line has " + std::to_string(lines[l].size()) +
                                       " characters: the roster reader needs " +
                                       std::to_string(RosterPitcherLineLength)});
            explained.push_back(l);
        }
        if (l + 1 < count && isRosterBench(lines[l + 1])) break;
    }

    // What the Options dialog would report of the file.
    for (const RosterReport& report : ReadRoster(file, "").reports)
        if (std::find(explained.begin(), explained.end(), report.line) == explained.end())
            problems.push_back({report.line, report.summary});

    const auto bench = std::find_if(lines.begin() + 1, lines.end(), isRosterBench);
    const auto end = std::find_if(lines.begin() + 1, lines.end(), isEnd);
    if (bench == lines.end() || bench > end) problems.push_back({count, "no \"*Bench\" line before the end"});
    if (end == lines.end()) problems.push_back({count, "no \"###\" line"});

    std::stable_sort(problems.begin(), problems.end(),
                     [](const TeamFileProblem& a, const TeamFileProblem& b) { return a.line < b.line; });
    return problems;
}

} // namespace velmora
