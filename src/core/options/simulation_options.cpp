/*
 * Moves the run options between the settings file, the program state and the dialog's controls,
 * and puts them back to their starting values. Loading and saving walk the SimulationOptions
 * table, where each row names a section, a key and a control, and the row's kind decides how the
 * value is read or written. Loading is split into three stretches of that table, because the
 * option type and version come before the team rows and the rosters must be read right after them.
 * Clearing does not use the table but sets the controls one by one, so a new option needs a line
 * there as well.
 */
#include "options/simulation_options.h"

#include "platform/error.h"
#include "options/automation.h"
#include "platform/file_lookup.h"
#include "settings/program_state.h"
#include "options/run_options.h"
#include "settings/settings_keys.h"

#include <initializer_list>
#include <optional>
#include <utility>

namespace velmora {

namespace {

// The rows that the state of the program and the rosters come between.
constexpr size_t FirstTeamOption = simulationOptionIndex("UseVisitingTeam");
// One past the HomeTeam row, because the loops stop before their upper bound: were HomeTeam row 9,
// this would be 10 and row 9 would still load ahead of the rosters.
constexpr size_t FirstOptionAfterRosters = simulationOptionIndex("HomeTeam") + 1;

// The first entry equal to the text ignoring letter case; none for an empty text.
int entryIgnoringCase(const ComboBox& box, const std::string& text) {
    // An empty text must not match an empty entry, so it is turned away before the search; -1
    // leaves the box with nothing chosen.
    if (text.empty()) return -1;
    const std::vector<std::string>& items = box.items();
    for (size_t i = 0; i < items.size(); ++i)
        if (equalsIgnoringAsciiCase(items[i], text)) return static_cast<int>(i);
    return -1;
}

// Sets a control from the settings file. A check box, spin edit or edit raises its
// event as a user's change would, so its rule runs; a drop-down or an up-down set
// from code raises none (controls/change_events.h).
void loadOption(const ProgramState& home, TOptionsForm& form, const SimulationOption& option) {
    // Both readers run only in the case that calls them, so a row is read once and as the type its
    // kind needs. A missing number falls back to the row's own default, a missing text to an empty
    // one.
    const auto integer = [&] {
        return home.ReadSettingInteger(option.section, option.key, option.whenMissing);
    };
    const auto text = [&] { return home.ReadSettingString(option.section, option.key, ""); };
    // The kind must agree with the type of control pointer the row holds, since std::get throws on
    // a mismatch.
    switch (option.kind) {
    // Any number but 0 ticks the box, so a stored 2 loads as ticked and is saved again as 1.
    case OptionKind::Flag:
        (form.*std::get<CheckBox TOptionsForm::*>(option.control)).setChecked(integer() != 0);
        break;
    case OptionKind::Number:
        (form.*std::get<SpinEdit TOptionsForm::*>(option.control)).setValue(integer());
        break;
    // Only the position changes here; the letter beside it is left alone, and FormShow calls
    // ShowAutomationLetters after the load.
    case OptionKind::TriState:
        (form.*std::get<UpDown TOptionsForm::*>(option.control)).setPosition(integer());
        break;
    // The box must be filled before this runs, as the text is looked up among its entries: with
    // "ABC" and "XYZ" listed, a stored "xyz" chooses index 1, and a name no longer listed chooses
    // nothing.
    case OptionKind::Choice: {
        ComboBox& box = form.*std::get<ComboBox TOptionsForm::*>(option.control);
        box.setItemIndex(entryIgnoringCase(box, text()));
        break;
    }
    case OptionKind::Index:
        (form.*std::get<ComboBox TOptionsForm::*>(option.control)).setItemIndex(integer());
        break;
    case OptionKind::Text:
        (form.*std::get<EditBox TOptionsForm::*>(option.control)).setText(text());
        break;
    }
}

void saveOption(const ProgramState& home, const TOptionsForm& form, const SimulationOption& option) {
    switch (option.kind) {
    case OptionKind::Flag:
        home.WriteSettingInteger(option.section, option.key,
                                 (form.*std::get<CheckBox TOptionsForm::*>(option.control)).checked() ? 1
                                                                                                      : 0);
        break;
    case OptionKind::Number:
        home.WriteSettingInteger(option.section, option.key,
                                 (form.*std::get<SpinEdit TOptionsForm::*>(option.control)).value());
        break;
    case OptionKind::TriState:
        home.WriteSettingInteger(option.section, option.key,
                                 (form.*std::get<UpDown TOptionsForm::*>(option.control)).position());
        break;
    // The text is stored rather than the index, so the choice can be found again after the list
    // has gained, lost or reordered entries.
    case OptionKind::Choice:
        home.WriteSettingString(option.section, option.key,
                                (form.*std::get<ComboBox TOptionsForm::*>(option.control)).text());
        break;
    case OptionKind::Index:
        home.WriteSettingInteger(option.section, option.key,
                                 (form.*std::get<ComboBox TOptionsForm::*>(option.control)).itemIndex());
        break;
    case OptionKind::Text:
        home.WriteSettingString(option.section, option.key,
                                (form.*std::get<EditBox TOptionsForm::*>(option.control)).text());
        break;
    }
}

void setChecked(std::initializer_list<CheckBox*> boxes, bool checked) {
    for (CheckBox* box : boxes)
        box->setChecked(checked);
}

void setEnabled(std::initializer_list<Component*> controls, bool enabled) {
    for (Component* control : controls)
        control->setEnabled(enabled);
}

} // namespace

// The team and file boxes must already be listed, as FormShow does through RefreshFileLists, or
// the stored names would match nothing.
void loadOptions(ProgramState& state, TOptionsForm& form) {
    // The loaded teams are now the latest word: the list's choice is no longer kept.
    form.teamsFromList = {};
    // An empty or missing key (a file removed or cut by hand) keeps the running one.
    if (std::string home = state.ReadSettingString(settings::Location, settings::HomeDirectory, "");
        !home.empty())
        state.HomeDirectory = std::move(home);
    // Unlike the home folder above, a missing key empties this one instead of keeping the running
    // value.
    state.DatDirectory = state.ReadSettingString(settings::Location, settings::DatDirectory, "");
    for (size_t i = 0; i < FirstTeamOption; ++i)
        loadOption(state, form, SimulationOptions[i]);
    // A missing key gives the Team type. The type table must hold a Team row, because the pointer
    // to it is followed directly.
    state.OptionType = OptionTypeValue::fromStored(state.ReadSettingString(
        settings::Options, settings::OptionType, optionTypeRow(OptionTypeKind::Team)->stored));
    // The index comes from the running state, not from the settings file; DoneButtonClick keeps it
    // in step with the box.
    form.VersionBox.setItemIndex(state.VersionIndex);
    for (size_t i = FirstTeamOption; i < FirstOptionAfterRosters; ++i)
        loadOption(state, form, SimulationOptions[i]);
    // A team box chosen from code raises no change, so each side's roster is read
    // here, once both teams are in. A team file that cannot be opened leaves its
    // side's lists empty but does not end the load: the options after it would
    // keep their cleared values, and the next save would store those over the
    // ones the user kept. Its error is raised once everything else is in; a
    // second one is shown first.
    std::optional<Error> rosterError;
    for (ComboBox* teamBox : {&form.VisitingTeamBox, &form.HomeTeamBox}) {
        try {
            form.VisitingTeamBoxChange(*teamBox);
        } catch (const Error& error) {
            // If both files fail, the visiting error is shown here and the home error takes its
            // place to be thrown at the end; if only one fails, nothing is shown here.
            if (rosterError) form.app().showException(*rosterError);
            rosterError = error;
        }
    }
    // A choice in a box that the rosters fill could not be matched any earlier.
    for (size_t i = FirstOptionAfterRosters; i < SimulationOptions.size(); ++i)
        loadOption(state, form, SimulationOptions[i]);
    // FormShow catches this and carries on opening the dialog.
    if (rosterError) throw *rosterError;
}

// Needs no stop for the rosters, since it only reads the controls, so everything from the team
// rows on goes in one loop.
void saveOptions(const ProgramState& state, const TOptionsForm& form) {
    state.WriteSettingString(settings::Location, settings::HomeDirectory, state.HomeDirectory);
    state.WriteSettingString(settings::Location, settings::DatDirectory, state.DatDirectory);
    for (size_t i = 0; i < FirstTeamOption; ++i)
        saveOption(state, form, SimulationOptions[i]);
    state.WriteSettingString(settings::Options, settings::OptionType, state.OptionType.stored());
    state.WriteSettingInteger(settings::Versions, settings::LastUsed, state.VersionIndex);
    for (size_t i = FirstTeamOption; i < SimulationOptions.size(); ++i)
        saveOption(state, form, SimulationOptions[i]);
}

// Leaves the folders and the version index in the state as they are. Ticks are set before enabled
// states, because a changed check box runs its rule, which may enable or disable other controls.
void clearOptions(ProgramState& state, TOptionsForm& f) {
    f.teamsFromList = {};
    // Team page.
    setChecked({&f.UseVisitorCheck, &f.UseGamesCheck, &f.UseHomeCheck}, true);
    setChecked({&f.UseVisitingRotationCheck, &f.UseHomeRotationCheck, &f.UseDHCheck}, false);
    setEnabled({&f.UseVisitorCheck, &f.UseGamesCheck, &f.UseHomeCheck}, true);
    setEnabled({&f.UseVisitingRotationCheck, &f.UseHomeRotationCheck}, false);
    setEnabled({&f.UseDHCheck, &f.EditVisitorButton, &f.EditHomeButton, &f.VisitingTeamBox, &f.HomeTeamBox,
                &f.VisitingPitcherBox, &f.HomePitcherBox, &f.GamesBox},
               true);
    setEnabled({&f.VisitingRotationBox, &f.HomeRotationBox}, false);
    // The up-down raises no event when set from code, so the letter is written by hand; "N" is
    // what position 0 stands for.
    for (const AutomationSetting& setting : AutomationSettings) {
        (f.*setting.upDown).setPosition(0);
        (f.*setting.letter).setCaption("N");
    }
    setEnabled({&f.UseVisitingAutoManage, &f.UseHomeAutoManage, &f.UseVisitingAutoLineup,
                &f.UseHomeAutoLineup, &f.UseVisitingAdjustBattingOrder, &f.UseHomeAdjustBattingOrder},
               true);
    // The only two of the eight automation settings that start disabled.
    setEnabled({&f.UseVisitingSpotStarters, &f.UseHomeSpotStarters}, false);
    f.UseConcealStrategyCheck.setChecked(false);
    for (ComboBox* box : {&f.VisitingTeamBox, &f.HomeTeamBox, &f.VisitingPitcherBox, &f.HomePitcherBox})
        box->setItemIndex(-1);
    f.GamesBox.setValue(1);
    f.VisitingRotationBox.setValue(5);
    f.HomeRotationBox.setValue(5);
    // Dropping the team choice from code raises no change, so the batters and pitchers of the
    // former teams are emptied here.
    f.VisitingBattersList.clear();
    f.HomeBattersList.clear();
    f.VisitingPitcherBox.clear();
    f.HomePitcherBox.clear();

    // Schedule page.
    setChecked({&f.UseScheduleFileCheck, &f.UseSeriesFileCheck, &f.UsePitcherRotationCheck,
                &f.UseAutoLineupCheck, &f.UseSpotStartersCheck},
               false);
    // The three DH boxes can change one another through their rules, so look at those before
    // reordering these lines.
    f.UseHomeDHCheck.setChecked(true);
    setChecked({&f.UseAwayDHCheck, &f.UseNeverDHCheck, &f.UsePauseAfterEachGameCheck}, false);
    setEnabled({&f.ScheduleFileBox, &f.SeriesFileBox, &f.PitcherRotationBox}, false);
    f.ScheduleFileBox.setItemIndex(-1);
    f.SeriesFileBox.setItemIndex(-1);
    f.PitcherRotationBox.setValue(5);

    // Misc page.
    f.UseSoundEffectsCheck.setChecked(true);
    f.UseFocusingCheck.setChecked(false);
    f.UseDelayCheck.setChecked(true);
    f.UseNormalizationCheck.setChecked(false);
    setEnabled({&f.UseSoundEffectsCheck, &f.UseFocusingCheck, &f.UseDelayCheck, &f.UseNormalizationCheck},
               true);
    // Each value box follows its check box: the delay is ticked and open, the normalization
    // unticked and closed.
    f.DelayBox.setEnabled(true);
    f.NormalizationBox.setEnabled(false);
    f.DelayBox.setValue(3);
    f.NormalizationBox.setText("");

    // Statistics page.
    f.UseStatFilePathCheck.setChecked(false);
    setEnabled({&f.GetStatFilePathButton, &f.CreateNewStatFileDirectoryButton, &f.StatFilePathBox}, false);
    f.StatFilePathBox.setText("");
    setChecked({&f.UseStatFileCheck, &f.ClearStatFileCheck, &f.UseBoxScoreCheck, &f.ClearBoxScoreCheck,
                &f.UseScoreCardCheck, &f.ClearScoreCardCheck, &f.UseStarBoxCheck, &f.ClearStarBoxCheck,
                &f.UseCommandFileCheck},
               false);
    setEnabled({&f.ClearStatFileCheck, &f.ClearBoxScoreCheck, &f.ClearScoreCardCheck, &f.ClearStarBoxCheck},
               false);
    // The list's array lives as long as this variable, so both loops below can use it.
    const std::initializer_list<EditBox*> nameBoxes = {&f.StatFileBox, &f.BoxScoreBox, &f.ScoreCardBox,
                                                       &f.StarBoxBox, &f.CommandFileBox};
    for (EditBox* box : nameBoxes)
        box->setEnabled(false);
    for (EditBox* box : nameBoxes)
        box->setText("");

    // Program page.
    f.ClearAllOptionsCheck.setChecked(true);
    // While this is unticked, DoneButtonClick does not call saveOptions.
    f.SaveOptionsCheck.setChecked(false);
    f.ShowDetailedErrorsCheck.setChecked(true);
    f.ShowDetailedErrorsLabel.setEnabled(true);

    // The type drop-down is not touched here; FormShow sets it from the state's value.
    state.OptionType = OptionTypeKind::Team;
}

} // namespace velmora
