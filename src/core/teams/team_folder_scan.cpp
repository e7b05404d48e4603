#include "teams/team_folder_scan.h"

#include "app/error.h"
#include "platform/file_lookup.h"
#include "platform/text_file.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <dirent.h>

namespace velmora {

namespace {

bool hasTeamFileExtension(std::string_view name) {
    return name.size() >= 4 && equalsIgnoringAsciiCase(name.substr(name.size() - 4), ".dat");
}

// A whole count of a ratio, truncated; bounded so that a count that changed
// since the files were counted (a zero total) cannot overflow.
int truncatedCount(double value) {
    if (std::isnan(value)) return 0;
    return static_cast<int>(std::clamp(std::trunc(value), double(INT_MIN), double(INT_MAX)));
}

} // namespace

std::vector<std::string> ListTeamFileEntries(const std::string& folder) {
    std::vector<std::string> names;
    DIR* dir = folder.empty() ? nullptr : opendir(folder.c_str());
    if (!dir) return names;
    while (const dirent* entry = readdir(dir)) {
        const std::string_view name = entry->d_name;
        if (hasTeamFileExtension(name)) names.emplace_back(name);
    }
    closedir(dir);
    return names;
}

int CountTeamDataFiles(const std::string& folder) {
    int count = 0;
    for (const std::string& name : ListTeamFileEntries(folder)) {
        const std::string path = joinPath(folder, name);
        const std::optional<std::string> firstLine = readFirstLine(path);
        if (!firstLine) throw Error("Cannot open file " + path);
        if (IsTeamDataFile(*firstLine)) ++count;
    }
    return count;
}

std::string DecodingFailureText(const std::string& name, const DecodeFailure& failure,
                                const std::string& id) {
    return "Error decoding team:\nFile name:  " + name + "\nin line " + std::to_string(failure.line) +
           ", error code " + std::to_string(failure.fieldCode) + " --" + id + "--" +
           "\n\nThis error could be caused by an improper title\n line in the .dat file.";
}

TeamRow ReadTeamRow(const std::string& name, std::span<const std::string_view> lines,
                    const LineProgress& progress,
                    const std::function<void(const std::string&)>& messageShown) {
    TeamSummary summary;
    summary.FileName = name;
    if (const std::optional<DecodeFailure> failure = SumTeamFile(lines, summary, progress)) {
        if (messageShown) messageShown(DecodingFailureText(name, *failure, summary.ID));
        return FailedTeamRow(summary);
    }
    if (const std::optional<MathError> error = ComputeTeamStatistics(summary))
        if (!error->message.empty() && messageShown) messageShown(error->message);
    return TeamSummaryRow(summary);
}

int ScanTeamDataFiles(const std::string& folder, const TeamScanEvents& events) {
    int teamCount = 0;
    int processed = 0;
    for (const std::string& name : ListTeamFileEntries(folder)) {
        // Only one file's text is held at a time.
        const TextLines lines = TextLines::read(joinPath(folder, name));
        if (IsTeamDataFile(lines[0])) {
            if (lines[0].size() >= TitleLineMinLength) ++teamCount;
            LineProgress progress;
            if (events.lineStarted)
                progress = [&](size_t line, size_t lineCount) { events.lineStarted(name, line, lineCount); };
            TeamRow row = ReadTeamRow(name, lines.lines(), progress, events.messageShown);
            if (events.rowAdded) events.rowAdded(std::move(row));
            ++processed;
            if (events.teamFileDone) events.teamFileDone(processed);
        }
        if (events.entryDone) events.entryDone(teamCount);
    }
    return teamCount;
}

ScanProgress ScanProgressAfter(double processed, double total) {
    return {truncatedCount(processed / total * 100), truncatedCount(processed / total * 10000)};
}

} // namespace velmora
