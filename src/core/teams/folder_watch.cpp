/*
 * Brings the team list up to date after changes in its folder without a full scan.
 * followTeamFolder is the way through: changedTeamFiles turns the changes into file names,
 * updateChangedTeams reads each of them with readWatchedTeamFile and replaces their rows in one
 * go, and the problems found become the status text. The caller keeps toldOf between calls, as it
 * remembers which file the last problem was about.
 */
#include "teams/folder_watch.h"

#include "controls/label.h"
#include "platform/file_lookup.h"
#include "platform/folder_listing.h"
#include "platform/paths.h"
#include "platform/text_file.h"
#include "teams/decode_failure.h"
#include "teams/team_file.h"
#include "teams/team_filter.h"
#include "teams/team_folder.h"
#include "teams/team_list_view.h"
#include "teams/team_summary.h"

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <unistd.h>
#include <unordered_set>

namespace velmora {

namespace {

// A message box's text on one line of the status bar.
std::string oneLine(const std::string& text) {
    // Line breaks become blanks, runs of blanks shrink to one and those at either end go:
    // "a\n\nb\n" gives "a b".
    std::string line;
    for (char c : text) {
        if (c == '\n' || c == '\r') c = ' ';
        if (c == ' ' && (line.empty() || line.back() == ' ')) continue;
        line += c;
    }
    while (!line.empty() && line.back() == ' ')
        line.pop_back();
    return line;
}

} // namespace

WatchedTeamFile readWatchedTeamFile(const std::string& folder, const std::string& name) {
    const std::string path = joinPath(folder, name);
    // Cleared so that a value left by an earlier call cannot pass for ENOENT and drop the row
    // silently if the open fails without setting errno.
    errno = 0;
    const int fd = openRegularFile(AT_FDCWD, path.c_str());
    // Gone, or renamed away: its row goes with it.
    if (fd < 0 && (errno == ENOENT || errno == ENOTDIR)) return {};
    std::string buffer;
    const std::optional<std::string_view> text = fd < 0 ? std::nullopt : readOpenFile(fd, buffer);
    if (fd >= 0) ::close(fd);
    if (!text) return {std::nullopt, name + " is left out of the list: Cannot open file " + path + "."};
    TeamFileLines lines(*text);
    // A ".dat" file whose first line is no team title gives neither row nor problem, so its row
    // leaves the list silently.
    if (!isTeamDataFile(lines[0])) return {};
    TeamSummary summary;
    summary.FileName = name;
    if (const TeamFileSumming summed = sumTeamFileLines(lines, summary); summed.failure)
        return {std::nullopt, name + " is left out of the list: line " +
                                  std::to_string(shownLineNumber(summed.failure->line)) + ": " +
                                  decodeFailureCheckText(*summed.failure, lines[summed.failure->line],
                                                         summed.pitcherLine) +
                                  "."};
    WatchedTeamFile watched;
    // A failed computation does not cost the file its row: the problem is told and the row is
    // still made from the summary.
    if (const std::optional<MathError> error = ComputeTeamStatistics(summary))
        if (!error->message.empty()) watched.problem = name + ": " + oneLine(error->message);
    watched.row = teamSummaryRow(summary);
    return watched;
}

// Names may repeat after this, which changedTeamFiles sorts out. A flag once set stays set,
// whatever the later changes say.
void addFolderChanges(FolderChanges& into, const FolderChanges& more) {
    into.names.insert(into.names.end(), more.names.begin(), more.names.end());
    into.lostCount = into.lostCount || more.lostCount;
    into.folderGone = into.folderGone || more.folderGone;
}

std::vector<std::string> changedTeamFiles(const std::string& folder, const FolderChanges& changes,
                                          const TeamListView& list) {
    std::vector<std::string> names;
    std::unordered_set<std::string> seen;
    // insert reports true only for a name not seen before, so names keep the order of their first
    // mention.
    auto add = [&](const std::string& name) {
        if (hasTeamFileExtension(name) && seen.insert(name).second) names.push_back(name);
    };
    for (const std::string& name : changes.names)
        add(name);
    // Both sources are needed: the rows bring files that have since left the folder, the listing
    // brings files that have no row yet.
    if (changes.lostCount) {
        for (const TeamRow& row : list.allRows())
            add(row.caption);
        for (const FolderEntry& entry : listFolder(folder, hasTeamFileExtension))
            add(entry.name);
    }
    return names;
}

TeamFolderStatus followTeamFolder(const std::string& folder, const FolderChanges& changes, TeamListView& list,
                                  Label& teamNumber, std::string& toldOf) {
    // A missing folder outweighs any names told with it. The empty files text, unlike no value,
    // counts as news and replaces an earlier problem.
    if (changes.folderGone) {
        list.clear();
        teamNumber.setCaption(teamCountText(list));
        toldOf.clear();
        return {"Team folder not found: " + folder, std::string()};
    }
    const std::vector<std::string> names = changedTeamFiles(folder, changes, list);
    const std::vector<WatchedProblem> problems = updateChangedTeams(folder, names, list, teamNumber);
    if (!problems.empty()) {
        toldOf = problems.back().name;
        std::string latest = problems.back().text;
        // With three problems the last one's text is shown, followed by "(and 2 more)".
        if (problems.size() > 1) latest += " (and " + std::to_string(problems.size() - 1) + " more)";
        return {"", latest};
    }
    // No problem came up in this round, so if the file told of was among those read, its old
    // message no longer holds.
    if (!toldOf.empty() && std::find(names.begin(), names.end(), toldOf) != names.end()) {
        toldOf.clear();
        return {"", std::string()};
    }
    // No value for files means there is no news of them, so a problem told earlier about a file
    // not read this time still stands.
    return {};
}

// fresh may hold fewer rows than there are names: a name without a fresh row is how a file leaves
// the list.
std::vector<WatchedProblem> updateChangedTeams(const std::string& folder,
                                               const std::vector<std::string>& names, TeamListView& list,
                                               Label& teamNumber) {
    std::vector<TeamRow> fresh;
    std::vector<WatchedProblem> problems;
    for (const std::string& name : names) {
        WatchedTeamFile watched = readWatchedTeamFile(folder, name);
        if (!watched.problem.empty()) problems.push_back({name, std::move(watched.problem)});
        if (watched.row) fresh.push_back(std::move(*watched.row));
    }
    // With nothing read, the list and the caption are left untouched.
    if (names.empty()) return problems;
    list.replaceRows(names, std::move(fresh));
    teamNumber.setCaption(teamCountText(list));
    return problems;
}

} // namespace velmora
