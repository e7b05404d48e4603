#pragma once

#include <iosfwd>
#include <string>

namespace CLI {
class App;
}

namespace velmora::cli {

struct CheckOptions {
    // Empty: the DAT Directory of this folder's velmora.ini, else this folder.
    std::string folder;
};

// `velmora-cli check [DIR]`: reads every ".dat" file of DIR as the scan and the
// roster reader would, and prints each problem found as "file:line: text", lines counted from 1.
CLI::App* addCheckCommand(CLI::App& app, CheckOptions& options);
// Returns 0 when every file is clean, 1 otherwise (a folder without team files included).
int runCheckCommand(const CheckOptions& options, std::ostream& out, std::ostream& messages);

} // namespace velmora::cli
