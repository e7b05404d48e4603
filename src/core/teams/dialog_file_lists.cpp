#include "teams/dialog_file_lists.h"

#include "platform/file_lookup.h"
#include "platform/folder_listing.h"
#include "teams/team_folder.h"

#include <string_view>

namespace velmora {

DialogFiles listDialogFiles(const std::string& folder, unsigned threads, const SeenEntries* seen) {
    const auto endsIn = [](std::string_view name, std::string_view ext) {
        return name.size() >= ext.size() &&
               equalsIgnoringAsciiCase(name.substr(name.size() - ext.size()), ext);
    };
    DialogFiles files;
    std::vector<FolderEntry> teamEntries;
    for (FolderEntry& entry : listFolder(folder, [&](std::string_view name) {
             return endsIn(name, ".dat") || endsIn(name, ".sch") || endsIn(name, ".ser");
         })) {
        if (endsIn(entry.name, ".dat"))
            teamEntries.push_back(std::move(entry));
        else if (endsIn(entry.name, ".sch"))
            files.schedules.push_back(std::move(entry.name));
        else
            files.series.push_back(std::move(entry.name));
    }
    files.teams = listTeamDataFiles(TeamFolder(folder, std::move(teamEntries)), threads, seen);
    return files;
}

} // namespace velmora
