#pragma once

#include "settings/seen_entries.h"
#include "teams/ordered_work.h"

#include <optional>
#include <string>
#include <vector>

namespace velmora {

class TeamFolder;

// The names of the folder's entries that end in ".dat" in any letter case, in
// listing order; nothing for a folder that does not exist.
std::vector<std::string> listTeamFileEntries(const std::string& folder);

// The team data files among them, reading no more of each than its first two
// bytes, which tell whether line 0 marks one (or taking what a scan saw of an
// entry unchanged since); the listing stops at the first entry that cannot be
// opened or read, whose path it gives.
struct TeamDataFiles {
    std::vector<std::string> names;
    std::optional<std::string> unreadable;
};
TeamDataFiles listTeamDataFiles(const std::string& folder, unsigned threads = folderWorkThreads(),
                                const SeenEntries* seen = nullptr);
// The same among the entries of a listing already made.
TeamDataFiles listTeamDataFiles(const TeamFolder& entries, unsigned threads, const SeenEntries* seen);

// How many there are. An entry that cannot be opened raises "Cannot open file <path>".
int countTeamDataFiles(const std::string& folder, unsigned threads = folderWorkThreads());
int countTeamDataFiles(const TeamFolder& entries, unsigned threads);

} // namespace velmora
