/*
 * Checks how the controls of the options dialog switch each other on, off and back to their
 * defaults. A table of check boxes feeds one general test, and separate tests cover the rules that
 * tie several controls together: the number of games, the DH trio, schedule against series, and
 * clearing against saving. A second fixture builds on the first and plays thousands of random user
 * actions, checking after each one that the same rules still hold. All steps within a test act on
 * one form, so a step starts from whatever the steps before it left behind.
 */
#include "options_fixture.h"

#include "options/automation.h"
#include "options/simulation_options.h"

#include <gtest/gtest.h>
#include <random>

namespace velmora {
namespace {

using F = TOptionsForm;
using testing::OptionsFixture;

class EnablingRules : public OptionsFixture {
  protected:
    void SetUp() override { startWith(); }

    // The order is home, away, never; every expected triple in the tests below relies on it.
    std::vector<bool> dh() {
        return {f().UseHomeDHCheck.checked(), f().UseAwayDHCheck.checked(), f().UseNeverDHCheck.checked()};
    }
    // Joins the captions in the order of the AutomationSettings table, so one string comparison
    // covers every setting and a character's place tells which setting it belongs to.
    std::string letters() {
        std::string out;
        for (const AutomationSetting& s : AutomationSettings)
            out += (f().*s.letter).caption();
        return out;
    }
};

// A Use check box that enables the controls it governs when checked and resets
// and disables them when unchecked.
struct UseRule {
    // Shown in the failure trace, since all rows run through the same test body.
    const char* name;
    // A pointer to member, because the table is built before any form exists; the test binds it to
    // the current form.
    CheckBox F::*box;
    // The controls whose enabled state must follow the box. The row functions capture nothing,
    // which is what lets the lambdas convert to plain function pointers.
    std::vector<Component*> (*governed)(F&);
    // Gives the controls values other than their defaults while the box is checked; without this,
    // a reset would leave nothing to see.
    void (*dirty)(F&);
    // Checks the defaults after the box is unchecked. These differ by control: 1 game, a rotation
    // of 5, a delay of 3, empty text, or index -1 for no selection.
    void (*expectReset)(F&);
};

// A new Use check box with a rule of this kind needs only a row here. Order matters a little,
// because the rows share one form: the games row leaves the form at one game for the rotation rows
// that follow it.
const UseRule UseRules[] = {
    {"UseVisitorCheck", &F::UseVisitorCheck,
     [](F& f) -> std::vector<Component*> {
         return {&f.EditVisitorButton, &f.VisitingTeamBox};
     },
     [](F& f) {
         // The items go in before the index, since index 0 needs an item to select.
         f.VisitingTeamBox.setItems({"a"});
         f.VisitingTeamBox.setItemIndex(0);
         f.VisitingPitcherBox.setItems({" 1 p"});
         f.VisitingBattersList.addItem("b");
     },
     [](F& f) {
         EXPECT_EQ(f.VisitingTeamBox.itemIndex(), -1);
         // The reset reaches past the governed controls: the visitors' pitcher box and batters
         // list must each be left with a single line.
         EXPECT_EQ(f.VisitingPitcherBox.items().size(), 1u);
         EXPECT_EQ(f.VisitingBattersList.items().size(), 1u);
     }},
    {"UseHomeCheck", &F::UseHomeCheck,
     [](F& f) -> std::vector<Component*> {
         return {&f.EditHomeButton, &f.HomeTeamBox};
     },
     [](F& f) {
         f.HomeTeamBox.setItems({"a"});
         f.HomeTeamBox.setItemIndex(0);
     },
     [](F& f) { EXPECT_EQ(f.HomeTeamBox.itemIndex(), -1); }},
    {"UseGamesCheck", &F::UseGamesCheck, [](F& f) -> std::vector<Component*> { return {&f.GamesBox}; },
     [](F& f) { f.GamesBox.setValue(5); }, [](F& f) { EXPECT_EQ(f.GamesBox.value(), 1); }},
    {"UseVisitingRotationCheck", &F::UseVisitingRotationCheck,
     [](F& f) -> std::vector<Component*> { return {&f.VisitingRotationBox}; },
     [](F& f) { f.VisitingRotationBox.setValue(3); },
     [](F& f) { EXPECT_EQ(f.VisitingRotationBox.value(), 5); }},
    {"UseHomeRotationCheck", &F::UseHomeRotationCheck,
     [](F& f) -> std::vector<Component*> { return {&f.HomeRotationBox}; },
     [](F& f) { f.HomeRotationBox.setValue(4); }, [](F& f) { EXPECT_EQ(f.HomeRotationBox.value(), 5); }},
    {"UseScheduleFileCheck", &F::UseScheduleFileCheck,
     [](F& f) -> std::vector<Component*> { return {&f.ScheduleFileBox}; },
     [](F& f) {
         f.ScheduleFileBox.setItems({"s.sch"});
         f.ScheduleFileBox.setItemIndex(0);
     },
     [](F& f) { EXPECT_EQ(f.ScheduleFileBox.itemIndex(), -1); }},
    {"UseSeriesFileCheck", &F::UseSeriesFileCheck,
     [](F& f) -> std::vector<Component*> { return {&f.SeriesFileBox}; },
     [](F& f) {
         f.SeriesFileBox.setItems({"w.ser"});
         f.SeriesFileBox.setItemIndex(0);
     },
     [](F& f) { EXPECT_EQ(f.SeriesFileBox.itemIndex(), -1); }},
    {"UsePitcherRotationCheck", &F::UsePitcherRotationCheck,
     [](F& f) -> std::vector<Component*> { return {&f.PitcherRotationBox}; },
     [](F& f) { f.PitcherRotationBox.setValue(3); },
     [](F& f) { EXPECT_EQ(f.PitcherRotationBox.value(), 5); }},
    {"UseDelayCheck", &F::UseDelayCheck, [](F& f) -> std::vector<Component*> { return {&f.DelayBox}; },
     [](F& f) { f.DelayBox.setValue(8); }, [](F& f) { EXPECT_EQ(f.DelayBox.value(), 3); }},
    {"UseNormalizationCheck", &F::UseNormalizationCheck,
     [](F& f) -> std::vector<Component*> { return {&f.NormalizationBox}; },
     [](F& f) { f.NormalizationBox.setText("0.9"); }, [](F& f) { EXPECT_EQ(f.NormalizationBox.text(), ""); }},
    {"UseStatFilePathCheck", &F::UseStatFilePathCheck,
     [](F& f) -> std::vector<Component*> {
         // All three controls are enabled and disabled together, but only the text box has a value
         // to reset.
         return {&f.GetStatFilePathButton, &f.CreateNewStatFileDirectoryButton, &f.StatFilePathBox};
     },
     [](F& f) { f.StatFilePathBox.setText("/stats"); },
     [](F& f) { EXPECT_EQ(f.StatFilePathBox.text(), ""); }},
    {"UseStatFileCheck", &F::UseStatFileCheck,
     [](F& f) -> std::vector<Component*> {
         // The clear check belongs to its Use check: unchecking the latter both disables and
         // unchecks it. The box score, score card and star box rows follow the same pattern with
         // their own name box and clear check.
         return {&f.StatFileBox, &f.ClearStatFileCheck};
     },
     [](F& f) {
         f.StatFileBox.setText("season");
         f.ClearStatFileCheck.setChecked(true);
     },
     [](F& f) {
         EXPECT_EQ(f.StatFileBox.text(), "");
         EXPECT_FALSE(f.ClearStatFileCheck.checked());
     }},
    {"UseBoxScoreCheck", &F::UseBoxScoreCheck,
     [](F& f) -> std::vector<Component*> {
         return {&f.BoxScoreBox, &f.ClearBoxScoreCheck};
     },
     [](F& f) {
         f.BoxScoreBox.setText("box");
         f.ClearBoxScoreCheck.setChecked(true);
     },
     [](F& f) {
         EXPECT_EQ(f.BoxScoreBox.text(), "");
         EXPECT_FALSE(f.ClearBoxScoreCheck.checked());
     }},
    {"UseScoreCardCheck", &F::UseScoreCardCheck,
     [](F& f) -> std::vector<Component*> {
         return {&f.ScoreCardBox, &f.ClearScoreCardCheck};
     },
     [](F& f) {
         f.ScoreCardBox.setText("card");
         f.ClearScoreCardCheck.setChecked(true);
     },
     [](F& f) {
         EXPECT_EQ(f.ScoreCardBox.text(), "");
         EXPECT_FALSE(f.ClearScoreCardCheck.checked());
     }},
    {"UseStarBoxCheck", &F::UseStarBoxCheck,
     [](F& f) -> std::vector<Component*> {
         return {&f.StarBoxBox, &f.ClearStarBoxCheck};
     },
     [](F& f) {
         f.StarBoxBox.setText("star");
         f.ClearStarBoxCheck.setChecked(true);
     },
     [](F& f) {
         EXPECT_EQ(f.StarBoxBox.text(), "");
         EXPECT_FALSE(f.ClearStarBoxCheck.checked());
     }},
    {"UseCommandFileCheck", &F::UseCommandFileCheck,
     [](F& f) -> std::vector<Component*> { return {&f.CommandFileBox}; },
     [](F& f) { f.CommandFileBox.setText("cmd"); }, [](F& f) { EXPECT_EQ(f.CommandFileBox.text(), ""); }},
};

TEST_F(EnablingRules, EachUseCheckEnablesWhatItGovernsAndResetsAndDisablesItWhenUnchecked) {
    for (const UseRule& rule : UseRules) {
        SCOPED_TRACE(rule.name);
        CheckBox& box = f().*rule.box;
        // Brings the row to a known start, whatever the rules of earlier rows did to this box.
        box.setChecked(false);
        // Disabled by hand, so that finding them enabled after the click can only be the rule's
        // work.
        for (Component* c : rule.governed(f()))
            c->setEnabled(false);
        // The box itself may be disabled by now: unchecking the games box leaves one game, which
        // disables the two rotation checks that come next in the table.
        box.setEnabled(true);
        box.userClick();
        // An ASSERT, because the rest of the row means nothing if the click did not check the box.
        ASSERT_TRUE(box.checked());
        for (Component* c : rule.governed(f()))
            EXPECT_TRUE(c->enabled()) << c->name();
        // Must come between the two clicks, so that the second one has something to reset.
        rule.dirty(f());
        box.userClick();
        for (Component* c : rule.governed(f()))
            EXPECT_FALSE(c->enabled()) << c->name();
        rule.expectReset(f());
    }
}

// Sets up the opposite of what a single game requires, then unchecks the games box and expects
// every part of the one-game rule to have run, with the box itself disabled as well.
TEST_F(EnablingRules, UncheckingGamesRunsTheOneGameRuleBeforeDisablingTheBox) {
    f().UseGamesCheck.setChecked(true);
    f().GamesBox.userType("5");
    for (const AutomationSetting& s : AutomationSettings)
        (f().*s.upDown).setPosition(2);
    // Setting positions is followed by this call so that the captions agree with them before the
    // rule runs.
    f().ShowAutomationLetters();
    // Off beforehand, so that finding it checked with a delay of 3 shows that the rule switched it
    // on.
    f().UseDelayCheck.setChecked(false);
    f().VisitingRotationBox.setValue(3);
    f().UseGamesCheck.userClick();
    EXPECT_EQ(f().GamesBox.value(), 1);
    EXPECT_FALSE(f().GamesBox.enabled());
    EXPECT_EQ(f().VisitingRotationBox.value(), 5);
    for (Component* c : std::initializer_list<Component*>{
             &f().VisitingRotationBox, &f().HomeRotationBox, &f().UseVisitingRotationCheck,
             &f().UseHomeRotationCheck, &f().UseVisitingSpotStarters, &f().UseHomeSpotStarters})
        EXPECT_FALSE(c->enabled()) << c->name();
    // All eight settings started from position 2, yet the rule leaves them in two groups: N for
    // the first six in table order and C for the last two.
    EXPECT_EQ(letters(), "NNNNNNCC");
    EXPECT_TRUE(f().UseDelayCheck.checked());
    EXPECT_TRUE(f().DelayBox.enabled());
    EXPECT_EQ(f().DelayBox.value(), 3);
}

TEST_F(EnablingRules, EveryChangeOfTheGamesValueRunsTheRuleForThatValue) {
    // Starts from several games, so that typing 1 below is a change of value.
    f().GamesBox.userType("5");
    f().UseSoundEffectsCheck.setChecked(true);
    f().GamesBox.userType("1");
    EXPECT_EQ(f().DelayBox.value(), 3);
    // Going down to one game leaves sound effects alone, while going up to two switches them off
    // and sets the delay to 0.
    EXPECT_TRUE(f().UseSoundEffectsCheck.checked());
    f().GamesBox.userType("2");
    EXPECT_FALSE(f().UseSoundEffectsCheck.checked());
    EXPECT_EQ(f().DelayBox.value(), 0);
    EXPECT_TRUE(f().UseVisitingRotationCheck.enabled());
    EXPECT_TRUE(f().HomeRotationBox.enabled());
    // An empty or non-numeric text is the minimum, one game.
    for (const char* text : {"", "abc"}) {
        // Typing 7 first brings the delay to 0 and enables the spot starters, so the values
        // checked below can only come from a new run of the one-game rule.
        f().GamesBox.userType("7");
        f().GamesBox.userType(text);
        EXPECT_EQ(f().GamesBox.value(), 1) << text;
        EXPECT_EQ(f().DelayBox.value(), 3) << text;
        EXPECT_FALSE(f().UseHomeSpotStarters.enabled()) << text;
    }
    // The arrows change the value too.
    f().GamesBox.userStep(1);
    // The last text left the value at 1, so one step up gives 2, and the rule for several games
    // sets the delay to 0.
    EXPECT_EQ(f().DelayBox.value(), 0);
}

TEST_F(EnablingRules, SeveralGamesEnablesTheRotationsWhetherOrNotTheirChecksAreOn) {
    // One game first, which disables the rotation boxes and switches the delay on, so the next
    // line has something to change.
    f().GamesBox.userType("1");
    f().GamesBox.userType("30");
    EXPECT_FALSE(f().UseVisitingRotationCheck.checked());
    // Here the box is enabled although its Use check is off, unlike in the table above, where the
    // check decides.
    EXPECT_TRUE(f().VisitingRotationBox.enabled());
    // Several games set the delay's value to 0 but leave its check as the one-game rule set it.
    EXPECT_TRUE(f().UseDelayCheck.checked());
}

// Checking a box unchecks the other two. Unchecking the checked one passes the mark on in a fixed
// circle: from never to home, from home to away, from away to never.
TEST_F(EnablingRules, TheDhTrioKeepsExactlyOneChecked) {
    f().UseHomeDHCheck.setChecked(true);
    f().UseNeverDHCheck.userClick();
    EXPECT_EQ(dh(), (std::vector<bool>{false, false, true}));
    f().UseNeverDHCheck.userClick();
    EXPECT_EQ(dh(), (std::vector<bool>{true, false, false}));
    f().UseHomeDHCheck.userClick();
    EXPECT_EQ(dh(), (std::vector<bool>{false, true, false}));
    f().UseAwayDHCheck.userClick();
    EXPECT_EQ(dh(), (std::vector<bool>{false, false, true}));
    // Away is unchecked at this point, so this click checks it and takes the mark from never.
    f().UseAwayDHCheck.userClick();
    EXPECT_EQ(dh(), (std::vector<bool>{false, true, false}));
}

TEST_F(EnablingRules, TheDhTriosChangesToOneAnotherRunNoFurtherDhRule) {
    // Were the unchecked box's rule run in turn, it would uncheck "Home" again and
    // the trio would change back and forth before settling.
    f().UseAwayDHCheck.setChecked(true);
    int homeChanges = 0;
    int awayChanges = 0;
    // Subscribed only after the starting state is set, so the counts cover the click alone.
    f().UseHomeDHCheck.viewObservers().subscribe([&] { ++homeChanges; });
    f().UseAwayDHCheck.viewObservers().subscribe([&] { ++awayChanges; });
    f().UseHomeDHCheck.userClick();
    EXPECT_EQ(dh(), (std::vector<bool>{true, false, false}));
    // One change each: home goes on and away goes off. If away's own rule ran as well, it would
    // pass the mark on to never, and more changes would be counted.
    EXPECT_EQ(homeChanges, 1);
    EXPECT_EQ(awayChanges, 1);
}

TEST_F(EnablingRules, ScheduleAndSeriesExcludeEachOther) {
    f().SeriesFileBox.setItems({"w.ser"});
    f().UseSeriesFileCheck.userClick();
    // A selection is made so that the reset to -1 can be seen once the schedule box takes over.
    f().SeriesFileBox.setItemIndex(0);
    f().UseScheduleFileCheck.userClick();
    EXPECT_TRUE(f().UseScheduleFileCheck.checked());
    EXPECT_FALSE(f().UseSeriesFileCheck.checked());
    // Being unchecked by the other box has the same effect as being unchecked by the user: the
    // list is disabled and its selection dropped.
    EXPECT_FALSE(f().SeriesFileBox.enabled());
    EXPECT_EQ(f().SeriesFileBox.itemIndex(), -1);
    f().UseSeriesFileCheck.userClick();
    EXPECT_FALSE(f().UseScheduleFileCheck.checked());
    EXPECT_FALSE(f().ScheduleFileBox.enabled());
}

// Goes through all four clicks: save on, save off, clear off, clear on. Each must turn the other
// box the opposite way.
TEST_F(EnablingRules, ClearAllAndSaveAreOppositeAfterEitherIsClicked) {
    f().SaveOptionsCheck.userClick();
    EXPECT_EQ(std::make_pair(f().ClearAllOptionsCheck.checked(), f().SaveOptionsCheck.checked()),
              std::make_pair(false, true));
    f().SaveOptionsCheck.userClick();
    EXPECT_EQ(std::make_pair(f().ClearAllOptionsCheck.checked(), f().SaveOptionsCheck.checked()),
              std::make_pair(true, false));
    // The click before left this box checked, so this one unchecks it and thereby turns saving on.
    f().ClearAllOptionsCheck.userClick();
    EXPECT_EQ(std::make_pair(f().ClearAllOptionsCheck.checked(), f().SaveOptionsCheck.checked()),
              std::make_pair(false, true));
    f().ClearAllOptionsCheck.userClick();
    EXPECT_EQ(std::make_pair(f().ClearAllOptionsCheck.checked(), f().SaveOptionsCheck.checked()),
              std::make_pair(true, false));
}

// These boxes may be governed by others, as the clear checks are by their Use checks, but they
// govern nothing themselves.
TEST_F(EnablingRules, ValueChecksAndClearFilesChecksHaveNoRule) {
    std::vector<CheckBox*> plain = {
        &f().UseDHCheck,           &f().UseConcealStrategyCheck,    &f().UseAutoLineupCheck,
        &f().UseSpotStartersCheck, &f().UsePauseAfterEachGameCheck, &f().UseSoundEffectsCheck,
        &f().UseFocusingCheck,     &f().ShowDetailedErrorsCheck,    &f().ClearStatFileCheck,
        &f().ClearBoxScoreCheck,   &f().ClearScoreCardCheck,        &f().ClearStarBoxCheck};
    // Takes the enabled state of every component on the form, so a side effect on any control
    // shows up, not only on expected ones.
    std::vector<bool> enabledBefore;
    for (Component* c : f().components())
        enabledBefore.push_back(c->enabled());
    for (CheckBox* box : plain)
        box->userClick();
    std::vector<bool> enabledAfter;
    for (Component* c : f().components())
        enabledAfter.push_back(c->enabled());
    EXPECT_EQ(enabledAfter, enabledBefore);
    // Still checked after all the clicks, so none of them unchecks another.
    for (CheckBox* box : plain)
        EXPECT_TRUE(box->checked()) << box->name();
}

// Long runs of random user actions: after each, the rules' invariants hold and
// no handler fails.
class RandomActions : public EnablingRules {
  protected:
    // Replaces the base SetUp instead of calling it, because that one starts the program at once
    // and the files have to be there first.
    void SetUp() override {
        writeTeam("MILL87.DAT", std::vector<int>{5, 0, 5, 5});
        writeTeam("bos75.dat", std::vector<int>{5, 5});
        writeTeam("abcdefgh.dat", std::vector<int>{1});
        testing::writeFile(datDir / "season.sch", "");
        testing::writeFile(datDir / "ws.ser", "");
        testing::writeFile(datDir / "fall.ser", "");
        startWith();
        f().RefreshFileLists();
    }

