/*
 * Returns an empty roster for any lines and any path.
 */
#include "options/roster_reader.h"

namespace velmora {

Roster ReadRoster(const TextLines&, const std::string&) { return {}; }

} // namespace velmora
