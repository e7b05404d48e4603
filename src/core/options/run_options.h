#pragma once

namespace velmora {

class TOptionsForm;
struct ProgramState;

// The run options between the settings file and the Options dialog, in the
// order of the table in simulation_options.h, with the program's own keys
// (folders, option type, version) where they fall in it.

// Sets every option's control, each raising its event as a change from code does
// (controls/change_events.h), and reads each team's roster after the team options.
// A team file that cannot be opened leaves its side's lists empty; its error is
// raised once everything else is in.
void loadOptions(ProgramState& state, TOptionsForm& form);
void saveOptions(const ProgramState& state, const TOptionsForm& form);
// Every control back to the state of a fresh set-up, the option type "Team".
void clearOptions(ProgramState& state, TOptionsForm& form);

} // namespace velmora
