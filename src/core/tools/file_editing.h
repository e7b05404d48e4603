#pragma once

#include "platform/platform.h"

namespace velmora {

class TeamListView;
struct ProgramState;

// Edit > Teams: the selected team file in the text editor (none selected: the
// editor alone).
void editSelectedTeamFile(const TeamListView& list, const ProgramState& state, Platform& platform,
                          const MessageSink& showMessage);
// Edit > Baseball.cfg File: ZMP's configuration in the Home Directory.
void editSimulatorConfiguration(const ProgramState& state, Platform& platform,
                                const MessageSink& showMessage);
// Edit > velmora.ini file: the settings file, in the same editor.
void openSettingsFile(const ProgramState& state, Platform& platform, const MessageSink& showMessage);

} // namespace velmora
