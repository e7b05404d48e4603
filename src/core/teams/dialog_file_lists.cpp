/*
 * Sorts one listing of a folder by extension into team files, schedules and series. Both ways in
 * end in dialogFilesOf and differ only in whether the listing is made afresh or comes from the
 * lister's kept one.
 */
#include "teams/dialog_file_lists.h"

#include "platform/file_lookup.h"
#include "teams/team_folder.h"

#include <string_view>

namespace velmora {

namespace {

// The length test comes first, since the subtraction would wrap around for a name shorter than
// ext.
bool endsIn(std::string_view name, std::string_view ext) {
    return name.size() >= ext.size() && equalsIgnoringAsciiCase(name.substr(name.size() - ext.size()), ext);
}

bool listedInDialog(std::string_view name) {
    return endsIn(name, ".dat") || endsIn(name, ".sch") || endsIn(name, ".ser");
}

// Expects entries that passed listedInDialog: whatever is neither ".dat" nor ".sch" is taken for a
// series without another test.
DialogFiles dialogFilesOf(const std::string& folder, const std::vector<FolderEntry>& listed, unsigned threads,
                          const SeenEntries* seen) {
    DialogFiles files;
    std::vector<FolderEntry> teamEntries;
    for (const FolderEntry& entry : listed) {
        if (endsIn(entry.name, ".dat"))
            teamEntries.push_back(entry);
        else if (endsIn(entry.name, ".sch"))
            files.schedules.push_back(entry.name);
        else
            files.series.push_back(entry.name);
    }
    files.teams = listTeamDataFiles(TeamFolder(folder, std::move(teamEntries)), threads, seen);
    return files;
}

} // namespace

DialogFiles listDialogFiles(const std::string& folder, unsigned threads, const SeenEntries* seen) {
    return dialogFilesOf(folder, listFolder(folder, listedInDialog), threads, seen);
}

DialogFileLister::DialogFileLister() : listing_(listedInDialog) {}

DialogFiles DialogFileLister::list(const std::string& folder, unsigned threads, const SeenEntries* seen) {
    return dialogFilesOf(folder, listing_.list(folder), threads, seen);
}

} // namespace velmora
