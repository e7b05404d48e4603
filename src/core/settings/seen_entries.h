#pragma once

#include <string>
#include <vector>

namespace velmora {

// What a scan saw of each entry it read: which file it was, as its identity,
// size and times tell, and whether line 0 marks a team data file; in listing
// order. The Options dialog's team lists take an entry's answer from here when
// it is the same file, unchanged since, and read the entry otherwise, so that
// the lists are always what a fresh read gives.
struct SeenEntry {
    std::string name;
    unsigned long long device = 0, inode = 0;
    long long size = 0, modifiedNs = 0, changedNs = 0;
    bool marksTeamFile = false;
};
struct SeenEntries {
    std::string folder;
    long long scanStartNs = 0;
    std::vector<SeenEntry> entries;
};

} // namespace velmora
