#pragma once

#include "platform/platform.h"
#include "teams/team_row.h"

#include <optional>
#include <string>
#include <vector>

// The team list kept current with its folder between scans.
namespace velmora {

class Label;
class TeamListView;

// What a team data file now gives the list: a row, or none, and why not when
// that is news to the user (the file cannot be read, or no longer decodes).
struct WatchedTeamFile {
    std::optional<TeamRow> row;
    std::string problem;
};
// Reads one entry of folder alone, as the scan would read it.
WatchedTeamFile readWatchedTeamFile(const std::string& folder, const std::string& name);

// A file read again that the user should hear of, and what to tell.
struct WatchedProblem {
    std::string name;
    std::string text;
};

// The named entries of folder changed: each team data file among them is read
// alone and its row comes, goes or changes in one change of the list, which
// keeps its sort, its selected file and its view; "# of Teams" follows. A file
// that no longer gives a row leaves the list without a word, unless it cannot
// be read or decoded: the problems are returned, one line each, in order.
std::vector<WatchedProblem> updateChangedTeams(const std::string& folder,
                                               const std::vector<std::string>& names, TeamListView& list,
                                               Label& teamNumber);

// Changes told later added to those not yet followed.
void addFolderChanges(FolderChanges& into, const FolderChanges& more);

// The names worth reading again after changes: the ".dat" entries named, each
// once, or when the system lost count, every row's file and every ".dat" entry.
std::vector<std::string> changedTeamFiles(const std::string& folder, const FolderChanges& changes,
                                          const TeamListView& list);

// The list follows what changed in its folder: the rows of the files named
// come, go or change, or, the folder gone, every row goes, as a scan of it
// would find. Returns what the status bar then says: that the folder is not
// found; and, when it has news of the team files, the latest problem (with how
// many more), or nothing once the file toldOf names, whose problem it told,
// reads well again. toldOf follows.
struct TeamFolderStatus {
    std::string folder;
    std::optional<std::string> files;
};
TeamFolderStatus followTeamFolder(const std::string& folder, const FolderChanges& changes, TeamListView& list,
                                  Label& teamNumber, std::string& toldOf);

} // namespace velmora
