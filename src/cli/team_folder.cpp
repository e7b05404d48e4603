#include "team_folder.h"

#include <cerrno>
#include <cstring>
#include <ostream>
#include <sys/stat.h>

#include "platform/posix_services.h"
#include "settings/program_state.h"
#include "app/start_up.h"

namespace velmora::cli {

std::string defaultTeamFolder() {
    // Read as start-up reads it; with none stored, nobody answers start-up's
    // prompt here, and a cancelled one takes the Home Directory.
    ProgramState state;
    state.HomeDirectory = posix::currentFolder();
    const std::string stored = storedDatDirectory(state);
    return stored.empty() ? state.HomeDirectory : stored;
}

bool isFolderOrSay(const std::string& folder, std::ostream& messages) {
    struct stat st {};
    if (stat(folder.c_str(), &st) == 0) {
        if (S_ISDIR(st.st_mode)) return true;
        messages << "Not a folder: " << folder << '\n';
    } else if (errno == ENOENT || errno == ENOTDIR) {
        messages << "No such folder: " << folder << '\n';
    } else {
        messages << "Cannot open folder " << folder << ": " << std::strerror(errno) << '\n';
    }
    return false;
}

} // namespace velmora::cli
