#include "team_folder.h"

#include <cerrno>
#include <cstring>
#include <ostream>
#include <sstream>
#include <sys/stat.h>

#include "platform/console_platform.h"
#include "platform/posix_services.h"
#include "settings/program_state.h"
#include "app/start_up.h"

namespace velmora::cli {

std::string defaultTeamFolder() {
    // Start-up's own settling, writing nothing; nobody answers its first-start
    // prompt, and a cancelled one takes the Home Directory.
    std::ostringstream unshown;
    ConsolePlatform platform(unshown);
    ProgramState state;
    state.setWritesKept(true);
    settleStoredState(state, posix::currentFolder());
    settleDatDirectory(state, platform);
    return state.DatDirectory;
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
