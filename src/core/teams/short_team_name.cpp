/*
 * Shortens a file name to its team name, measuring in characters, not bytes.
 */
#include "teams/short_team_name.h"

#include "platform/text_length.h"

namespace velmora {

std::string shortTeamName(std::string_view fileName) {
    const size_t characters = characterCount(fileName);
    if (characters >= 12) return std::string(firstCharacters(fileName, 8));
    // Below 4 the unsigned subtraction would wrap, so 0 is used and the name is empty.
    return std::string(firstCharacters(fileName, characters < 4 ? 0 : characters - 4));
}

} // namespace velmora
