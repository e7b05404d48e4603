#pragma once

#include <string>
#include <vector>

namespace velmora {

// The words that open a terminal and run our launcher in it: the launcher
// reports "started" and then ZMP's exit status on lines of reportFifo, enters
// folder and runs words there; when ZMP fails or cannot start it waits for
// Enter, so that what ZMP printed can be read. No word is parsed by a shell.
std::vector<std::string> launcherWords(const std::vector<std::string>& terminal,
                                       const std::string& reportFifo, const std::string& folder,
                                       const std::vector<std::string>& words);

} // namespace velmora
