/*
 * Holds the rules by which one option on the form enables, resets or switches off others. Check
 * box rules sit in a table: bindEnablingRules points each listed box's click at
 * UseVisitorCheckClick, which finds the sender's row and runs the action for its new state. The
 * number of games has its own pair of rules, chosen by GamesBoxChange, which set the rotation,
 * automation and delay controls together. The three DH boxes change one another, so a flag on the
 * form keeps their rules from running inside each other.
 */
#include "options/options_form.h"

#include <array>
#include <initializer_list>

namespace velmora {

namespace {

using F = TOptionsForm;
using Action = void (*)(F&);

// A check box with a rule: what follows when it becomes checked and when it
// becomes unchecked.
struct EnablingRule {
    CheckBox F::*box;
    Action whenChecked;
    Action whenUnchecked;
    // True for the three DH boxes, whose actions must not run while another of the three is at
    // work.
    bool dhTrio = false;
};

// Each box has one row at most, as the lookup stops at the first match. Most unchecking actions
// reset the dependent control as well as disabling it, so no old choice stays behind in a control
// the user cannot reach.
const std::array<EnablingRule, 21> EnablingRules{{
    {&F::UseVisitorCheck,
     [](F& f) {
         f.EditVisitorButton.setEnabled(true);
         f.VisitingTeamBox.setEnabled(true);
     },
     [](F& f) {
         f.EditVisitorButton.setEnabled(false);
         f.VisitingTeamBox.setEnabled(false);
         // Index -1 selects no team.
         f.VisitingTeamBox.setItemIndex(-1);
     }},
    {&F::UseGamesCheck, [](F& f) { f.GamesBox.setEnabled(true); },
     [](F& f) {
         // One game is the value for which GamesBoxChange applies OneGameRule.
         f.GamesBox.setValue(1);
         f.GamesBox.setEnabled(false);
     }},
    {&F::UseHomeCheck,
     [](F& f) {
         f.EditHomeButton.setEnabled(true);
         f.HomeTeamBox.setEnabled(true);
     },
     [](F& f) {
         f.EditHomeButton.setEnabled(false);
         f.HomeTeamBox.setEnabled(false);
         f.HomeTeamBox.setItemIndex(-1);
     }},
    {&F::UseVisitingRotationCheck, [](F& f) { f.VisitingRotationBox.setEnabled(true); },
     [](F& f) {
         // The same 5 that OneGameRule and SeveralGamesRule put into this box.
         f.VisitingRotationBox.setValue(5);
         f.VisitingRotationBox.setEnabled(false);
     }},
    {&F::UseHomeRotationCheck, [](F& f) { f.HomeRotationBox.setEnabled(true); },
     [](F& f) {
         f.HomeRotationBox.setValue(5);
         f.HomeRotationBox.setEnabled(false);
     }},
    {&F::UseScheduleFileCheck,
     [](F& f) {
         f.ScheduleFileBox.setEnabled(true);
         // Schedule and series files exclude each other. Unchecking one does not check the other,
         // so both may be off.
         f.UseSeriesFileCheck.setChecked(false);
     },
     [](F& f) {
         f.ScheduleFileBox.setEnabled(false);
         f.ScheduleFileBox.setItemIndex(-1);
     }},
    {&F::UseSeriesFileCheck,
     [](F& f) {
         f.SeriesFileBox.setEnabled(true);
         f.UseScheduleFileCheck.setChecked(false);
     },
     [](F& f) {
         f.SeriesFileBox.setEnabled(false);
         f.SeriesFileBox.setItemIndex(-1);
     }},
    {&F::UsePitcherRotationCheck, [](F& f) { f.PitcherRotationBox.setEnabled(true); },
     [](F& f) {
         f.PitcherRotationBox.setValue(5);
         f.PitcherRotationBox.setEnabled(false);
     }},
    {&F::UseHomeDHCheck,
     [](F& f) {
         f.UseAwayDHCheck.setChecked(false);
         f.UseNeverDHCheck.setChecked(false);
     },
     [](F& f) {
         // Unchecking a DH box hands the tick on in a ring: home to away, away to never, never to
         // home. One of the three is therefore left checked after each of these actions.
         f.UseAwayDHCheck.setChecked(true);
         f.UseNeverDHCheck.setChecked(false);
     },
     true},
    {&F::UseAwayDHCheck,
     [](F& f) {
         f.UseHomeDHCheck.setChecked(false);
         f.UseNeverDHCheck.setChecked(false);
     },
     [](F& f) {
         f.UseHomeDHCheck.setChecked(false);
         f.UseNeverDHCheck.setChecked(true);
     },
     true},
    {&F::UseNeverDHCheck,
     [](F& f) {
         f.UseHomeDHCheck.setChecked(false);
         f.UseAwayDHCheck.setChecked(false);
     },
     [](F& f) {
         f.UseHomeDHCheck.setChecked(true);
         f.UseAwayDHCheck.setChecked(false);
     },
     true},
    {&F::UseDelayCheck, [](F& f) { f.DelayBox.setEnabled(true); },
     [](F& f) {
         // Matches the delay OneGameRule sets; SeveralGamesRule sets 0 instead.
         f.DelayBox.setValue(3);
         f.DelayBox.setEnabled(false);
     }},
    {&F::UseNormalizationCheck, [](F& f) { f.NormalizationBox.setEnabled(true); },
     [](F& f) {
         f.NormalizationBox.setText("");
         f.NormalizationBox.setEnabled(false);
     }},
    {&F::UseStatFilePathCheck,
     [](F& f) {
         f.GetStatFilePathButton.setEnabled(true);
         f.CreateNewStatFileDirectoryButton.setEnabled(true);
         f.StatFilePathBox.setEnabled(true);
     },
     [](F& f) {
         f.GetStatFilePathButton.setEnabled(false);
         f.CreateNewStatFileDirectoryButton.setEnabled(false);
         f.StatFilePathBox.setText("");
         f.StatFilePathBox.setEnabled(false);
     }},
    {&F::UseStatFileCheck,
     [](F& f) {
         f.StatFileBox.setEnabled(true);
         f.ClearStatFileCheck.setEnabled(true);
     },
     [](F& f) {
         f.StatFileBox.setText("");
         f.StatFileBox.setEnabled(false);
         // The clear box depends on the file being in use, so it loses its tick too and cannot
         // stay on while disabled. The box score, score card and star box rules below do the same.
         f.ClearStatFileCheck.setChecked(false);
         f.ClearStatFileCheck.setEnabled(false);
     }},
    {&F::UseBoxScoreCheck,
     [](F& f) {
         f.BoxScoreBox.setEnabled(true);
         f.ClearBoxScoreCheck.setEnabled(true);
     },
     [](F& f) {
         f.BoxScoreBox.setText("");
         f.BoxScoreBox.setEnabled(false);
         f.ClearBoxScoreCheck.setChecked(false);
         f.ClearBoxScoreCheck.setEnabled(false);
     }},
    {&F::UseScoreCardCheck,
     [](F& f) {
         f.ScoreCardBox.setEnabled(true);
         f.ClearScoreCardCheck.setEnabled(true);
     },
     [](F& f) {
         f.ScoreCardBox.setText("");
         f.ScoreCardBox.setEnabled(false);
         f.ClearScoreCardCheck.setChecked(false);
         f.ClearScoreCardCheck.setEnabled(false);
     }},
    {&F::UseStarBoxCheck,
     [](F& f) {
         f.StarBoxBox.setEnabled(true);
         f.ClearStarBoxCheck.setEnabled(true);
     },
     [](F& f) {
         f.StarBoxBox.setText("");
         f.StarBoxBox.setEnabled(false);
         f.ClearStarBoxCheck.setChecked(false);
         f.ClearStarBoxCheck.setEnabled(false);
     }},
    {&F::UseCommandFileCheck, [](F& f) { f.CommandFileBox.setEnabled(true); },
     [](F& f) {
         f.CommandFileBox.setText("");
         f.CommandFileBox.setEnabled(false);
     }},
    {&F::ClearAllOptionsCheck, [](F& f) { f.SaveOptionsCheck.setChecked(false); },
     [](F& f) { f.SaveOptionsCheck.setChecked(true); }},
    {&F::SaveOptionsCheck, [](F& f) { f.ClearAllOptionsCheck.setChecked(false); },
     [](F& f) { f.ClearAllOptionsCheck.setChecked(true); }},
}};

// Visits the six up-downs that the number of games governs.
template <class Visit> void forGamesUpDowns(F& f, Visit visit) {
    // The two batting order up-downs of AutomationSettings are left out, so the number of games
    // does not touch them.
    for (UpDown* upDown : {&f.UseVisitingAutoManage, &f.UseHomeAutoManage, &f.UseVisitingAutoLineup,
                           &f.UseHomeAutoLineup, &f.UseVisitingSpotStarters, &f.UseHomeSpotStarters})
        visit(*upDown);
}

} // namespace

void TOptionsForm::bindEnablingRules() {
    for (const EnablingRule& rule : EnablingRules) {
        CheckBox& box = this->*rule.box;
        // Captures the box itself, as the shared handler tells the boxes apart by address. Both
        // captures point into this form, which must not move afterwards.
        box.OnClick = [this, &box] { UseVisitorCheckClick(box); };
    }
}

// Serves every box in the table, not just the visitor one. It reads the state the sender has now,
// so the box must already have changed when this is called. A box without a row is ignored.
void TOptionsForm::UseVisitorCheckClick(CheckBox& sender) {
    for (const EnablingRule& rule : EnablingRules) {
        if (&(this->*rule.box) != &sender) continue;
        // A DH action sets the other two boxes. Should that bring their clicks back here, they end
        // at this line; otherwise unchecking home, which checks away, would go on to run away's
        // rule as well.
        if (rule.dhTrio && dhRuleRunning_) return;
        // Lowers the flag on every way out, an exception included. Only a DH rule owns it, so
        // another box's rule run meanwhile leaves it raised.
        struct DHGuard {
            bool& running;
            bool owned;
            ~DHGuard() {
                if (owned) running = false;
            }
        } guard{dhRuleRunning_, rule.dhTrio};
        if (rule.dhTrio) dhRuleRunning_ = true;
        (sender.checked() ? rule.whenChecked : rule.whenUnchecked)(*this);
        return;
    }
}

// Any value below 2 counts as one game, so 1 leads to OneGameRule and 2 to SeveralGamesRule.
void TOptionsForm::GamesBoxChange() {
    if (GamesBox.value() < 2)
        OneGameRule();
    else
        SeveralGamesRule();
}

void TOptionsForm::OneGameRule() {
    for (Component* control : std::initializer_list<Component*>{
             &UseVisitingRotationCheck, &UseHomeRotationCheck, &VisitingRotationBox, &HomeRotationBox})
        control->setEnabled(false);
    VisitingRotationBox.setValue(5);
    HomeRotationBox.setValue(5);
    // Position 0 is the letter "N", so all six automation settings are turned off for a single
    // game.
    forGamesUpDowns(*this, [](UpDown& upDown) { upDown.setPosition(0); });
    // The positions were set from code, so the labels are refreshed explicitly here.
    ShowAutomationLetters();
    // Of the six up-downs just reset, only the spot starter pair is also disabled; the other four
    // can still be changed by the user.
    UseVisitingSpotStarters.setEnabled(false);
    UseHomeSpotStarters.setEnabled(false);
    UseDelayCheck.setChecked(true);
    DelayBox.setValue(3);
}

void TOptionsForm::SeveralGamesRule() {
    for (Component* control : std::initializer_list<Component*>{
             &UseVisitingRotationCheck, &UseHomeRotationCheck, &VisitingRotationBox, &HomeRotationBox})
        control->setEnabled(true);
    VisitingRotationBox.setValue(5);
    HomeRotationBox.setValue(5);
    // Undoes the disabling in OneGameRule. Positions are left as they are, so after a single game
    // they stay at "N" until someone changes them, and the labels need no refresh.
    forGamesUpDowns(*this, [](UpDown& upDown) { upDown.setEnabled(true); });
    UseSoundEffectsCheck.setChecked(false);
    UseDelayCheck.setChecked(true);
    // Set after the check box, so that 0 is what remains whatever checking it does to the delay.
    DelayBox.setValue(0);
}

} // namespace velmora
