#pragma once

#include <string>
#include <string_view>

namespace velmora {

// A team file's name as the find box and the team boxes give it: the first 8
// characters of a name of 12 or more, else the name without its 4-character
// extension. Characters count as the windows show them, so a UTF-8 name is never
// cut inside a character.
std::string shortTeamName(std::string_view fileName);

} // namespace velmora
