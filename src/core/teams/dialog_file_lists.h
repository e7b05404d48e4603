#pragma once

#include "platform/folder_listing.h"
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

// The same lists shown after shown, the folder's listing kept between them
// while the folder's entries stay as they were; each team file is still looked
// at anew, so the lists are what listDialogFiles gives.
class DialogFileLister {
public:
    DialogFileLister();
    DialogFiles list(const std::string& folder, unsigned threads = folderWorkThreads(),
                     const SeenEntries* seen = nullptr);

private:
    KeptFolderListing listing_;
};

} // namespace velmora
