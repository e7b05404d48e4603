/*
 * Checks how the simulation options travel between the settings file and the controls of the
 * Options dialog: loading, clearing, saving, and the corrections made to odd values on the way. A
 * typical test writes a settings text, starts the program on it, drives the home form's menu items
 * or the dialog, and then compares the controls with literals or reads the file back. The
 * table-wide tests walk SimulationOptions and use shownValue to turn a control into its stored
 * text, so one loop covers flags, numbers, texts and list positions. Saved team and file names can
 * only be chosen once the lists offer them, so the data files have to exist when the lists are
 * filled.
 */
#include "options_fixture.h"

#include "options/automation.h"
#include "options/simulation_options.h"

#include <gtest/gtest.h>
#include <map>
#include <string_view>

namespace velmora {
namespace {

using testing::OptionsFixture;

// Adds nothing to the fixture; it gives these tests a suite name and LoadedFromEveryKey a base to
// derive from.
class SimulationOptionsTest : public OptionsFixture {};

// The value a control holds, in the form the settings file stores it.
std::string shownValue(TOptionsForm& f, const SimulationOption& option) {
    // The option holds a pointer to one member of the form, in a variant over the control types.
    // The visit calls the lambda with the pointer type actually held, so the branch is picked at
    // compile time for that control. A control type added to the variant needs a branch here too,
    // because the lambda would otherwise end without returning a string.
    return std::visit(
        [&](auto member) -> std::string {
            auto& control = f.*member;
            using Control = std::decay_t<decltype(control)>;
            // The decayed type is compared because decltype(control) is a reference and would
            // match none of the control types.
            if constexpr (std::is_same_v<Control, CheckBox>) return control.checked() ? "1" : "0";
            if constexpr (std::is_same_v<Control, SpinEdit>) return std::to_string(control.value());
            if constexpr (std::is_same_v<Control, UpDown>) return std::to_string(control.position());
            // A combo box is stored in one of two ways. An Index option stores the position, so
            // the third pitcher is "2" and no choice is "-1"; other combo options store the text,
            // such as "MILL87", and no choice is an empty string.
            if constexpr (std::is_same_v<Control, ComboBox>)
                return option.kind == OptionKind::Index ? std::to_string(control.itemIndex())
                                                        : control.text();
            if constexpr (std::is_same_v<Control, EditBox>) return control.text();
        },
        option.control);
}

// What clearing leaves in each option's control, as the settings file would store it.
const std::map<std::string_view, std::string> ClearedValues = {
    {"ClearAllAfterRun", "1"},
    {"SaveAllOptions", "0"},
    {"ShowDetailedErrorMessages", "1"},
    {"UseVisitingTeam", "1"},
    {"VisitingTeam", ""},
    {"UseGames", "1"},
    {"NumberOfGames", "1"},
    {"UseHomeTeam", "1"},
    {"HomeTeam", ""},
    {"UsePitchingRotationVisitingTeam", "0"},
    {"VisitingTeamRotation", "5"},
    {"UsePitchingRotationHomeTeam", "0"},
    {"HomeTeamRotation", "5"},
    {"UseAutoManageVisitor", "0"},
    {"UseAutoManageHome", "0"},
    {"UseAutoLineupVisitor", "0"},
    {"UseAutoLineupHome", "0"},
    {"UseSpotStartersVisitor", "0"},
    {"UseSpotStartersHome", "0"},
    {"UseAdjustBattingOrderVisitor", "0"},
    {"UseAdjustBattingOrderHome", "0"},
    {"UseConcealStrategy", "0"},
    {"UseDH", "0"},
    {"VisitingPitcherIndex", "-1"},
    {"HomePitcherIndex", "-1"},
    {"UseSoundEffects", "1"},
    {"UseFocusing", "0"},
    {"UseDelayFactor", "1"},
    {"DelayFactor", "3"},
    {"UseNormalization", "0"},
    {"NormalizationFactor", ""},
    {"UseScheduleFile", "0"},
    {"ScheduleFile", ""},
    {"UseSeriesFile", "0"},
    {"SeriesFile", ""},
    {"UsePitchingRotation", "0"},
    {"Rotation", "5"},
    {"UseAutoLineup", "0"},
    {"UseSpotStarters", "0"},
    {"DHHome", "1"},
    {"DHAway", "0"},
    {"DHNever", "0"},
    {"PauseAfterEachGame", "0"},
    {"UseStatsFilePath", "0"},
    {"StatsFilePath", ""},
    {"UseStatsFile", "0"},
    {"ClearStatsFile", "0"},
    {"StatsFile", ""},
    {"UseBoxScoreFile", "0"},
    {"ClearBoxScoreFile", "0"},
    {"BoxScoreFile", ""},
    {"UseScoreCardFile", "0"},
    {"ClearScoreCardFile", "0"},
    {"ScoreCardFile", ""},
    {"UseStarBoxFile", "0"},
    {"ClearStarBoxFile", "0"},
    {"StarBoxFile", ""},
    {"UseCommandFile", "0"},
    {"CommandFileName", ""},
};

// Looks up by the field name, not the key in the settings file: the key "Visiting Pitcher" belongs
// to the field "VisitingPitcherIndex". Because at() throws for a name that is not in the map, an
// option added to the table without a cleared value fails the test instead of passing unnoticed.
std::string clearedValue(const SimulationOption& option) { return ClearedValues.at(option.field); }

// Every key with a value other than its cleared one.
const char* const DirtySettings =
    "[Options]\r\nClear All After Run=0\r\nSave All Options=1\r\n"
    "Show Detailed Error Messages=0\r\nOption Type=Sch\r\n"
    "[Team Options]\r\nUse Visiting Team=1\r\nVisiting Team=mill87\r\nUse Games=1\r\n"
    "Number Of Games=162\r\nUse Home Team=1\r\nHome Team=Bos75\r\n"
    "Use Pitching Rotation Visiting Team=1\r\nVisiting Team Rotation=4\r\n"
    "Use Pitching Rotation Home Team=1\r\nHome Team Rotation=3\r\n"
    "Use Auto Manage Visitor=1\r\nUse Auto Manage Home=2\r\n"
    "Use Auto Lineup Visitor=2\r\nUse Auto Lineup Home=1\r\n"
    "Use Spot Starters Visitor=1\r\nUse Spot Starters Home=2\r\n"
    "Use Adjust Batting Order Visitor=2\r\nUse Adjust Batting Order Home=1\r\n"
    "Use Conceal Strategy=1\r\nUse DH=1\r\nVisiting Pitcher=2\r\nHome Pitcher=1\r\n"
    "[Misc Options]\r\nUse Sound Effects=1\r\nUse Focusing=1\r\nUse Delay Factor=1\r\n"
    "Delay Factor=7\r\nUse Normalization=1\r\nNormalization Factor=0.95\r\n"
    "[Schedule Options]\r\nUse Schedule File=0\r\nSchedule File=\r\n"
    "Use Series File=1\r\nSeries File=WS.SER\r\nUse Pitching Rotation=1\r\n"
    "Rotation=4\r\nUse Auto Lineup=1\r\nUse Spot Starters=1\r\nDH Home=0\r\n"
    "DH Away=0\r\nDH Never=1\r\nPause After Each Game=1\r\n"
    "[Stat File Options]\r\nUse Stats File Path=1\r\nStats File Path=/stats\r\n"
    "Use Stats File=1\r\nClear Stats File=1\r\nStats File=season\r\n"
    "Use Box Score File=1\r\nClear Box Score File=0\r\nBox Score File=box1\r\n"
    "Use Score Card File=1\r\nClear Score Card File=1\r\nScore Card File=card\r\n"
    "Use Star Box File=1\r\nClear Star Box File=0\r\nStar Box File=star\r\n"
    "Use Command File=1\r\nCommand File Name=cmd\r\n";

// Runs its tests after the dialog has been opened on DirtySettings. The data files are written
// before the program starts so that the saved names have list entries to match.
class LoadedFromEveryKey : public SimulationOptionsTest {
protected:
    void SetUp() override {
        // The file name is in capitals while the settings say "mill87", which puts the case-blind
        // match to the test. The four pitchers make the saved visiting position 2 valid, and the
        // three of Bos75 do the same for the home position 1.
        writeTeam("MILL87.DAT", std::vector<int>{5, 5, 5, 5});
        writeTeam("Bos75.dat", std::vector<int>{5, 5, 5});
        testing::writeFile(datDir / "ws.ser", "");
        // Gives the folder a schedule file although the saved schedule name is empty, so the
        // expected position of -1 shows that nothing was chosen rather than that nothing was
        // there.
        testing::writeFile(datDir / "season.sch", "");
        startWith(DirtySettings);
        openOptions();
    }
};

// Names the controls one by one instead of looping over SimulationOptions. A loop would take the
// control from the same table that the loading goes by, and an option tied to the wrong control
// there could go unseen.
TEST_F(LoadedFromEveryKey, EachKeyReachesItsControl) {
    EXPECT_FALSE(f().ClearAllOptionsCheck.checked());
    EXPECT_TRUE(f().SaveOptionsCheck.checked());
    EXPECT_FALSE(f().ShowDetailedErrorsCheck.checked());
    // The option type is checked on the program state, as the text that goes to the file, and not
    // through a control.
    EXPECT_EQ(state().OptionType.stored(), "Sch");
    EXPECT_TRUE(f().UseVisitorCheck.checked());
    // Chosen ignoring letter case, shown in the list's own case.
    EXPECT_EQ(f().VisitingTeamBox.text(), "MILL87");
    EXPECT_TRUE(f().UseGamesCheck.checked());
    EXPECT_EQ(f().GamesBox.value(), 162);
    EXPECT_TRUE(f().UseHomeCheck.checked());
    EXPECT_EQ(f().HomeTeamBox.text(), "Bos75");
    EXPECT_TRUE(f().UseVisitingRotationCheck.checked());
    EXPECT_EQ(f().VisitingRotationBox.value(), 4);
    EXPECT_TRUE(f().UseHomeRotationCheck.checked());
    EXPECT_EQ(f().HomeRotationBox.value(), 3);
    // The saved values in the order Auto Manage, Auto Lineup, Spot Starters, Adjust Batting Order,
    // with the visitor before the home team in each pair. Position 0 shows "N", 1 shows "Y" and 2
    // shows "C". The loop runs to the size of AutomationSettings, so a setting added or moved
    // there needs the same change in both arrays.
    const int positions[] = {1, 2, 2, 1, 1, 2, 2, 1};
    const char* letters[] = {"Y", "C", "C", "Y", "Y", "C", "C", "Y"};
    for (size_t i = 0; i < AutomationSettings.size(); ++i) {
        EXPECT_EQ((f().*AutomationSettings[i].upDown).position(), positions[i]) << i;
        EXPECT_EQ((f().*AutomationSettings[i].letter).caption(), letters[i]) << i;
    }
    EXPECT_TRUE(f().UseConcealStrategyCheck.checked());
    EXPECT_TRUE(f().UseDHCheck.checked());
    // The list has to be filled from the chosen team's file before the saved position is applied,
    // since position 2 means nothing in an empty list.
    EXPECT_EQ(f().VisitingPitcherBox.items().size(), 4u);
    EXPECT_EQ(f().VisitingPitcherBox.itemIndex(), 2);
    EXPECT_EQ(f().HomePitcherBox.itemIndex(), 1);
    EXPECT_TRUE(f().UseSoundEffectsCheck.checked());
    EXPECT_TRUE(f().UseFocusingCheck.checked());
    EXPECT_TRUE(f().UseDelayCheck.checked());
    EXPECT_EQ(f().DelayBox.value(), 7);
    EXPECT_TRUE(f().UseNormalizationCheck.checked());
    EXPECT_EQ(f().NormalizationBox.text(), "0.95");
    EXPECT_FALSE(f().UseScheduleFileCheck.checked());
    EXPECT_EQ(f().ScheduleFileBox.itemIndex(), -1);
    EXPECT_TRUE(f().UseSeriesFileCheck.checked());
    EXPECT_EQ(f().SeriesFileBox.text(), "ws.ser");
    EXPECT_TRUE(f().UsePitcherRotationCheck.checked());
    EXPECT_EQ(f().PitcherRotationBox.value(), 4);
    EXPECT_TRUE(f().UseAutoLineupCheck.checked());
    EXPECT_TRUE(f().UseSpotStartersCheck.checked());
    EXPECT_FALSE(f().UseHomeDHCheck.checked());
    EXPECT_FALSE(f().UseAwayDHCheck.checked());
    EXPECT_TRUE(f().UseNeverDHCheck.checked());
    EXPECT_TRUE(f().UsePauseAfterEachGameCheck.checked());
    EXPECT_TRUE(f().UseStatFilePathCheck.checked());
    EXPECT_EQ(f().StatFilePathBox.text(), "/stats");
    EXPECT_TRUE(f().UseStatFileCheck.checked());
    EXPECT_TRUE(f().ClearStatFileCheck.checked());
    EXPECT_EQ(f().StatFileBox.text(), "season");
    EXPECT_TRUE(f().UseBoxScoreCheck.checked());
    EXPECT_FALSE(f().ClearBoxScoreCheck.checked());
    EXPECT_EQ(f().BoxScoreBox.text(), "box1");
    EXPECT_TRUE(f().UseScoreCardCheck.checked());
    EXPECT_TRUE(f().ClearScoreCardCheck.checked());
    EXPECT_EQ(f().ScoreCardBox.text(), "card");
    EXPECT_TRUE(f().UseStarBoxCheck.checked());
    EXPECT_FALSE(f().ClearStarBoxCheck.checked());
    EXPECT_EQ(f().StarBoxBox.text(), "star");
    EXPECT_TRUE(f().UseCommandFileCheck.checked());
    EXPECT_EQ(f().CommandFileBox.text(), "cmd");
    EXPECT_TRUE(platform.errorTexts().empty());
}

// Compares the file with the controls and not with DirtySettings, because names come back in the
// list's spelling: "mill87" is loaded and "MILL87" is saved. The loop alone would pass if a value
// were lost both in the control and in the file, so four values are also checked against literals.
TEST_F(LoadedFromEveryKey, SavingWritesBackWhatWasLoadedWithChoicesInTheListsCase) {
    home().SaveOptions();
    for (const SimulationOption& option : SimulationOptions) {
        std::string stored = readSetting(std::string(option.section), std::string(option.key));
        EXPECT_EQ(stored, shownValue(f(), option)) << option.key;
    }
    EXPECT_EQ(readSetting("Team Options", "Visiting Team"), "MILL87");
    EXPECT_EQ(readSetting("Schedule Options", "Series File"), "ws.ser");
    EXPECT_EQ(readSetting("Team Options", "Number Of Games"), "162");
    EXPECT_EQ(readSetting("Options", "Option Type"), "Sch");
}

// The dialog starts from values that mostly differ from the cleared ones, so a control that
// clearing skips keeps its loaded value and fails the loop.
TEST_F(LoadedFromEveryKey, ClearingSetsEveryOptionToItsClearedValue) {
    home().ResetOptions1.userClick();
    for (const SimulationOption& option : SimulationOptions)
        EXPECT_EQ(shownValue(f(), option), clearedValue(option)) << option.field;
    EXPECT_EQ(state().OptionType.stored(), "Team");
    // The letters need a check of their own: shownValue reads the position of an up-down control,
    // not the label beside it.
    for (const AutomationSetting& setting : AutomationSettings)
        EXPECT_EQ((f().*setting.letter).caption(), "N");
    // The rosters come from the chosen teams, so they go when the team choice goes. The lists of
    // teams and series files come from the folder and remain, with two teams and one series file.
    EXPECT_TRUE(f().VisitingPitcherBox.items().empty());
    EXPECT_TRUE(f().HomePitcherBox.items().empty());
    EXPECT_TRUE(f().VisitingBattersList.items().empty());
    EXPECT_TRUE(f().HomeBattersList.items().empty());
    // The offered lists stay.
    EXPECT_EQ(f().VisitingTeamBox.items().size(), 2u);
    EXPECT_EQ(f().SeriesFileBox.items(), std::vector<std::string>{"ws.ser"});
}

// Enabled states are tested apart from values because they follow from the flags. After clearing,
// Use Delay Factor is 1 and its box is enabled, while Use Normalization is 0 and its box is
// disabled.
TEST_F(LoadedFromEveryKey, ClearingSetsTheEnabledStatesOfEveryPage) {
    home().ResetOptions1.userClick();
    std::vector<Component*> enabled = {&f().UseVisitorCheck,
                                       &f().UseGamesCheck,
                                       &f().UseHomeCheck,
                                       &f().UseDHCheck,
                                       &f().EditVisitorButton,
                                       &f().EditHomeButton,
                                       &f().VisitingTeamBox,
                                       &f().HomeTeamBox,
                                       &f().VisitingPitcherBox,
                                       &f().HomePitcherBox,
                                       &f().GamesBox,
                                       &f().UseVisitingAutoManage,
                                       &f().UseHomeAutoManage,
                                       &f().UseVisitingAutoLineup,
                                       &f().UseHomeAutoLineup,
                                       &f().UseVisitingAdjustBattingOrder,
                                       &f().UseHomeAdjustBattingOrder,
                                       &f().UseSoundEffectsCheck,
                                       &f().UseFocusingCheck,
                                       &f().UseDelayCheck,
                                       &f().UseNormalizationCheck,
                                       &f().DelayBox,
                                       &f().ShowDetailedErrorsLabel};
    // These controls mostly depend on a flag that clearing sets to 0, such as the file name boxes
    // and the Clear checks of the statistics files. A change to a cleared flag can therefore move
    // controls from one list to the other.
    std::vector<Component*> disabled = {&f().UseVisitingRotationCheck,
                                        &f().UseHomeRotationCheck,
                                        &f().VisitingRotationBox,
                                        &f().HomeRotationBox,
                                        &f().UseVisitingSpotStarters,
                                        &f().UseHomeSpotStarters,
                                        &f().ScheduleFileBox,
                                        &f().SeriesFileBox,
                                        &f().PitcherRotationBox,
                                        &f().NormalizationBox,
                                        &f().GetStatFilePathButton,
                                        &f().CreateNewStatFileDirectoryButton,
                                        &f().StatFilePathBox,
                                        &f().ClearStatFileCheck,
                                        &f().ClearBoxScoreCheck,
                                        &f().ClearScoreCardCheck,
                                        &f().ClearStarBoxCheck,
                                        &f().StatFileBox,
                                        &f().BoxScoreBox,
                                        &f().ScoreCardBox,
                                        &f().StarBoxBox,
                                        &f().CommandFileBox};
    // The component's name is added to the message because the loop's line number would not tell
    // which control failed.
    for (Component* c : enabled)
        EXPECT_TRUE(c->enabled()) << c->name();
    for (Component* c : disabled)
        EXPECT_FALSE(c->enabled()) << c->name();
}

// Compares the whole file, so a missing, extra or misplaced key fails as well as a wrong value.
// The file holds only the Location section at first, and the sections after it show the order of
// saving. Option Type and Last Used are written too, right after the flags of the Options section
// and ahead of the Team Options.
TEST_F(SimulationOptionsTest, ClearThenSaveStoresTheClearedOptionsInTableOrder) {
    startWith();
    home().ResetSaveOptions1.userClick();
    const std::string expected =
        settingsWith() +
        "[Options]\r\nClear All After Run=1\r\nSave All Options=0\r\nShow Detailed Error Messages=1\r\n"
        "Option Type=Team\r\n[ZMPVersions]\r\nLast Used=0\r\n"
        "[Team Options]\r\nUse Visiting Team=1\r\nVisiting Team=\r\nUse Games=1\r\nNumber Of Games=1\r\n"
        "Use Home Team=1\r\nHome Team=\r\nUse Pitching Rotation Visiting Team=0\r\nVisiting Team "
        "Rotation=5\r\n"
        "Use Pitching Rotation Home Team=0\r\nHome Team Rotation=5\r\nUse Auto Manage Visitor=0\r\n"
        "Use Auto Manage Home=0\r\nUse Auto Lineup Visitor=0\r\nUse Auto Lineup Home=0\r\n"
        "Use Spot Starters Visitor=0\r\nUse Spot Starters Home=0\r\nUse Adjust Batting Order Visitor=0\r\n"
        "Use Adjust Batting Order Home=0\r\nUse Conceal Strategy=0\r\nUse DH=0\r\nVisiting Pitcher=-1\r\n"
        "Home Pitcher=-1\r\n"
        "[Misc Options]\r\nUse Sound Effects=1\r\nUse Focusing=0\r\nUse Delay Factor=1\r\nDelay Factor=3\r\n"
        "Use Normalization=0\r\nNormalization Factor=\r\n"
        "[Schedule Options]\r\nUse Schedule File=0\r\nSchedule File=\r\nUse Series File=0\r\nSeries File=\r\n"
        "Use Pitching Rotation=0\r\nRotation=5\r\nUse Auto Lineup=0\r\nUse Spot Starters=0\r\nDH Home=1\r\n"
        "DH Away=0\r\nDH Never=0\r\nPause After Each Game=0\r\n"
        "[Stat File Options]\r\nUse Stats File Path=0\r\nStats File Path=\r\nUse Stats File=0\r\n"
        "Clear Stats File=0\r\nStats File=\r\nUse Box Score File=0\r\nClear Box Score File=0\r\n"
        "Box Score File=\r\nUse Score Card File=0\r\nClear Score Card File=0\r\nScore Card File=\r\n"
        "Use Star Box File=0\r\nClear Star Box File=0\r\nStar Box File=\r\nUse Command File=0\r\n"
        "Command File Name=\r\n";
    EXPECT_EQ(settingsText(), expected);
}

// The counterpart of the test above: ResetOptions1 clears the dialog without saving, whereas
// ResetSaveOptions1 does both. The file keeps its 5 games while the dialog already shows the
// cleared state.
TEST_F(SimulationOptionsTest, ResetOptionsChangesOnlyTheDialog) {
    startWith("[Team Options]\r\nNumber Of Games=5\r\n");
    const std::string before = settingsText();
    home().ResetOptions1.userClick();
    EXPECT_EQ(settingsText(), before);
    EXPECT_EQ(state().OptionType.stored(), "Team");
    EXPECT_TRUE(f().ClearAllOptionsCheck.checked());
}

// Values missing from the file do not fall back to the cleared ones. The rotations load as 3 where
// clearing gives 5, the delay as 0 where clearing gives 3, and flags such as Use Games as 0 where
// clearing gives 1.
TEST_F(SimulationOptionsTest, AFileWithOnlyLocationLoadsTheMissingValuesFromTheInitialState) {
    writeTeam("a.dat", std::vector<int>{5, 5});
    startWith();
    f().RefreshFileLists();
    // Teams are chosen first so that both pitcher lists have entries when the restore runs.
    // Otherwise the checks at the end could not tell a list that was kept from one that was empty
    // from the start.
    f().VisitingTeamBox.userSelect(0);
    f().HomeTeamBox.userSelect(0);
    ASSERT_EQ(f().VisitingPitcherBox.items().size(), 2u);
    home().RestoreVelmoraini1.userClick();
    for (const SimulationOption& option : SimulationOptions) {
        // Only flags share one expected value; the other kinds are checked singly below.
        if (option.kind == OptionKind::Flag) {
            EXPECT_EQ(shownValue(f(), option), "0") << option.key;
        }
    }
    EXPECT_EQ(f().GamesBox.value(), 1);
    EXPECT_EQ(f().VisitingRotationBox.value(), 3);
    EXPECT_EQ(f().HomeRotationBox.value(), 3);
    EXPECT_EQ(f().PitcherRotationBox.value(), 3);
    EXPECT_EQ(f().DelayBox.value(), 0);
    for (const AutomationSetting& setting : AutomationSettings)
        EXPECT_EQ((f().*setting.letter).caption(), "N");
    EXPECT_EQ(state().OptionType.stored(), "Team");
    // No team is chosen, so the lists keep their entries and the first pitcher is chosen.
    EXPECT_EQ(f().VisitingTeamBox.itemIndex(), -1);
    EXPECT_EQ(f().VisitingPitcherBox.itemIndex(), 0);
    EXPECT_EQ(f().HomePitcherBox.itemIndex(), 0);
}

// Uses the same file as the test above but ends with other flags. There the restore ran without a
// clear before it and left the flags at 0; here opening the dialog clears first, so loading a 0
// really unchecks some boxes and sets off their click rules.
TEST_F(SimulationOptionsTest, MissingFlagsLoadedAfterAClearStillRunTheirRules) {
    // Unchecking the cleared "Clear All" checks "Save", whose unchecking checks
    // "Clear All" again; the DH trio likewise ends on "Home".
    startWith();
    openOptions();
    EXPECT_TRUE(f().ClearAllOptionsCheck.checked());
    EXPECT_FALSE(f().SaveOptionsCheck.checked());
    EXPECT_TRUE(f().UseHomeDHCheck.checked());
    EXPECT_FALSE(f().UseAwayDHCheck.checked());
    EXPECT_FALSE(f().UseNeverDHCheck.checked());
    EXPECT_FALSE(f().UseVisitorCheck.checked());
    EXPECT_FALSE(f().VisitingTeamBox.enabled());
    EXPECT_FALSE(f().GamesBox.enabled());
}

// Ten pitchers give the positions 0 to 9. The saved 12 lies beyond the list and chooses nobody,
// while 9 is the last valid position, so the two sides together pin the boundary.
TEST_F(SimulationOptionsTest, APitcherPositionTheListDoesNotHaveChoosesNone) {
    writeTeam("a.dat", std::vector<int>{1, 1, 1, 1, 1, 1, 1, 1, 1, 1});
    startWith(
        "[Team Options]\r\nVisiting Team=a\r\nHome Team=a\r\nVisiting Pitcher=12\r\nHome Pitcher=9\r\n");
    openOptions();
    ASSERT_EQ(f().VisitingPitcherBox.items().size(), 10u);
    EXPECT_EQ(f().VisitingPitcherBox.itemIndex(), -1);
    EXPECT_EQ(f().HomePitcherBox.itemIndex(), 9);
}

// The number of games is held between 1 and 7000: 0 and -5 become 1, and 9000 becomes 7000. Text
// that is no number gives 1, and a 0x prefix is read as hexadecimal, so "0x10" is 16.
TEST_F(SimulationOptionsTest, NumbersAreBroughtIntoTheirRangeAndSavedThatWay) {
    struct Case {
        const char* stored;
        int games;
    };
    for (const Case& c :
         {Case{"0", 1}, Case{"9000", 7000}, Case{"-5", 1}, Case{"many", 1}, Case{"0x10", 16}}) {
        writeSettings(settingsWith("[Team Options]\r\nNumber Of Games=" + std::string(c.stored) + "\r\n"));
        // The former program is dropped and a new one started on the rewritten file, so that no
        // case sees the value loaded by the case before it.
        program.reset();
        start();
        home().RestoreVelmoraini1.userClick();
        EXPECT_EQ(f().GamesBox.value(), c.games) << c.stored;
        // Saving takes the value from the control, so the corrected number replaces the odd one in
        // the file: "9000" is written back as 7000.
        home().SaveOptions();
        EXPECT_EQ(readSetting("Team Options", "Number Of Games"), std::to_string(c.games)) << c.stored;
    }
}

// Any non-zero flag is on, and is saved back as 1.
TEST_F(SimulationOptionsTest, AnyNonZeroFlagLoadsAsOnAndIsSavedAsOne) {
    // The three values for "on" differ in kind: hexadecimal 0x1, a number above one and a negative
    // number. Use Sound Effects=0 is the contrast that shows a flag can still load as off.
    startWith("[Options]\r\nSave All Options=0x1\r\n[Misc Options]\r\nUse Focusing=2\r\n"
              "Use Normalization=-1\r\nUse Sound Effects=0\r\n");
    home().RestoreVelmoraini1.userClick();
    EXPECT_TRUE(f().SaveOptionsCheck.checked());
    EXPECT_TRUE(f().UseFocusingCheck.checked());
    EXPECT_TRUE(f().UseNormalizationCheck.checked());
    EXPECT_FALSE(f().UseSoundEffectsCheck.checked());
    home().SaveOptions();
    EXPECT_EQ(readSetting("Options", "Save All Options"), "1");
    EXPECT_EQ(readSetting("Misc Options", "Use Focusing"), "1");
    EXPECT_EQ(readSetting("Misc Options", "Use Normalization"), "1");
    EXPECT_EQ(readSetting("Misc Options", "Use Sound Effects"), "0");
}

// The positions run from 0 to 2. The 7 is cut to 2 and shows "C", the -3 is raised to 0 and shows
// "N", and 0x2 is read as hexadecimal and needs no correction.
TEST_F(SimulationOptionsTest, ATriStateOutsideItsRangeShowsTheNearestEnd) {
    startWith("[Team Options]\r\nUse Auto Manage Visitor=7\r\nUse Auto Manage Home=-3\r\n"
              "Use Adjust Batting Order Home=0x2\r\n");
    home().RestoreVelmoraini1.userClick();
    EXPECT_EQ(f().UseVisitingAutoManage.position(), 2);
    EXPECT_EQ(f().VisitingAutoManageLabel.caption(), "C");
    EXPECT_EQ(f().UseHomeAutoManage.position(), 0);
    EXPECT_EQ(f().HomeAutoManageLabel.caption(), "N");
    EXPECT_EQ(f().HomeAdjustBattingOrderLabel.caption(), "C");
}

// LoadOptions moves only the position, so after it the label still reads "N" beside a position of
// 1. The restore item brings the letters into line afterwards. Code that calls LoadOptions
// directly cannot count on the letters until they are refreshed.
TEST_F(SimulationOptionsTest, LoadingSetsTheTriStatesWithoutTheirLettersAndRestoreShowsThem) {
    startWith("[Team Options]\r\nUse Auto Lineup Home=1\r\n");
    home().LoadOptions();
    EXPECT_EQ(f().UseHomeAutoLineup.position(), 1);
    EXPECT_EQ(f().HomeAutoLineupLabel.caption(), "N");
    home().RestoreVelmoraini1.userClick();
    EXPECT_EQ(f().HomeAutoLineupLabel.caption(), "Y");
}

// The index is taken from Last Used when the program starts; after that the program state holds
// the value that counts. A 2 written to the file behind its back is ignored by the next load, and
// the box stays at 1.
TEST_F(SimulationOptionsTest, LastUsedIsWrittenFromTheVersionIndexButNotRead) {
    startWith(
        "[ZMPVersions]\r\nLast Used=1\r\nSlot1Description=a\r\nSlot2Description=b\r\nSlot3Description=c\r\n");
    ASSERT_EQ(state().VersionIndex, 1);
    state().WriteSettingInteger("ZMPVersions", "Last Used", 2);
    home().LoadOptions();
    EXPECT_EQ(f().VersionBox.itemIndex(), 1);
    // Only three slots are described, so index 5 has no entry and the box shows none. Saving still
    // writes 5, which shows that the number comes from the state and not from the box.
    state().VersionIndex = 5;
    home().LoadOptions();
    EXPECT_EQ(f().VersionBox.itemIndex(), -1);
    home().SaveOptions();
    EXPECT_EQ(readSetting("ZMPVersions", "Last Used"), "5");
}

// The settings file stays the one of the folder settled at start-up, whatever a
// hand edit puts in "Home Directory": an edited folder is where ZMP runs, and a
// removed or emptied key keeps the running one.
TEST_F(SimulationOptionsTest, AnEditedHomeDirectoryNeverMovesTheSettingsFile) {
    // A second folder with a settings file of its own serves as the trap. Its 77 games would show
    // up in the dialog if loading followed the edited Home Directory, instead of the 5 from the
    // file in use.
    testing::TempFolder other;
    const std::string othersFile = "[Location]\r\nHome Directory=" + other.path() +
                                   "\r\nDAT Directory=/elsewhere\r\n[Team Options]\r\nNumber Of Games=77\r\n";
    testing::writeFile(other / "velmora.ini", othersFile);
    startWith("[Team Options]\r\nNumber Of Games=5\r\n");
    // The edit is made after the start, because the location of the settings file has been settled
    // by then.
    state().WriteSettingString("Location", "Home Directory", other.path());
    home().RestoreVelmoraini1.userClick();
    EXPECT_EQ(state().HomeDirectory, other.path());
    EXPECT_EQ(f().GamesBox.value(), 5);
    home().SaveOptions();
    EXPECT_EQ(readSetting("Location", "Home Directory"), other.path());
    EXPECT_EQ(readSetting("Team Options", "Number Of Games"), "5");
    // Comparing the full text shows that saving did not touch the other folder's file either.
    EXPECT_EQ(testing::readFile(other / "velmora.ini"), othersFile);
    // The main window keeps showing the former folders.
    EXPECT_EQ(home().HomeDirectoryLabel.caption(), homeDir.path());

    // The first text has no Location section at all, and the second has the key with an empty
    // value. Both must leave the running folder in place and write it back on saving.
    for (const char* settings :
         {"[Team Options]\r\nNumber Of Games=6\r\n",
          "[Location]\r\nHome Directory=\r\n[Team Options]\r\nNumber Of Games=6\r\n"}) {
        // The first half of the test left the state pointing at the other folder, so the running
        // folder is put back before each round.
        state().HomeDirectory = homeDir.path();
        writeSettings(settings);
        home().RestoreVelmoraini1.userClick();
        EXPECT_EQ(state().HomeDirectory, homeDir.path()) << settings;
        EXPECT_EQ(f().GamesBox.value(), 6) << settings;
        home().SaveOptions();
        EXPECT_EQ(readSetting("Location", "Home Directory"), homeDir.path()) << settings;
        // An empty folder name joined with the file name would give this path in the root, so the
        // check catches a save that used the emptied key.
        EXPECT_FALSE(testing::fileExists("/velmora.ini"));
    }
}

// The option type is carried as text from load to save, so a word that matches no known type is
// neither replaced nor dropped.
TEST_F(SimulationOptionsTest, AnyOptionTypeTextIsKept) {
    startWith("[Options]\r\nOption Type=Whatever\r\n");
    home().RestoreVelmoraini1.userClick();
    EXPECT_EQ(state().OptionType.stored(), "Whatever");
    home().SaveOptions();
    EXPECT_EQ(readSetting("Options", "Option Type"), "Whatever");
}

// A chosen team whose file cannot be opened is told, but the options after the
// rosters still load, so a Done that saves cannot store cleared values over them.
TEST_F(SimulationOptionsTest, AChosenTeamWhoseFileCannotBeOpenedIsToldAndTheRestStillLoads) {
    // "abcdefghij.dat" is listed cut to "abcdefgh", which names no file.
    writeTeam("abcdefghij.dat", std::vector<int>{5});
    // Save All Options=1 makes the Done click below write the options to the file. Had loading
    // stopped at the unreadable roster, the controls would still hold the cleared 1 game, DH 0 and
    // delay 3, and Done would store those over the saved 5, 1 and 7.
    startWith("[Options]\r\nSave All Options=1\r\n"
              "[Team Options]\r\nVisiting Team=abcdefgh\r\nNumber Of Games=5\r\nUse DH=1\r\n"
              "[Misc Options]\r\nUse Delay Factor=1\r\nDelay Factor=7\r\n");
    openOptions([](TOptionsForm& f) {
        EXPECT_TRUE(f.DoneButton.enabled());
        f.DoneButton.userClick();
    });
    EXPECT_EQ(platform.errorTexts(),
              (std::vector<std::string>{"Cannot open file " + datDir.path() + "/abcdefgh.dat."}));
    EXPECT_EQ(f().GamesBox.value(), 5);
    EXPECT_TRUE(f().UseDHCheck.checked());
    EXPECT_EQ(f().DelayBox.value(), 7);
    EXPECT_EQ(f().OptionTypeBox.itemIndex(), 0);
    // The team name stays listed but its roster could not be read, so there is no pitcher to
    // offer.
    EXPECT_TRUE(f().VisitingPitcherBox.items().empty());
    EXPECT_EQ(readSetting("Team Options", "Use DH"), "1");
    EXPECT_EQ(readSetting("Misc Options", "Delay Factor"), "7");
    EXPECT_EQ(readSetting("Options", "Save All Options"), "1");
}

TEST_F(SimulationOptionsTest, BothTeamsUnopenableAreEachToldInTurn) {
    startWith(
        "[Team Options]\r\nVisiting Team=gone1\r\nHome Team=gone2\r\n[Misc Options]\r\nDelay Factor=7\r\n");
    writeTeam("gone1.dat", std::vector<int>{5});
    writeTeam("gone2.dat", std::vector<int>{5});
    // Listed at the refresh, removed before the rosters are read.
    platform.messages.clear();
    // The files must still exist at this refresh and be gone before the restore. A name missing
    // from the list would not be chosen, and then no file would be opened and no error told. The
    // messages are cleared beforehand so that only those of the restore are compared.
    f().RefreshFileLists();
    ASSERT_EQ(f().VisitingTeamBox.items().size(), 2u);
    ASSERT_EQ(unlink((datDir / "gone1.dat").c_str()), 0);
    ASSERT_EQ(unlink((datDir / "gone2.dat").c_str()), 0);
    // The failure for the visiting team must not stop the home team's attempt, nor the delay that
    // is loaded after both; hence two errors in that order and a delay of 7.
    home().RestoreVelmoraini1.userClick();
    EXPECT_EQ(platform.errorTexts(),
              (std::vector<std::string>{"Cannot open file " + datDir.path() + "/gone1.dat.",
                                        "Cannot open file " + datDir.path() + "/gone2.dat."}));
    EXPECT_EQ(f().DelayBox.value(), 7);
}

// The letters, which the command line reads, show the loaded settings even then.
TEST_F(SimulationOptionsTest, RestoreWithAnUnopenableTeamStillShowsTheLoadedLetters) {
    writeTeam("gone.dat", std::vector<int>{5});
    startWith("[Team Options]\r\nVisiting Team=gone\r\nUse Adjust Batting Order Visitor=2\r\n"
              "Use Auto Lineup Home=1\r\n");
    f().RefreshFileLists();
    ASSERT_EQ(unlink((datDir / "gone.dat").c_str()), 0);
    platform.messages.clear();
    // The letters are set only after the options have loaded, so an error that cut the restore
    // short would leave them at "N". Position 2 must show "C" and the home lineup's 1 must show
    // "Y" although the error was told.
    home().RestoreVelmoraini1.userClick();
    EXPECT_EQ(platform.errorTexts(),
              (std::vector<std::string>{"Cannot open file " + datDir.path() + "/gone.dat."}));
    EXPECT_EQ(f().UseVisitingAdjustBattingOrder.position(), 2);
    EXPECT_EQ(f().VisitingAdjustBattingOrderLabel.caption(), "C");
    EXPECT_EQ(f().HomeAutoLineupLabel.caption(), "Y");
}

TEST_F(SimulationOptionsTest, SetOptionsThenCancelKeepsTheStoredOptionsNotTheClearedOnes) {
    startWith("[Team Options]\r\nNumber Of Games=12\r\n[Misc Options]\r\nUse Sound Effects=0\r\n");
    // Opening first clears the dialog and then loads the file. Cancelling must leave the loaded 12
    // games and silent sound, not the cleared 1 game with sound on.
    openOptions([](TOptionsForm& f) { f.CancelButton.userClick(); });
    EXPECT_FALSE(f().visible());
    EXPECT_EQ(f().GamesBox.value(), 12);
    EXPECT_FALSE(f().UseSoundEffectsCheck.checked());
    EXPECT_EQ(f().CurrentPage(), 1);
}

} // namespace
} // namespace velmora