    // The random test indexes this list with pick(21) and the next one with pick(12). Those
    // numbers must change along with the lists, because the indexing has no bounds check.
    std::vector<CheckBox*> ruleBoxes() {
        return {&f().UseVisitorCheck,          &f().UseGamesCheck,           &f().UseHomeCheck,
                &f().UseVisitingRotationCheck, &f().UseHomeRotationCheck,    &f().UseScheduleFileCheck,
                &f().UseSeriesFileCheck,       &f().UsePitcherRotationCheck, &f().UseHomeDHCheck,
                &f().UseAwayDHCheck,           &f().UseNeverDHCheck,         &f().UseDelayCheck,
                &f().UseNormalizationCheck,    &f().UseStatFilePathCheck,    &f().UseStatFileCheck,
                &f().UseBoxScoreCheck,         &f().UseScoreCardCheck,       &f().UseStarBoxCheck,
                &f().UseCommandFileCheck,      &f().ClearAllOptionsCheck,    &f().SaveOptionsCheck};
    }
    std::vector<CheckBox*> valueBoxes() {
        return {&f().UseDHCheck,           &f().UseConcealStrategyCheck,    &f().UseAutoLineupCheck,
                &f().UseSpotStartersCheck, &f().UsePauseAfterEachGameCheck, &f().UseSoundEffectsCheck,
                &f().UseFocusingCheck,     &f().ShowDetailedErrorsCheck,    &f().ClearStatFileCheck,
                &f().ClearBoxScoreCheck,   &f().ClearScoreCardCheck,        &f().ClearStarBoxCheck};
    }

