/*
 * Describes the run options of the Options dialog as rows of one constexpr table, so that code
 * handling them can walk the rows instead of naming each control. A row ties a control to a
 * section and key of the settings file, to the value a missing key loads and, where the run takes
 * it, to a field of CommandLineInputs. Controls and inputs are pointers to members, so the table
 * holds no state: a form or an inputs object must be supplied before a value can be reached. Two
 * compile-time checks stop the build when a row's kind does not fit its control or its input.
 */
#pragma once

#include "options/command_line_inputs.h"
#include "options/options_form.h"
#include "settings/settings_keys.h"

#include <array>
#include <string_view>
#include <variant>

namespace velmora {

// The kind decides which alternative of OptionControl and OptionInput a row may hold. Choice and
// Index both sit in a ComboBox, but a Choice goes into a plain string and loads NoValue when its
// key is missing, while an Index goes into an optional string and loads 0. A new kind needs a case
// in both kindMatchesControl and inputMatchesKind; without one they return false and the build
// stops at the first row that uses it.
enum class OptionKind { Flag, Number, TriState, Choice, Index, Text };

// The control of the Options dialog that holds an option.
using OptionControl = std::variant<CheckBox TOptionsForm::*, SpinEdit TOptionsForm::*, UpDown TOptionsForm::*,
                                   ComboBox TOptionsForm::*, EditBox TOptionsForm::*>;

// The field of the composition's inputs an option goes into; none for the
// options a run does not pass on. A tri-state goes in as the letter its label
// shows, a chosen index as the entry's text.
using OptionInput =
    std::variant<std::monostate, bool CommandLineInputs::*, int CommandLineInputs::*,
                 std::string CommandLineInputs::*, std::optional<std::string> CommandLineInputs::*>;

// Values of the value column: a flag 0 or 1, a number, a tri-state position, an
// index; NoValue is "none" for a choice and "empty" for a text.
inline constexpr int NoValue = -1;

// One run option: its field, its kind, the control that holds it, where the
// settings file keeps it and what a missing key loads. Clearing is not a value
// per option: ClearOptions sets the controls, their enabling and the rules
// between them as one sequence.
struct SimulationOption {
    // The name simulationOptionIndex searches for, letter case included. The first match wins, so
    // names must stay unique or the later row cannot be found. It need not equal the name of the
    // input: VisitingPitcherIndex goes into VisitingPitcherEntry, and StatsFilePath into
    // StatsFilePathShort.
    std::string_view field;
    // Has to agree with the active alternatives of control and input. The variants alone would
    // accept a Number row that holds a CheckBox, which is why the agreement is checked separately
    // below.
    OptionKind kind;
    // Applied to a form object once the active alternative is known, for instance through
    // std::visit. Being a member pointer and not the address of a control, it can be a
    // compile-time constant and works with whichever form it is applied to.
    OptionControl control;
    // A view, as field and key are, so it copies nothing and the characters it points to must live
    // as long as the table.
    std::string_view section;
    // Written out and not derived from field: UseDH is kept under "Use DH", VisitingPitcherIndex
    // under "Visiting Pitcher". A field can therefore be renamed without touching saved settings,
    // while a changed key makes existing files load whenMissing for that option.
    std::string_view key;
    // One int serves all kinds. Flags load 0, which is off; NumberOfGames loads 1 and the three
    // rotation numbers load 3. A Choice or Text row has a string value that an int cannot carry,
    // so it uses NoValue. For an Index row 0 is a real position, the first entry, and not the
    // absence of a choice.
    int whenMissing;
    // Left out of a row, this is std::monostate, the first alternative of the variant.
    // SaveAllOptions, ClearStatsFile and CommandFileName are such rows: they have a control and a
    // settings key but hand nothing to the run.
    OptionInput input = {};
};

// The run options in the order in which they are loaded and saved.
inline constexpr std::array<SimulationOption, 59> SimulationOptions{{
    {"ClearAllAfterRun", OptionKind::Flag, &TOptionsForm::ClearAllOptionsCheck, settings::Options,
     "Clear All After Run", 0},
    {"SaveAllOptions", OptionKind::Flag, &TOptionsForm::SaveOptionsCheck, settings::Options,
     "Save All Options", 0},
    {"ShowDetailedErrorMessages", OptionKind::Flag, &TOptionsForm::ShowDetailedErrorsCheck, settings::Options,
     "Show Detailed Error Messages", 0},
    {"UseVisitingTeam", OptionKind::Flag, &TOptionsForm::UseVisitorCheck, settings::TeamOptions,
     "Use Visiting Team", 0, &CommandLineInputs::UseVisitingTeam},
    {"VisitingTeam", OptionKind::Choice, &TOptionsForm::VisitingTeamBox, settings::TeamOptions,
     "Visiting Team", NoValue, &CommandLineInputs::VisitingTeam},
    {"UseGames", OptionKind::Flag, &TOptionsForm::UseGamesCheck, settings::TeamOptions, "Use Games", 0,
     &CommandLineInputs::UseGames},
    {"NumberOfGames", OptionKind::Number, &TOptionsForm::GamesBox, settings::TeamOptions, "Number Of Games",
     1, &CommandLineInputs::NumberOfGames},
    {"UseHomeTeam", OptionKind::Flag, &TOptionsForm::UseHomeCheck, settings::TeamOptions, "Use Home Team", 0,
     &CommandLineInputs::UseHomeTeam},
    {"HomeTeam", OptionKind::Choice, &TOptionsForm::HomeTeamBox, settings::TeamOptions, "Home Team", NoValue,
     &CommandLineInputs::HomeTeam},
    {"UsePitchingRotationVisitingTeam", OptionKind::Flag, &TOptionsForm::UseVisitingRotationCheck,
     settings::TeamOptions, "Use Pitching Rotation Visiting Team", 0,
     &CommandLineInputs::UsePitchingRotationVisitingTeam},
    {"VisitingTeamRotation", OptionKind::Number, &TOptionsForm::VisitingRotationBox, settings::TeamOptions,
     "Visiting Team Rotation", 3, &CommandLineInputs::VisitingTeamRotation},
    {"UsePitchingRotationHomeTeam", OptionKind::Flag, &TOptionsForm::UseHomeRotationCheck,
     settings::TeamOptions, "Use Pitching Rotation Home Team", 0,
     &CommandLineInputs::UsePitchingRotationHomeTeam},
    {"HomeTeamRotation", OptionKind::Number, &TOptionsForm::HomeRotationBox, settings::TeamOptions,
     "Home Team Rotation", 3, &CommandLineInputs::HomeTeamRotation},
    {"UseAutoManageVisitor", OptionKind::TriState, &TOptionsForm::UseVisitingAutoManage,
     settings::TeamOptions, "Use Auto Manage Visitor", 0, &CommandLineInputs::UseAutoManageVisitor},
    {"UseAutoManageHome", OptionKind::TriState, &TOptionsForm::UseHomeAutoManage, settings::TeamOptions,
     "Use Auto Manage Home", 0, &CommandLineInputs::UseAutoManageHome},
    {"UseAutoLineupVisitor", OptionKind::TriState, &TOptionsForm::UseVisitingAutoLineup,
     settings::TeamOptions, "Use Auto Lineup Visitor", 0, &CommandLineInputs::UseAutoLineupVisitor},
    {"UseAutoLineupHome", OptionKind::TriState, &TOptionsForm::UseHomeAutoLineup, settings::TeamOptions,
     "Use Auto Lineup Home", 0, &CommandLineInputs::UseAutoLineupHome},
    {"UseSpotStartersVisitor", OptionKind::TriState, &TOptionsForm::UseVisitingSpotStarters,
     settings::TeamOptions, "Use Spot Starters Visitor", 0, &CommandLineInputs::UseSpotStartersVisitor},
    {"UseSpotStartersHome", OptionKind::TriState, &TOptionsForm::UseHomeSpotStarters, settings::TeamOptions,
     "Use Spot Starters Home", 0, &CommandLineInputs::UseSpotStartersHome},
    {"UseAdjustBattingOrderVisitor", OptionKind::TriState, &TOptionsForm::UseVisitingAdjustBattingOrder,
     settings::TeamOptions, "Use Adjust Batting Order Visitor", 0,
     &CommandLineInputs::UseAdjustBattingOrderVisitor},
    {"UseAdjustBattingOrderHome", OptionKind::TriState, &TOptionsForm::UseHomeAdjustBattingOrder,
     settings::TeamOptions, "Use Adjust Batting Order Home", 0,
     &CommandLineInputs::UseAdjustBattingOrderHome},
    {"UseConcealStrategy", OptionKind::Flag, &TOptionsForm::UseConcealStrategyCheck, settings::TeamOptions,
     "Use Conceal Strategy", 0, &CommandLineInputs::UseConcealStrategy},
    {"UseDH", OptionKind::Flag, &TOptionsForm::UseDHCheck, settings::TeamOptions, "Use DH", 0,
     &CommandLineInputs::UseDH},
    {"VisitingPitcherIndex", OptionKind::Index, &TOptionsForm::VisitingPitcherBox, settings::TeamOptions,
     "Visiting Pitcher", 0, &CommandLineInputs::VisitingPitcherEntry},
    {"HomePitcherIndex", OptionKind::Index, &TOptionsForm::HomePitcherBox, settings::TeamOptions,
     "Home Pitcher", 0, &CommandLineInputs::HomePitcherEntry},
    {"UseSoundEffects", OptionKind::Flag, &TOptionsForm::UseSoundEffectsCheck, settings::MiscOptions,
     "Use Sound Effects", 0, &CommandLineInputs::UseSoundEffects},
    {"UseFocusing", OptionKind::Flag, &TOptionsForm::UseFocusingCheck, settings::MiscOptions, "Use Focusing",
     0, &CommandLineInputs::UseFocusing},
    {"UseDelayFactor", OptionKind::Flag, &TOptionsForm::UseDelayCheck, settings::MiscOptions,
     "Use Delay Factor", 0, &CommandLineInputs::UseDelayFactor},
    {"DelayFactor", OptionKind::Number, &TOptionsForm::DelayBox, settings::MiscOptions, "Delay Factor", 0,
     &CommandLineInputs::DelayFactor},
    {"UseNormalization", OptionKind::Flag, &TOptionsForm::UseNormalizationCheck, settings::MiscOptions,
     "Use Normalization", 0, &CommandLineInputs::UseNormalization},
    {"NormalizationFactor", OptionKind::Text, &TOptionsForm::NormalizationBox, settings::MiscOptions,
     "Normalization Factor", NoValue, &CommandLineInputs::NormalizationFactor},
    {"UseScheduleFile", OptionKind::Flag, &TOptionsForm::UseScheduleFileCheck, settings::ScheduleOptions,
     "Use Schedule File", 0, &CommandLineInputs::UseScheduleFile},
    {"ScheduleFile", OptionKind::Choice, &TOptionsForm::ScheduleFileBox, settings::ScheduleOptions,
     "Schedule File", NoValue, &CommandLineInputs::ScheduleFile},
    {"UseSeriesFile", OptionKind::Flag, &TOptionsForm::UseSeriesFileCheck, settings::ScheduleOptions,
     "Use Series File", 0, &CommandLineInputs::UseSeriesFile},
    {"SeriesFile", OptionKind::Choice, &TOptionsForm::SeriesFileBox, settings::ScheduleOptions, "Series File",
     NoValue, &CommandLineInputs::SeriesFile},
    {"UsePitchingRotation", OptionKind::Flag, &TOptionsForm::UsePitcherRotationCheck,
     settings::ScheduleOptions, "Use Pitching Rotation", 0, &CommandLineInputs::UsePitchingRotation},
    {"Rotation", OptionKind::Number, &TOptionsForm::PitcherRotationBox, settings::ScheduleOptions, "Rotation",
     3, &CommandLineInputs::Rotation},
    {"UseAutoLineup", OptionKind::Flag, &TOptionsForm::UseAutoLineupCheck, settings::ScheduleOptions,
     "Use Auto Lineup", 0, &CommandLineInputs::UseAutoLineup},
    {"UseSpotStarters", OptionKind::Flag, &TOptionsForm::UseSpotStartersCheck, settings::ScheduleOptions,
     "Use Spot Starters", 0, &CommandLineInputs::UseSpotStarters},
    {"DHHome", OptionKind::Flag, &TOptionsForm::UseHomeDHCheck, settings::ScheduleOptions, "DH Home", 0,
     &CommandLineInputs::DHHome},
    {"DHAway", OptionKind::Flag, &TOptionsForm::UseAwayDHCheck, settings::ScheduleOptions, "DH Away", 0,
     &CommandLineInputs::DHAway},
    {"DHNever", OptionKind::Flag, &TOptionsForm::UseNeverDHCheck, settings::ScheduleOptions, "DH Never", 0,
     &CommandLineInputs::DHNever},
    {"PauseAfterEachGame", OptionKind::Flag, &TOptionsForm::UsePauseAfterEachGameCheck,
     settings::ScheduleOptions, "Pause After Each Game", 0, &CommandLineInputs::PauseAfterEachGame},
    {"UseStatsFilePath", OptionKind::Flag, &TOptionsForm::UseStatFilePathCheck, settings::StatFileOptions,
     "Use Stats File Path", 0, &CommandLineInputs::UseStatsFilePath},
    {"StatsFilePath", OptionKind::Text, &TOptionsForm::StatFilePathBox, settings::StatFileOptions,
     "Stats File Path", NoValue, &CommandLineInputs::StatsFilePathShort},
    {"UseStatsFile", OptionKind::Flag, &TOptionsForm::UseStatFileCheck, settings::StatFileOptions,
     "Use Stats File", 0, &CommandLineInputs::UseStatsFile},
    {"ClearStatsFile", OptionKind::Flag, &TOptionsForm::ClearStatFileCheck, settings::StatFileOptions,
     "Clear Stats File", 0},
    {"StatsFile", OptionKind::Text, &TOptionsForm::StatFileBox, settings::StatFileOptions, "Stats File",
     NoValue, &CommandLineInputs::StatsFile},
    {"UseBoxScoreFile", OptionKind::Flag, &TOptionsForm::UseBoxScoreCheck, settings::StatFileOptions,
     "Use Box Score File", 0, &CommandLineInputs::UseBoxScoreFile},
    {"ClearBoxScoreFile", OptionKind::Flag, &TOptionsForm::ClearBoxScoreCheck, settings::StatFileOptions,
     "Clear Box Score File", 0},
    {"BoxScoreFile", OptionKind::Text, &TOptionsForm::BoxScoreBox, settings::StatFileOptions,
     "Box Score File", NoValue, &CommandLineInputs::BoxScoreFile},
    {"UseScoreCardFile", OptionKind::Flag, &TOptionsForm::UseScoreCardCheck, settings::StatFileOptions,
     "Use Score Card File", 0, &CommandLineInputs::UseScoreCardFile},
    {"ClearScoreCardFile", OptionKind::Flag, &TOptionsForm::ClearScoreCardCheck, settings::StatFileOptions,
     "Clear Score Card File", 0},
    {"ScoreCardFile", OptionKind::Text, &TOptionsForm::ScoreCardBox, settings::StatFileOptions,
     "Score Card File", NoValue, &CommandLineInputs::ScoreCardFile},
    {"UseStarBoxFile", OptionKind::Flag, &TOptionsForm::UseStarBoxCheck, settings::StatFileOptions,
     "Use Star Box File", 0, &CommandLineInputs::UseStarBoxFile},
    {"ClearStarBoxFile", OptionKind::Flag, &TOptionsForm::ClearStarBoxCheck, settings::StatFileOptions,
     "Clear Star Box File", 0},
    {"StarBoxFile", OptionKind::Text, &TOptionsForm::StarBoxBox, settings::StatFileOptions, "Star Box File",
     NoValue, &CommandLineInputs::StarBoxFile},
    {"UseCommandFile", OptionKind::Flag, &TOptionsForm::UseCommandFileCheck, settings::StatFileOptions,
     "Use Command File", 0},
    {"CommandFileName", OptionKind::Text, &TOptionsForm::CommandFileBox, settings::StatFileOptions,
     "Command File Name", NoValue},
}};

// Each kind is held by its kind of control.
constexpr bool kindMatchesControl(const SimulationOption& option) {
    // Only the type of the member pointer is compared, not which member it names. A Rotation row
    // pointing at DelayBox would pass, since both are SpinEdit controls, so the right member
    // remains the row's own responsibility.
    switch (option.kind) {
    case OptionKind::Flag:
        // The UseDH row holds UseDHCheck, a CheckBox, and passes here. Were its kind changed to
        // Number, the SpinEdit test would run instead and give false.
        return std::holds_alternative<CheckBox TOptionsForm::*>(option.control);
    case OptionKind::Number:
        return std::holds_alternative<SpinEdit TOptionsForm::*>(option.control);
    case OptionKind::TriState:
        return std::holds_alternative<UpDown TOptionsForm::*>(option.control);
    case OptionKind::Choice:
    case OptionKind::Index:
        // The control cannot tell Choice from Index. Only the input type can, so for a ComboBox
        // row without an input a mix-up of the two would pass both checks.
        return std::holds_alternative<ComboBox TOptionsForm::*>(option.control);
    case OptionKind::Text:
        return std::holds_alternative<EditBox TOptionsForm::*>(option.control);
    }
    // Reached when a kind has no case above. False is the strict answer: it fails the assertion
    // below instead of letting an unchecked row through.
    return false;
}
// A static_assert takes an expression, not a loop, so the loop sits in a lambda that is called on
// the spot during compilation. The count 59 in the array's type must change together with the
// rows: too many rows do not compile, but too few leave value-initialised rows at the end, and
// those are Flag rows with a null CheckBox pointer that satisfy both assertions.
static_assert([] {
    for (const SimulationOption& option : SimulationOptions)
        if (!kindMatchesControl(option)) return false;
    return true;
}());

// Each kind goes into its kind of input field.
constexpr bool inputMatchesKind(const SimulationOption& option) {
    // Comes before the switch because a missing input is allowed for every kind, while no case
    // below accepts std::monostate.
    if (std::holds_alternative<std::monostate>(option.input)) return true;
    switch (option.kind) {
    case OptionKind::Flag:
        return std::holds_alternative<bool CommandLineInputs::*>(option.input);
    case OptionKind::Number:
        return std::holds_alternative<int CommandLineInputs::*>(option.input);
    case OptionKind::TriState:
    case OptionKind::Choice:
    case OptionKind::Text:
        // All three travel as text: a tri-state as its letter, a choice as the chosen item, a text
        // as typed. NormalizationFactor is a Text row too, so it reaches the inputs as a string
        // and not as a number.
        return std::holds_alternative<std::string CommandLineInputs::*>(option.input);
    case OptionKind::Index:
        // The optional lets the inputs tell "no entry" apart from an entry whose text is empty,
        // which a plain string could not.
        return std::holds_alternative<std::optional<std::string> CommandLineInputs::*>(option.input);
    }
    return false;
}
// Kept apart from the control check, so the assertion that fails already tells whether the control
// or the input of a row is the one that does not fit.
static_assert([] {
    for (const SimulationOption& option : SimulationOptions)
        if (!inputMatchesKind(option)) return false;
    return true;
}());

// The place of a field in the table; a field that is not there does not compile.
consteval size_t simulationOptionIndex(std::string_view field) {
    // Gives the zero-based place: "ClearAllAfterRun" is 0 and "UseVisitingTeam" is 3. These
    // numbers shift when a row is inserted or moved, so callers should ask by name and not write
    // the number down. The linear search costs nothing at run time, as a consteval function is
    // evaluated during compilation.
    for (size_t i = 0; i < SimulationOptions.size(); ++i)
        if (SimulationOptions[i].field == field) return i;
    // Never thrown at run time. A constant evaluation may not reach a throw, so a misspelt name
    // becomes a compile error at the call.
    throw "no such simulation option";
}

} // namespace velmora
