/*
 * Checks the switch text that composeSwitches builds from a CommandLineInputs, and then that the
 * options form's controls feed those inputs. A table pairs input sets, made from a worked example
 * or from a blank set, with the exact text expected, so order and spacing count as well as
 * content. The fixture tests set controls on a started form and compose through
 * composeCommandLine, where the program state supplies the option type and the data folder. The
 * option type decides which group of switches may appear; the folder, sound, delay and file
 * switches do not depend on it.
 */
#include "launch/command_line.h"

#include <functional>
#include <gtest/gtest.h>

#include "support/core_fixture.h"

namespace velmora {
namespace {

using In = CommandLineInputs;

// The worked example: a single game between two chosen teams.
In workedExample() {
    In in;
    in.HomeDirectory = "/zmp";
    in.DatDirectory = "/zmp/DAT";
    in.OptionType = OptionTypeKind::Team;
    in.UseVisitingTeam = true;
    in.VisitingTeam = "TEAMA98";
    in.UseHomeTeam = true;
    in.HomeTeam = "TEAMB98";
    in.UseGames = true;
    // Must be 1 here: /vam and /ham:C are given for a single game and drop out when there are
    // several.
    in.NumberOfGames = 1;
    in.UsePitchingRotationHomeTeam = true;
    in.HomeTeamRotation = 4;
    // Y gives the bare switch, as in /vam, and C adds the letter, as in /ham:C. The letters not
    // set here give no switch.
    in.UseAutoManageVisitor = "Y";
    in.UseAutoManageHome = "C";
    in.UseSpotStartersHome = "Y";
    in.UseAdjustBattingOrderVisitor = "C";
    in.UseDH = true;
    in.VisitingPitcherEntry = " 3 Smith";
    in.HomePitcherEntry = "12 Jones";
    in.UseSoundEffects = true;
    in.UseDelayFactor = true;
    in.DelayFactor = 3;
    in.UseStatsFile = true;
    in.StatsFile = "SEASON";
    return in;
}

// The first /hp, with s4, is the rotation and the later /hp:12 is the pitcher, so a switch name
// may occur twice. This string must be defined above Cases, which takes a substr of it while the
// file's constants are initialized in order of definition.
const std::string WorkedExampleSwitches =
    " /p:/zmp/DAT/ /v:TEAMA98 /h:TEAMB98 /n:1 /hp:s4 /vam /ham:C /hspt /vbo:C "
    "/dh:y /vp:3 /hp:12 /s:y /del:3 /st:SEASON";

// Every check box off, the Home Directory holding the teams.
In blank(const char* optionType) {
    In in;
    in.HomeDirectory = "/zmp";
    in.DatDirectory = "/zmp";
    in.OptionType = OptionTypeValue::fromStored(optionType).kind();
    return in;
}

struct Case {
    const char* what;
    std::function<In()> inputs;
    std::string switches;
};

const Case Cases[] = {
    {"worked example", workedExample, WorkedExampleSwitches},
    {"same folders give no /p",
     [] {
         In in = workedExample();
         in.DatDirectory = "/zmp";
         return in;
     },
     WorkedExampleSwitches.substr(std::string(" /p:/zmp/DAT/").size())},
    {"folders differing in letter case count as different",
     [] {
         In in = blank("");
         in.DatDirectory = "/ZMP";
         return in;
     },
     " /p:/ZMP/ /s:n"},
    {"no option type, all off", [] { return blank(""); }, " /s:n"},
    {"no option type, all off, teams elsewhere",
     [] {
         In in = blank("");
         in.DatDirectory = "/zmp/DAT";
         return in;
     },
     " /p:/zmp/DAT/ /s:n"},
    {"an option type in other letter case contributes nothing",
     [] {
         In in = workedExample();
         // The lower-case spelling is not the Team type, so the switches from /v to /hp:12 vanish
         // although their inputs are set, while the folder, sound, delay and statistics switches
         // remain.
         in.OptionType = OptionTypeValue::fromStored("team").kind();
         return in;
     },
     " /p:/zmp/DAT/ /s:y /del:3 /st:SEASON"},
    {"team type with DH and sound off", [] { return blank("Team"); }, " /dh:n /s:n"},
    {"team rows all on, in order",
     [] {
         // The visitor's letters are C and the home side's Y, so both forms of the switches
         // appear. The number of games is left at its default, which the expected /n:1 shows to be
         // 1.
         In in = blank("Team");
         in.UseVisitingTeam = in.UseHomeTeam = in.UseGames = true;
         in.VisitingTeam = "V";
         in.HomeTeam = "H";
         in.UsePitchingRotationVisitingTeam = in.UsePitchingRotationHomeTeam = true;
         in.VisitingTeamRotation = 3;
         in.HomeTeamRotation = 4;
         in.UseAutoManageVisitor = in.UseAutoLineupVisitor = in.UseSpotStartersVisitor = "C";
         in.UseAdjustBattingOrderVisitor = "C";
         in.UseAutoManageHome = in.UseAutoLineupHome = in.UseSpotStartersHome = "Y";
         in.UseAdjustBattingOrderHome = "Y";
         in.UseConcealStrategy = true;
         in.VisitingPitcherEntry = " 7 Seven";
         in.HomePitcherEntry = "10 Ten";
         return in;
     },
     " /v:V /h:H /n:1 /vp:s3 /hp:s4 /vam:C /ham /val:C /hal /vspt:C /hspt /vbo:C /hbo /noopt /dh:n"
     " /vp:7 /hp:10 /s:n"},
    {"several games never manage a side",
     [] {
         // At two games /vam and /ham go, whichever letter is set; the spot starter and batting
         // order letters still give /hspt and /vbo:C.
         In in = workedExample();
         in.NumberOfGames = 2;
         in.UseAutoManageVisitor = "C";
         in.UseAutoManageHome = "Y";
         return in;
     },
     " /p:/zmp/DAT/ /v:TEAMA98 /h:TEAMB98 /n:2 /hp:s4 /hspt /vbo:C /dh:y /vp:3 /hp:12 /s:y /del:3 "
     "/st:SEASON"},
    {"one game manages a side even with the games box off",
     [] {
         // The games box is off, so there is no /n, yet the number of games still stands at 1, and
         // that number lets the two switches through.
         In in = blank("Team");
         in.UseAutoManageVisitor = "Y";
         in.UseAutoManageHome = "C";
         return in;
     },
     " /vam /ham:C /dh:n /s:n"},
    {"a visiting team box on with no team",
     [] {
         // The check box decides whether the switch is written, not the name, so an empty name
         // leaves /v: with nothing after it.
         In in = blank("Team");
         in.UseVisitingTeam = true;
         return in;
     },
     " /v: /dh:n /s:n"},
    {"no pitcher chosen gives no pitcher switch, the rotation still goes",
     [] {
         // The pitcher and the rotation are decided apart though both use /vp. The rotation's
         // default of 5 gives /vp:s5.
         In in = blank("Team");
         in.UsePitchingRotationVisitingTeam = true;
         return in;
     },
     " /vp:s5 /dh:n /s:n"},
    {"values set with their box off give nothing",
     [] {
         In in = blank("Team");
         in.VisitingTeam = "V";
         in.ScheduleFile = "S.sch";
         in.StatsFile = "SEASON";
         in.StatsFilePathShort = "/stats";
         in.NormalizationFactor = "1.2";
         return in;
     },
     " /dh:n /s:n"},
    {"schedule rows all on, in order: a series keeps /dh:n off",
     [] {
         // The three flags for /dh are on. Home and away both give their switch, but the series
         // file holds /dh:n back. UseDH is on too and gives no /dh:y, which comes with the team
         // type.
         In in = blank("Sch");
         in.UseDH = true;
         in.UseScheduleFile = in.UseSeriesFile = in.UsePitchingRotation = in.UseSpotStarters = true;
         in.ScheduleFile = "S.sch";
         in.SeriesFile = "W.ser";
         in.Rotation = 4;
         in.DHHome = in.DHAway = in.DHNever = in.PauseAfterEachGame = in.UseAutoLineup = true;
         return in;
     },
     " /sch:S.sch /ser:W.ser /sp:s4 /spt /dh:h /dh:a /pg /aul /s:n"},
    {"schedule type: /dh:n only from Never without a series",
     [] {
         In in = blank("Sch");
         in.UseDH = true;
         in.DHNever = true;
         return in;
     },
     " /dh:n /s:n"},
    {"schedule type with no DH flag gives no /dh", [] { return blank("Sch"); }, " /s:n"},
    {"common rows all on, in order",
     [] {
         In in = blank("");
         in.UseSoundEffects = in.UseFocusing = in.UseDelayFactor = in.UseNormalization = true;
         in.DelayFactor = 0;
         in.NormalizationFactor = "1.25";
         in.UseStatsFilePath = in.UseStatsFile = in.UseBoxScoreFile = true;
         in.UseScoreCardFile = in.UseStarBoxFile = true;
         in.StatsFilePathShort = "/srv/stats";
         in.StatsFile = "ST";
         in.BoxScoreFile = "BX";
         in.ScoreCardFile = "SC";
         in.StarBoxFile = "SB";
         return in;
     },
     " /s:y /foc /del:0 /era:1.25 /pw:/srv/stats /st:ST /bx:BX /sc:SC /stb:SB"},
    {"a path without a short form gives an empty /pw",
     [] {
         In in = blank("");
         in.UseStatsFilePath = true;
         return in;
     },
     " /s:n /pw:"},
    {"a value with a blank goes in unchanged",
     [] {
         In in = blank("");
         in.UseNormalization = true;
         in.NormalizationFactor = "1 2";
         return in;
     },
     " /s:n /era:1 2"},
};

TEST(ComposeSwitches, Table) {
    for (const Case& c : Cases)
        EXPECT_EQ(composeSwitches(c.inputs()), c.switches) << c.what;
}

TEST(PitcherNumber, SecondCharacterAfterASpaceElseTheFirstTwo) {
    // In " 7 Seven" the first character is a blank, so the second, 7, is the number; "10 Ten"
    // gives its first two characters. Entries too short for that give what there is: a lone blank
    // gives nothing and 9 gives 9.
    const std::pair<std::string, std::string> cases[] = {
        {" 7 Seven", "7"}, {"10 Ten", "10"}, {"12", "12"}, {" 3", "3"}, {" ", ""}, {"", ""}, {"9", "9"},
    };
    for (const auto& [entry, number] : cases)
        EXPECT_EQ(pitcherNumber(entry), number) << '"' << entry << '"';
}

// The inputs are taken from the controls at the moment of composing.
class TakeInputs : public testing::CoreFixture {
protected:
    void SetUp() override {
        // Written before start(), so that the started program finds the data folder equal to the
        // home folder. The switches then begin without /p unless a test moves the folder.
        writeSettings("[Location]\r\nDAT Directory=" + homeDir.path() + "\r\n");
        start();
    }
    // The switch text the options compose now.
    std::string composed() { return switchText(composeCommandLine(state(), optionsForm(), platform).words); }
};

TEST_F(TakeInputs, TeamControlsReachTheirSwitches) {
    TOptionsForm& o = optionsForm();
    state().OptionType = OptionTypeKind::Team;
    o.GamesBox.setValue(1);
    o.UseVisitorCheck.setChecked(true);
    o.VisitingTeamBox.setItems({"TEAMA98", "TEAMB98"});
    o.VisitingTeamBox.setItemIndex(0);
    o.UseHomeCheck.setChecked(true);
    o.HomeTeamBox.setItems({"TEAMA98", "TEAMB98"});
    o.HomeTeamBox.setItemIndex(1);
    o.UseGamesCheck.setChecked(true);
    o.UseVisitingRotationCheck.setChecked(true);
    o.VisitingRotationBox.setValue(3);
    o.UseHomeRotationCheck.setChecked(true);
    o.HomeRotationBox.setValue(4);
    // The letters reach the inputs from the label captions. The two N captions give no switch,
    // which is why /hal and /vspt are absent from the expected text.
    const std::pair<Label*, const char*> letters[] = {
        {&o.VisitingAutoManageLabel, "Y"},         {&o.HomeAutoManageLabel, "C"},
        {&o.VisitingAutoLineupLabel, "Y"},         {&o.HomeAutoLineupLabel, "N"},
        {&o.VisitingSpotStartersLabel, "N"},       {&o.HomeSpotStartersLabel, "C"},
        {&o.VisitingAdjustBattingOrderLabel, "C"}, {&o.HomeAdjustBattingOrderLabel, "Y"},
    };
    for (const auto& [label, letter] : letters)
        label->setCaption(letter);
    // The letter shown counts, not the up-down's position.
    o.UseHomeAutoLineup.setPosition(2);
    o.UseConcealStrategyCheck.setChecked(true);
    o.UseDHCheck.setChecked(true);
    o.VisitingPitcherBox.setItems({" 1 One", " 3 Three"});
    o.VisitingPitcherBox.setItemIndex(1);
    o.HomePitcherBox.setItems({" 1 One", "12 Twelve"});
    o.HomePitcherBox.setItemIndex(1);
    o.UseSoundEffectsCheck.setChecked(true);
    EXPECT_EQ(composed(), " /v:TEAMA98 /h:TEAMB98 /n:1 /vp:s3 /hp:s4 /vam /ham:C /val /hspt:C "
                          "/vbo:C /hbo /noopt /dh:y /vp:3 /hp:12 /s:y");

    // With no pitcher chosen both switches go. The rotation switch reads /vp:s3, so the search for
    // /vp:3 cannot hit it.
    o.HomePitcherBox.setItemIndex(-1);
    o.VisitingPitcherBox.setItemIndex(-1);
    const std::string withoutPitchers = composed();
    EXPECT_EQ(withoutPitchers.find("/vp:3"), std::string::npos);
    EXPECT_EQ(withoutPitchers.find("/hp:12"), std::string::npos);
}

TEST_F(TakeInputs, ScheduleAndCommonControlsReachTheirSwitches) {
    TOptionsForm& o = optionsForm();
    state().OptionType = OptionTypeKind::Schedule;
    // Differs from the home folder, so /p appears, with a slash added at the end.
    state().DatDirectory = homeDir / "DAT";
    o.UseScheduleFileCheck.setChecked(true);
    o.ScheduleFileBox.setItems({"A.sch", "B.sch"});
    o.ScheduleFileBox.setItemIndex(1);
    // A series file is chosen but its check box is not set here, so there is no /ser, and /dh:n
    // from the Never box is not held back.
    o.SeriesFileBox.setItems({"W.ser"});
    o.SeriesFileBox.setItemIndex(0);
    o.UsePitcherRotationCheck.setChecked(true);
    o.PitcherRotationBox.setValue(4);
    o.UseSpotStartersCheck.setChecked(true);
    o.UseNeverDHCheck.setChecked(true);
    o.UsePauseAfterEachGameCheck.setChecked(true);
    o.UseAutoLineupCheck.setChecked(true);
    o.UseFocusingCheck.setChecked(true);
    o.UseDelayCheck.setChecked(true);
    o.DelayBox.setValue(7);
    o.UseNormalizationCheck.setChecked(true);
    o.NormalizationBox.setText("0.9");
    o.UseStatFilePathCheck.setChecked(true);
    o.StatFilePathBox.setText(homeDir.path());
    o.UseStatFileCheck.setChecked(true);
    o.StatFileBox.setText("ST");
    o.UseBoxScoreCheck.setChecked(true);
    o.BoxScoreBox.setText("BX");
    o.UseScoreCardCheck.setChecked(true);
    o.ScoreCardBox.setText("SC");
    o.UseStarBoxCheck.setChecked(true);
    o.StarBoxBox.setText("SB");
    EXPECT_EQ(composed(), " /p:" + homeDir.path() + "/DAT/ /sch:B.sch /sp:s4 /spt /dh:n /pg /aul /s:n" +
                              " /foc /del:7 /era:0.9 /pw:" + homeDir.path() +
                              " /st:ST /bx:BX /sc:SC /stb:SB");

    // A folder that does not exist has no short form, so /pw: stays with an empty value and the
    // next switch follows after a blank.
    o.StatFilePathBox.setText(homeDir / "no such folder");
    const std::string withoutPath = composed();
    EXPECT_NE(withoutPath.find(" /pw: /st:ST"), std::string::npos) << withoutPath;
}

} // namespace
} // namespace velmora
