#pragma once

#include <string>

namespace velmora {

class Platform;
struct ProgramState;

// The team folder start-up reads from the settings file of state's Home
// Directory: its stored DAT Directory, empty when there is none.
std::string storedDatDirectory(const ProgramState& state);

// Where start-up's writes go: into the settings file, or, in a program that
// must write nothing, held in the state in their keys' place (see holdSetting).
enum class StartUpWrites { Store, Hold };

// Start-up's first half: homeDirectory becomes the Home Directory (stored when the
// stored one differs), then the team folder, the sorting, the version slot with
// its program, the companion folders and the loading screen choice are read.
void settleStoredState(ProgramState& state, const std::string& homeDirectory,
                       StartUpWrites writes = StartUpWrites::Store);

// Start-up's second half: with no DAT Directory stored, the user is asked for
// one; a cancel takes the Home Directory. The answer is stored.
void settleDatDirectory(ProgramState& state, Platform& platform, StartUpWrites writes = StartUpWrites::Store);

} // namespace velmora
