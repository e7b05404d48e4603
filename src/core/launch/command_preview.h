#pragma once

#include <string>

namespace velmora {

class Platform;
class TOptionsForm;
struct ProgramState;

// The command line "Run ZMP" would run now: the program as it runs (Wine
// included; the slot's text when it is found nowhere) and the switches, or
// " /cmd:" and the command file's name when one is used; while the Options
// dialog is open, with the version its list shows. Nothing is written. For a
// Wine run the statistics path's short form is Wine's only with askWine, as
// asking starts Wine; else its long form stands in.
std::string previewCommandLine(const ProgramState& state, const TOptionsForm& options, Platform& platform,
                               bool askWine = false);

// What the command line of a team set-up sends that no one chose: a side whose
// Use check is on while its team box shows no team goes to ZMP as "/v:" or
// "/h:" with nothing after it. Each such side is named ("Visiting team not
// chosen"), or, when the team saved for it is not among the teams listed, that
// team ("Visiting team 85cedarh is not in the team folder"); empty when none.
std::string teamChoiceWarning(const ProgramState& state, const TOptionsForm& options);

} // namespace velmora