    // A settings file with random values for a random part of the options.
    std::string randomSettings(std::mt19937& rng) {
        // Gives 0 to n - 1, so n must be above zero. The standard fixes the generator's output but
        // not that of its distributions, so a plain remainder helps a seed give the same steps
        // everywhere.
        const auto pick = [&](int n) { return static_cast<int>(rng() % static_cast<unsigned>(n)); };
        // Some names differ from the files on disk only in letter case, while "nope" has no file
        // at all, so loading also meets teams that it cannot find.
        const char* teams[] = {"mill87", "BOS75", "abcdefgh", "nope", ""};
        const char* files[] = {"SEASON.SCH", "ws.ser", "fall.ser", "x"};
        std::string text;
        std::string section;
        for (const SimulationOption& o : SimulationOptions) {
            // Leaves out about half of the options, so loading also meets missing keys.
            if (pick(2) == 0) continue;
            // A header is written only when a kept option belongs to another section than the last
            // kept one, so a section without kept options does not appear.
            if (o.section != section) {
                section = o.section;
                text += "[" + section + "]\r\n";
            }
            std::string value;
            switch (o.kind) {
            case OptionKind::Flag:
                // Gives 0, 1 or 2, so one value lies beyond plain off and on.
                value = std::to_string(pick(3));
                break;
            case OptionKind::Number:
                // One time in four the number ranges from -100 to 8899, otherwise from 0 to 9,
                // which mixes values far out of range with ordinary ones.
                value = std::to_string(pick(4) == 0 ? pick(9000) - 100 : pick(10));
                break;
            case OptionKind::TriState:
                // Ranges from -1 to 3, one step past 0 to 2 on either side.
                value = std::to_string(pick(5) - 1);
                break;
            case OptionKind::Choice:
                // Outside the team section, schedule and series names come from the same list, so
                // a key may well name a file of the other kind.
                value = o.section == "Team Options" ? teams[pick(5)] : files[pick(4)];
                break;
            case OptionKind::Index:
                value = std::to_string(pick(6) - 1);
                break;
            case OptionKind::Text:
                value = std::string(static_cast<size_t>(pick(12)), 'a');
                break;
            }
            text += std::string(o.key) + "=" + value + "\r\n";
        }
        const char* types[] = {"Team", "Sch", "Other"};
        text += "[Options]\r\nOption Type=" + std::string(types[pick(3)]) + "\r\n";
        return settingsWith(text);
    }
};

TEST_F(RandomActions, KeepTheRulesInvariants) {
    // Includes empty, non-numeric, zero, negative and very large input, besides the step from one
    // game to two where the rule changes. The typing action picks from nine entries.
    const char* gamesTexts[] = {"", "x", "0", "1", "2", "3", "162", "9000", "-4"};
    // Fixed seeds make the run repeatable. The form is not reset between them, so a later seed
    // goes on from the state that the earlier one left.
    for (unsigned seed : {1u, 7u, 42u, 2024u}) {
        std::mt19937 rng(seed);
        const auto pick = [&](size_t n) { return static_cast<size_t>(rng() % n); };
        for (int step = 0; step < 1500; ++step) {
            SCOPED_TRACE("seed " + std::to_string(seed) + " step " + std::to_string(step));
            // The trio and the clear and save pair are noted before each action, because their
            // rules are checked only if the action changed them.
            const std::vector<bool> dhBefore = {f().UseHomeDHCheck.checked(), f().UseAwayDHCheck.checked(),
                                                f().UseNeverDHCheck.checked()};
            const auto programBefore =
                std::make_pair(f().ClearAllOptionsCheck.checked(), f().SaveOptionsCheck.checked());
            // Tells the letter check below what to compare: every letter after an action that
            // shows them all, or just that of the up-down that was clicked.
            bool allLettersShown = false;
            UpDown* clicked = nullptr;
            const size_t action = pick(14);
            switch (action) {
            case 0:
            case 1:
            case 2:
                // Three of the fourteen actions lead here, so the boxes that have rules are
                // clicked more often than the plain ones.
                ruleBoxes()[pick(21)]->userClick();
                break;
            case 3:
                valueBoxes()[pick(12)]->userClick();
                break;
            case 4:
                f().GamesBox.userType(gamesTexts[pick(9)]);
                break;
            case 5:
                f().GamesBox.userStep(pick(2) ? 1 : -1);
                break;
            case 6: {
                const AutomationSetting& s = AutomationSettings[pick(8)];
                clicked = &(f().*s.upDown);
                clicked->userClick(pick(2) ? UpDownButton::Up : UpDownButton::Down);
                break;
            }
            case 7:
                f().ShowAutomationLetters();
                allLettersShown = true;
                break;
            case 8:
                writeSettings(randomSettings(rng));
                home().RestoreVelmoraini1.userClick();
                allLettersShown = true;
                break;
            case 9:
                if (pick(2))
                    home().ResetOptions1.userClick();
                else
                    f().ClearButton.userClick();
                break;
            case 10: {
                ComboBox* boxes[] = {&f().VisitingTeamBox, &f().HomeTeamBox, &f().ScheduleFileBox,
                                     &f().SeriesFileBox, &f().OptionTypeBox};
                ComboBox* box = boxes[pick(5)];
                // Ranges from -1, no selection, to the last item: with 3 items, pick(4) - 1 gives
                // -1 to 2. The added 1 also keeps an empty list from causing a division by zero.
                box->userSelect(static_cast<int>(pick(box->items().size() + 1)) - 1);
                break;
            }
            case 11:
                (pick(2) ? f().NextButton : f().PreviousButton).userClick();
                break;
            case 12: {
                EditBox* boxes[] = {&f().NormalizationBox, &f().StatFileBox, &f().BoxScoreBox,
                                    &f().CommandFileBox};
                boxes[pick(4)]->userType(std::string(pick(12), 'z'));
                break;
            }
            case 13:
                // One time in four the dialog is opened again on new random settings; otherwise
                // one of the two labels that clear a pitcher is clicked.
                if (pick(4) == 0) {
                    writeSettings(randomSettings(rng));
                    openOptions();
                    allLettersShown = true;
                } else {
                    (pick(2) ? f().VisitingPitcherClearLabel : f().HomePitcherClearLabel).userClick();
                }
                break;
            }
            ASSERT_TRUE(platform.errorTexts().empty()) << platform.errorTexts().front();
            // Both may be off at once, but never both on.
            EXPECT_FALSE(f().UseScheduleFileCheck.checked() && f().UseSeriesFileCheck.checked());
            const std::vector<bool> dhAfter = dh();
            // Once an action changes the trio, exactly one box must be checked, no matter how many
            // were before.
            if (dhAfter != dhBefore) {
                EXPECT_EQ(std::count(dhAfter.begin(), dhAfter.end(), true), 1);
            }
            const auto programAfter =
                std::make_pair(f().ClearAllOptionsCheck.checked(), f().SaveOptionsCheck.checked());
            if (programAfter != programBefore) {
                EXPECT_NE(programAfter.first, programAfter.second);
            }
            for (const AutomationSetting& s : AutomationSettings) {
                UpDown& upDown = f().*s.upDown;
                // Other letters are skipped, since a position can also change without its letter
                // being shown anew.
                if (allLettersShown || &upDown == clicked) {
                    EXPECT_EQ((f().*s.letter).caption(), AutomationLetter(upDown.position()))
                        << upDown.name();
                }
            }
            // The EXPECT checks do not stop the loop, so without this return one broken state
            // could be reported again at each of the remaining steps.
            if (::testing::Test::HasFailure()) return;
        }
    }
}

} // namespace
} // namespace velmora
