/*
 * Picks the team data files out of a folder's listing and counts them. The first step given to
 * runInOrder marks an entry 1, 0 or -1, and the second turns the marks into names in listing
 * order. Counting uses the same listing but raises an Error where the listing only gives the
 * unreadable path.
 */
#include "teams/team_data_files.h"

#include "platform/error.h"
#include "platform/folder_listing.h"
#include "teams/team_folder.h"

namespace velmora {

std::vector<std::string> listTeamFileEntries(const std::string& folder) {
    std::vector<std::string> names;
    for (FolderEntry& entry : listFolder(folder, hasTeamFileExtension))
        names.push_back(std::move(entry.name));
    return names;
}

TeamDataFiles listTeamDataFiles(const TeamFolder& entries, unsigned threads, const SeenEntries* seen) {
    TeamDataFiles files;
    // What was seen in another folder says nothing of these entries, so they are read instead.
    if (seen && seen->folder != entries.folder()) seen = nullptr;
    runInOrder<signed char>(
        entries.size(), threads,
        [&](size_t i) -> signed char {
            if (seen)
                if (const std::optional<bool> marks = entries.seenMark(i, *seen)) return *marks;
            const std::optional<bool> marks = entries.marksTeamFile(i);
            return marks ? *marks : -1;
        },
        [&](size_t i, signed char& marks) {
            // Below 0 means unreadable; returning false ends the run, leaving in names the files
            // found before it.
            if (marks < 0) {
                files.unreadable = entries.path(i);
                return false;
            }
            if (marks) files.names.push_back(entries.name(i));
            return true;
        });
    return files;
}

TeamDataFiles listTeamDataFiles(const std::string& folder, unsigned threads, const SeenEntries* seen) {
    return listTeamDataFiles(TeamFolder(folder), threads, seen);
}

int countTeamDataFiles(const TeamFolder& entries, unsigned threads) {
    const TeamDataFiles files = listTeamDataFiles(entries, threads, nullptr);
    if (files.unreadable) throw Error("Cannot open file " + *files.unreadable);
    return static_cast<int>(files.names.size());
}

int countTeamDataFiles(const std::string& folder, unsigned threads) {
    return countTeamDataFiles(TeamFolder(folder), threads);
}

} // namespace velmora
