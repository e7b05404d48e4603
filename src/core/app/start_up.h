#pragma once

#include <string>

namespace velmora {

class Platform;
struct ProgramState;

// The team folder start-up reads from the settings file of state's Home
// Directory: its stored DAT Directory, empty when there is none.
std::string storedDatDirectory(const ProgramState& state);

// Start-up's first half: homeDirectory becomes the Home Directory (stored when the
// stored one differs), then the team folder, the sorting, the version slot with
// its program, the companion folders and the loading screen choice are read.
void settleStoredState(ProgramState& state, const std::string& homeDirectory);

// Start-up's second half: with no DAT Directory stored, the user is asked for
// one; a cancel takes the Home Directory. The answer is stored.
void settleDatDirectory(ProgramState& state, Platform& platform);

} // namespace velmora
