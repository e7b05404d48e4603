#include "team_folder.h"

#include "platform/posix_services.h"
#include "platform/text_file.h"
#include "settings/settings_file.h"

#include <ostream>
#include <sys/stat.h>

namespace velmora::cli {

std::string defaultTeamFolder() {
    const std::string current = posix::currentFolder();
    const std::string stored =
        SettingsFile(joinPath(current, "velmora.ini")).readString("Location", "DAT Directory", "");
    // No key is a first start, whose cancelled prompt takes the Home Directory.
    return stored.empty() ? current : stored;
}

bool isFolderOrSay(const std::string& folder, std::ostream& messages) {
    struct stat st {};
    if (stat(folder.c_str(), &st) == 0 && S_ISDIR(st.st_mode)) return true;
    messages << "No such folder: " << folder << '\n';
    return false;
}

} // namespace velmora::cli
