#pragma once

#include <iosfwd>
#include <string>

namespace velmora::cli {

// The team folder a command reads when it is given none: the DAT Directory that
// the current folder's velmora.ini names, as the window started here would show,
// else the current folder itself.
std::string defaultTeamFolder();

// Whether folder is one; when not, says why to messages: "No such folder:
// <folder>", "Not a folder: <folder>", or what else the system tells.
bool isFolderOrSay(const std::string& folder, std::ostream& messages);

} // namespace velmora::cli
