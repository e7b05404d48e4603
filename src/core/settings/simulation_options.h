/*
 * Describes the run options as rows of one constant table, each joining a place in the settings
 * file to a control of the Options dialog and to two preset values. A row's kind ties these
 * together: it tells how the preset integers are read and which type of control the row must point
 * at. A static_assert checks that pairing over the whole table, and simulationOptionIndex turns a
 * field name into a row's position; both work while compiling, so a wrong row or name stops the
 * build. The order of the rows matters, as options are loaded and saved in it.
 */
#pragma once

#include "options/options_form.h"

#include <array>
#include <string_view>
#include <variant>

namespace velmora {

// Choice and Index are both held by a ComboBox but use the value columns differently: the Choice
// rows have NoValue in both, while the Index rows load position 0 when the key is missing and
// clear to -1. A new kind needs a case in kindMatchesControl, or its rows fail the assertion below
// the table.
enum class OptionKind { Flag, Number, TriState, Choice, Index, Text };

// The control of the Options dialog that holds an option.
using OptionControl = std::variant<CheckBox TOptionsForm::*, SpinEdit TOptionsForm::*, UpDown TOptionsForm::*,
                                   ComboBox TOptionsForm::*, EditBox TOptionsForm::*>;

// Values of the two value columns: a flag 0 or 1, a number, a tri-state
// position, an index; NoValue is "none" for a choice and "empty" for a text.
inline constexpr int NoValue = -1;

// One run option: its field, its kind, the control that holds it, where the
// settings file keeps it, what a missing key loads and what clearing sets.
struct SimulationOption {
    // The name simulationOptionIndex searches for, compared exactly, case included. It must be
    // unique: of two rows with the same name only the first could be found.
    std::string_view field;
    // Decides how whenMissing and cleared are read: 1 is "on" for a Flag but a plain count for a
    // Number such as NumberOfGames.
    OptionKind kind;
    // A pointer to member names a control without needing a dialog, which lets the table be a
    // compile-time constant. To reach the control itself it has to be applied to a TOptionsForm
    // object.
    OptionControl control;
    // Together with key this must be unique in the settings file, where names match without regard
    // to ASCII case. "Options" also holds keys from outside this table, such as "Sort By" and
    // "Option Type", so a new row there must avoid those too.
    std::string_view section;
    // Written out because it does not always follow from the field: VisitingPitcherIndex is kept
    // under "Visiting Pitcher". Changing a key here cuts the option off from values already saved
    // under the old one, and it then loads whenMissing.
    std::string_view key;
    // Not the same as cleared: VisitingTeamRotation loads 3 when the file lacks its key but clears
    // to 5, and UseSoundEffects loads 0 but clears to 1. Being an integer, it can give a Text or
    // Choice row no preset wording, only NoValue.
    int whenMissing;
    // Also an integer for every kind, read by the same rules as whenMissing. Of the three DH flags
    // of the schedule options only DHHome clears to 1, so clearing leaves one of them set.
    int cleared;
};

// The run options in the order in which they are loaded and saved.
inline constexpr std::array<SimulationOption, 59> SimulationOptions{{
    {"ClearAllAfterRun", OptionKind::Flag, &TOptionsForm::ClearAllOptionsCheck, "Options",
     "Clear All After Run", 0, 1},
    {"SaveAllOptions", OptionKind::Flag, &TOptionsForm::SaveOptionsCheck, "Options", "Save All Options", 0,
     0},
    {"ShowDetailedErrorMessages", OptionKind::Flag, &TOptionsForm::ShowDetailedErrorsCheck, "Options",
     "Show Detailed Error Messages", 0, 1},
    {"UseVisitingTeam", OptionKind::Flag, &TOptionsForm::UseVisitorCheck, "Team Options", "Use Visiting Team",
     0, 1},
    {"VisitingTeam", OptionKind::Choice, &TOptionsForm::VisitingTeamBox, "Team Options", "Visiting Team",
     NoValue, NoValue},
    {"UseGames", OptionKind::Flag, &TOptionsForm::UseGamesCheck, "Team Options", "Use Games", 0, 1},
    {"NumberOfGames", OptionKind::Number, &TOptionsForm::GamesBox, "Team Options", "Number Of Games", 1, 1},
    {"UseHomeTeam", OptionKind::Flag, &TOptionsForm::UseHomeCheck, "Team Options", "Use Home Team", 0, 1},
    {"HomeTeam", OptionKind::Choice, &TOptionsForm::HomeTeamBox, "Team Options", "Home Team", NoValue,
     NoValue},
    {"UsePitchingRotationVisitingTeam", OptionKind::Flag, &TOptionsForm::UseVisitingRotationCheck,
     "Team Options", "Use Pitching Rotation Visiting Team", 0, 0},
    {"VisitingTeamRotation", OptionKind::Number, &TOptionsForm::VisitingRotationBox, "Team Options",
     "Visiting Team Rotation", 3, 5},
    {"UsePitchingRotationHomeTeam", OptionKind::Flag, &TOptionsForm::UseHomeRotationCheck, "Team Options",
     "Use Pitching Rotation Home Team", 0, 0},
    {"HomeTeamRotation", OptionKind::Number, &TOptionsForm::HomeRotationBox, "Team Options",
     "Home Team Rotation", 3, 5},
    {"UseAutoManageVisitor", OptionKind::TriState, &TOptionsForm::UseVisitingAutoManage, "Team Options",
     "Use Auto Manage Visitor", 0, 0},
    {"UseAutoManageHome", OptionKind::TriState, &TOptionsForm::UseHomeAutoManage, "Team Options",
     "Use Auto Manage Home", 0, 0},
    {"UseAutoLineupVisitor", OptionKind::TriState, &TOptionsForm::UseVisitingAutoLineup, "Team Options",
     "Use Auto Lineup Visitor", 0, 0},
    {"UseAutoLineupHome", OptionKind::TriState, &TOptionsForm::UseHomeAutoLineup, "Team Options",
     "Use Auto Lineup Home", 0, 0},
    {"UseSpotStartersVisitor", OptionKind::TriState, &TOptionsForm::UseVisitingSpotStarters, "Team Options",
     "Use Spot Starters Visitor", 0, 0},
    {"UseSpotStartersHome", OptionKind::TriState, &TOptionsForm::UseHomeSpotStarters, "Team Options",
     "Use Spot Starters Home", 0, 0},
    {"UseAdjustBattingOrderVisitor", OptionKind::TriState, &TOptionsForm::UseVisitingAdjustBattingOrder,
     "Team Options", "Use Adjust Batting Order Visitor", 0, 0},
    {"UseAdjustBattingOrderHome", OptionKind::TriState, &TOptionsForm::UseHomeAdjustBattingOrder,
     "Team Options", "Use Adjust Batting Order Home", 0, 0},
    {"UseConcealStrategy", OptionKind::Flag, &TOptionsForm::UseConcealStrategyCheck, "Team Options",
     "Use Conceal Strategy", 0, 0},
    {"UseDH", OptionKind::Flag, &TOptionsForm::UseDHCheck, "Team Options", "Use DH", 0, 0},
    {"VisitingPitcherIndex", OptionKind::Index, &TOptionsForm::VisitingPitcherBox, "Team Options",
     "Visiting Pitcher", 0, -1},
    {"HomePitcherIndex", OptionKind::Index, &TOptionsForm::HomePitcherBox, "Team Options", "Home Pitcher", 0,
     -1},
    {"UseSoundEffects", OptionKind::Flag, &TOptionsForm::UseSoundEffectsCheck, "Misc Options",
     "Use Sound Effects", 0, 1},
    {"UseFocusing", OptionKind::Flag, &TOptionsForm::UseFocusingCheck, "Misc Options", "Use Focusing", 0, 0},
    {"UseDelayFactor", OptionKind::Flag, &TOptionsForm::UseDelayCheck, "Misc Options", "Use Delay Factor", 0,
     1},
    {"DelayFactor", OptionKind::Number, &TOptionsForm::DelayBox, "Misc Options", "Delay Factor", 0, 3},
    {"UseNormalization", OptionKind::Flag, &TOptionsForm::UseNormalizationCheck, "Misc Options",
     "Use Normalization", 0, 0},
    {"NormalizationFactor", OptionKind::Text, &TOptionsForm::NormalizationBox, "Misc Options",
     "Normalization Factor", NoValue, NoValue},
    {"UseScheduleFile", OptionKind::Flag, &TOptionsForm::UseScheduleFileCheck, "Schedule Options",
     "Use Schedule File", 0, 0},
    {"ScheduleFile", OptionKind::Choice, &TOptionsForm::ScheduleFileBox, "Schedule Options", "Schedule File",
     NoValue, NoValue},
    {"UseSeriesFile", OptionKind::Flag, &TOptionsForm::UseSeriesFileCheck, "Schedule Options",
     "Use Series File", 0, 0},
    {"SeriesFile", OptionKind::Choice, &TOptionsForm::SeriesFileBox, "Schedule Options", "Series File",
     NoValue, NoValue},
    {"UsePitchingRotation", OptionKind::Flag, &TOptionsForm::UsePitcherRotationCheck, "Schedule Options",
     "Use Pitching Rotation", 0, 0},
    {"Rotation", OptionKind::Number, &TOptionsForm::PitcherRotationBox, "Schedule Options", "Rotation", 3, 5},
    {"UseAutoLineup", OptionKind::Flag, &TOptionsForm::UseAutoLineupCheck, "Schedule Options",
     "Use Auto Lineup", 0, 0},
    {"UseSpotStarters", OptionKind::Flag, &TOptionsForm::UseSpotStartersCheck, "Schedule Options",
     "Use Spot Starters", 0, 0},
    {"DHHome", OptionKind::Flag, &TOptionsForm::UseHomeDHCheck, "Schedule Options", "DH Home", 0, 1},
    {"DHAway", OptionKind::Flag, &TOptionsForm::UseAwayDHCheck, "Schedule Options", "DH Away", 0, 0},
    {"DHNever", OptionKind::Flag, &TOptionsForm::UseNeverDHCheck, "Schedule Options", "DH Never", 0, 0},
    {"PauseAfterEachGame", OptionKind::Flag, &TOptionsForm::UsePauseAfterEachGameCheck, "Schedule Options",
     "Pause After Each Game", 0, 0},
    {"UseStatsFilePath", OptionKind::Flag, &TOptionsForm::UseStatFilePathCheck, "Stat File Options",
     "Use Stats File Path", 0, 0},
    {"StatsFilePath", OptionKind::Text, &TOptionsForm::StatFilePathBox, "Stat File Options",
     "Stats File Path", NoValue, NoValue},
    {"UseStatsFile", OptionKind::Flag, &TOptionsForm::UseStatFileCheck, "Stat File Options", "Use Stats File",
     0, 0},
    {"ClearStatsFile", OptionKind::Flag, &TOptionsForm::ClearStatFileCheck, "Stat File Options",
     "Clear Stats File", 0, 0},
    {"StatsFile", OptionKind::Text, &TOptionsForm::StatFileBox, "Stat File Options", "Stats File", NoValue,
     NoValue},
    {"UseBoxScoreFile", OptionKind::Flag, &TOptionsForm::UseBoxScoreCheck, "Stat File Options",
     "Use Box Score File", 0, 0},
    {"ClearBoxScoreFile", OptionKind::Flag, &TOptionsForm::ClearBoxScoreCheck, "Stat File Options",
     "Clear Box Score File", 0, 0},
    {"BoxScoreFile", OptionKind::Text, &TOptionsForm::BoxScoreBox, "Stat File Options", "Box Score File",
     NoValue, NoValue},
    {"UseScoreCardFile", OptionKind::Flag, &TOptionsForm::UseScoreCardCheck, "Stat File Options",
     "Use Score Card File", 0, 0},
    {"ClearScoreCardFile", OptionKind::Flag, &TOptionsForm::ClearScoreCardCheck, "Stat File Options",
     "Clear Score Card File", 0, 0},
    {"ScoreCardFile", OptionKind::Text, &TOptionsForm::ScoreCardBox, "Stat File Options", "Score Card File",
     NoValue, NoValue},
    {"UseStarBoxFile", OptionKind::Flag, &TOptionsForm::UseStarBoxCheck, "Stat File Options",
     "Use Star Box File", 0, 0},
    {"ClearStarBoxFile", OptionKind::Flag, &TOptionsForm::ClearStarBoxCheck, "Stat File Options",
     "Clear Star Box File", 0, 0},
    {"StarBoxFile", OptionKind::Text, &TOptionsForm::StarBoxBox, "Stat File Options", "Star Box File",
     NoValue, NoValue},
    {"UseCommandFile", OptionKind::Flag, &TOptionsForm::UseCommandFileCheck, "Stat File Options",
     "Use Command File", 0, 0},
    {"CommandFileName", OptionKind::Text, &TOptionsForm::CommandFileBox, "Stat File Options",
     "Command File Name", NoValue, NoValue},
}};

// Each kind is held by its kind of control.
constexpr bool kindMatchesControl(const SimulationOption& option) {
    // The variant remembers which pointer type the row's initializer had, so asking for the type
    // is enough and the pointer is never followed. std::holds_alternative compiles only if the
    // type occurs once in the variant, so the five control types must stay distinct types.
    switch (option.kind) {
    case OptionKind::Flag:
        return std::holds_alternative<CheckBox TOptionsForm::*>(option.control);
    case OptionKind::Number:
        return std::holds_alternative<SpinEdit TOptionsForm::*>(option.control);
    case OptionKind::TriState:
        return std::holds_alternative<UpDown TOptionsForm::*>(option.control);
    // Two kinds share this answer, so the check cannot tell a Choice row from an Index row; a
    // mix-up of those two has to be caught by reading the table.
    case OptionKind::Choice:
    case OptionKind::Index:
        return std::holds_alternative<ComboBox TOptionsForm::*>(option.control);
    case OptionKind::Text:
        return std::holds_alternative<EditBox TOptionsForm::*>(option.control);
    }
    // Reached only by a kind without a case above. With no default label, compilers that check
    // switches over enums can warn about such a kind, and this false makes the assertion fail for
    // its rows.
    return false;
}
// The lambda is called on the spot, since a static_assert needs one constant expression and this
// one takes a loop. The array's size of 59 must be changed with each row added or removed: too
// many rows do not compile, while a row left out would be filled in as a Flag with a null CheckBox
// pointer, which this check accepts.
static_assert([] {
    for (const SimulationOption& option : SimulationOptions)
        if (!kindMatchesControl(option)) return false;
    return true;
}());

// The place of a field in the table; a field that is not there does not compile.
consteval size_t simulationOptionIndex(std::string_view field) {
    // Positions count from 0: "ClearAllAfterRun" gives 0 and "VisitingTeam" gives 4. Moving rows
    // changes these numbers, so callers should name the field and not write the number down.
    for (size_t i = 0; i < SimulationOptions.size(); ++i)
        if (SimulationOptions[i].field == field) return i;
    // A consteval function runs only in the compiler, and reaching a throw there is an error. A
    // misspelt field therefore stops the build, and nothing is thrown at run time.
    throw "no such simulation option";
}

} // namespace velmora
