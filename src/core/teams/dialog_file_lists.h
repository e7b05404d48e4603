#pragma once

#include "settings/seen_entries.h"
#include "teams/ordered_work.h"
#include "teams/team_data_files.h"

#include <string>
#include <vector>

namespace velmora {

// The Options dialog's lists from one listing of the folder: its team data
// files as listTeamDataFiles lists them, and the names of its ".sch" and ".ser"
// entries in listing order.
struct DialogFiles {
    TeamDataFiles teams;
    std::vector<std::string> schedules;
    std::vector<std::string> series;
};
DialogFiles listDialogFiles(const std::string& folder, unsigned threads = folderWorkThreads(),
                            const SeenEntries* seen = nullptr);

} // namespace velmora
