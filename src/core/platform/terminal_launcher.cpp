#include "platform/terminal_launcher.h"

#include <string_view>

namespace velmora {

namespace {

// The positional words are the report FIFO, the folder, then ZMP's words; the
// script itself is fixed, so no name reaches a shell's parser. The FIFO is
// opened for reading and writing, which on Linux waits for no reader and makes
// a write never fail: a Velmora that is gone (killed) costs the window neither
// its run nor its wait for Enter. A FIFO removed meanwhile is not made anew.
constexpr std::string_view LauncherScript =
    "if [ -p \"$1\" ]; then exec 3<>\"$1\"; else exec 3>/dev/null; fi; echo started >&3; folder=$2; shift 2; "
    "if cd -- \"$folder\"; then \"$@\" 3>&-; status=$?; else status=127; fi; "
    "echo \"$status\" >&3; exec 3>&-; "
    "if [ \"$status\" -ne 0 ]; then printf '\\nZMP ended with exit status %s. Press Enter to close this "
    "window.' \"$status\"; read reply; fi";

} // namespace

std::vector<std::string> launcherWords(const std::vector<std::string>& terminal,
                                       const std::string& reportFifo, const std::string& folder,
                                       const std::vector<std::string>& words) {
    std::vector<std::string> all = terminal;
    all.insert(all.end(),
               {"/bin/sh", "-c", std::string(LauncherScript), "velmora-launcher", reportFifo, folder});
    all.insert(all.end(), words.begin(), words.end());
    return all;
}

} // namespace velmora
