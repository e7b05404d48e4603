#pragma once

#include "teams/team_file.h"
#include "teams/team_row.h"

#include <functional>
#include <string>

namespace velmora {

// The row of one team data file (lines already known to be one): summed, its
// figures computed and written as the list shows them. A decoding failure or a
// math error reports its message to messageShown first.
TeamRow readTeamRow(const std::string& name, TeamFileLines& lines, const LineProgress& progress,
                    const std::function<void(const std::string&)>& messageShown);

} // namespace velmora
