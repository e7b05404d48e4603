/*
 * Checks the eight automation settings, each an up-down control paired with a letter label through
 * the AutomationSettings table. A user click updates the letter at once, a position set from code
 * waits for ShowAutomationLetters, and a change to one game resets part of the table.
 */
#include "options_fixture.h"

#include "options/automation.h"

#include <gtest/gtest.h>

namespace velmora {
namespace {

using testing::OptionsFixture;

class Automation : public OptionsFixture {
  protected:
    // The letters come out in table order, so a character's index in the result is the setting's
    // index in AutomationSettings.
    std::string letters() {
        std::string out;
        for (const AutomationSetting& s : AutomationSettings)
            out += (f().*s.letter).caption();
        return out;
    }
};

TEST(AutomationLetter, MapsEachPosition) {
    EXPECT_EQ(AutomationLetter(0), "N");
    EXPECT_EQ(AutomationLetter(1), "Y");
    EXPECT_EQ(AutomationLetter(2), "C");
    EXPECT_EQ(AutomationLetter(7), "C");
    EXPECT_EQ(AutomationLetter(-1), "C");
}

TEST_F(Automation, ArrowsStepWithinTheRangeAndShowTheLetter) {
    startWith();
    std::vector<std::string> shown;
    for (int i = 0; i < 3; ++i) {
        f().UseHomeAutoLineup.userClick(UpDownButton::Up);
        shown.push_back(f().HomeAutoLineupLabel.caption());
    }
    for (int i = 0; i < 3; ++i) {
        f().UseHomeAutoLineup.userClick(UpDownButton::Down);
        shown.push_back(f().HomeAutoLineupLabel.caption());
    }
    // From N the steps up give Y, then C, and the third stays at C; the steps down mirror this and
    // stop at N.
    EXPECT_EQ(shown, (std::vector<std::string>{"Y", "C", "C", "Y", "N", "N"}));
}

TEST_F(Automation, EachUpDownSetsOnlyItsOwnLetter) {
    startWith();
    for (const AutomationSetting& s : AutomationSettings)
        (f().*s.upDown).setPosition(2);
    // Positions start at 2 with the labels still N, so a click down to 1 shows Y for that setting
    // alone. After i = 1 the letters are YYNNNNNN.
    for (size_t i = 0; i < AutomationSettings.size(); ++i) {
        (f().*AutomationSettings[i].upDown).userClick(UpDownButton::Down);
        std::string expected(8, 'N');
        for (size_t j = 0; j <= i; ++j)
            expected[j] = 'Y';
        EXPECT_EQ(letters(), expected) << i;
    }
}

TEST_F(Automation, APositionSetFromCodeShowsOnlyAfterShowAutomationLetters) {
    startWith();
    f().UseVisitingAdjustBattingOrder.setPosition(2);
    f().UseHomeAutoManage.setPosition(1);
    EXPECT_EQ(letters(), "NNNNNNNN");
    f().ShowAutomationLetters();
    EXPECT_EQ(letters(), "NYNNNNCN");
}

TEST_F(Automation, OneGameResetsSixLettersAndDisablesOnlyTheSpotStarters) {
    startWith();
    // Raised to 3 first so that typing "1" is a real change of value.
    f().GamesBox.setValue(3);
    for (const AutomationSetting& s : AutomationSettings)
        (f().*s.upDown).setPosition(1);
    f().ShowAutomationLetters();
    f().GamesBox.userType("1");
    EXPECT_EQ(letters(), "NNNNNNYY");
    for (size_t i = 0; i < AutomationSettings.size(); ++i)
        EXPECT_EQ((f().*AutomationSettings[i].upDown).enabled(), i != 4 && i != 5) << i;
    // Raising the games again enables them and changes no letter.
    f().UseVisitingAutoManage.userClick(UpDownButton::Up);
    // The click before this moved the first setting from N to Y, which shows that the one-game
    // rule had reset its position as well as its letter.
    f().GamesBox.userType("2");
    EXPECT_EQ(letters(), "YNNNNNYY");
    for (const AutomationSetting& s : AutomationSettings)
        EXPECT_TRUE((f().*s.upDown).enabled());
}

} // namespace
} // namespace velmora
