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

std::string fieldName(const PlayerField& field, std::string_view name) {
    return std::to_string(field.first) + "-" + std::to_string(field.last) + " (" + std::string(name) + ")";
}

// The number fields of one summed line that do not fit their columns.
void checkFit(std::string_view line, size_t t, bool pitcher, std::vector<TeamFileProblem>& problems) {
    for (size_t i = 0; i < PlayerFields.size(); ++i) {
        const PlayerField& field = PlayerFields[i];
        const std::string_view name = pitcher ? PitcherFieldNames[i] : BatterFieldNames[i];
        if (name.empty()) continue;
        const std::string_view raw = columnField(line, field.first, field.last);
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

std::string decodeFailureText(const DecodeFailure& failure) {
    return "the scan cannot decode this line: error code " + std::to_string(failure.fieldCode);
}

std::vector<TeamFileProblem> checkTeamFile(std::string_view text) {
    const TextLines file = TextLines::fromText(std::string(text));
    const std::vector<std::string_view>& lines = file.lines();
    std::vector<TeamFileProblem> problems;
    if (lines.empty() || !isTeamDataFile(lines[0])) return problems;
    const size_t count = lines.size();

    if (lines[0].size() < TitleLineMinLength)
        problems.push_back({0, "title line has " + std::to_string(lines[0].size()) +
                                   " characters: Year, Lg, Div and ID need " +
                                   std::to_string(TitleLineMinLength)});

    TeamSummary summary;
    const std::optional<DecodeFailure> failure =
        SumTeamFile(std::span<const std::string_view>(lines), summary);
    if (failure) problems.push_back({failure->line, decodeFailureText(*failure)});
    // Lines whose problem is told already: what the roster reader reports of
    // them is the same problem.
    std::vector<size_t> explained;
    if (failure) explained.push_back(failure->line);

    // The lines the scan sums, walked by the scan's own walk, for numbers that do
    // not fit; and the markers it passes over for being short.
    const auto lineAt = [&](size_t t) { return t < count ? lines[t] : std::string_view(); };
    bool ended = false;
    walkSummedLines(
        lineAt, [&](size_t t) { return t < count; },
        [&](size_t t) {
            const std::string_view line = lineAt(t);
            if (isEndLine(line)) ended = true;
            if (!ended && t >= 10 && line.size() >= 3 && line.size() < SummedLineMinLength &&
                (isPitcherMarker(line) || isBenchMarker(line)))
                problems.push_back({t, "marker line has " + std::to_string(line.size()) +
                                           " characters: the scan reads only markers of " +
                                           std::to_string(SummedLineMinLength) + " or more"});
        },
        [&](size_t t, std::string_view line, SummedLine kind) {
            if (kind != SummedLine::CutShort) checkFit(line, t, kind == SummedLine::Pitcher, problems);
            return true;
        });

    // The pitcher part as the roster reader takes it.
    constexpr size_t RosterPitcherLineLength = 78;
    for (size_t l = 11; l < count; ++l) {
        if (endsRosterReading(lines[l])) break;
        if (lines[l].size() < RosterPitcherLineLength) {
            problems.push_back({l, "pitcher line has " + std::to_string(lines[l].size()) +
                                       " characters: the roster reader needs " +
                                       std::to_string(RosterPitcherLineLength)});
            explained.push_back(l);
        }
        if (l + 1 < count && isRosterBenchLine(lines[l + 1])) break;
    }

    // What the Options dialog would report of the file.
    for (const RosterReport& report : readRoster(file, "").reports)
        if (std::find(explained.begin(), explained.end(), report.line) == explained.end())
            problems.push_back({report.line, report.summary});

    const auto bench = std::find_if(lines.begin() + 1, lines.end(), isRosterBenchLine);
    const auto end = std::find_if(lines.begin() + 1, lines.end(), endsRosterReading);
    if (bench == lines.end() || bench > end) problems.push_back({count, "no \"*Bench\" line before the end"});
    if (end == lines.end()) problems.push_back({count, "no \"###\" line"});

    std::stable_sort(problems.begin(), problems.end(),
                     [](const TeamFileProblem& a, const TeamFileProblem& b) { return a.line < b.line; });
    return problems;
}

} // namespace velmora
