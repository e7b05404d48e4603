#pragma once

#include "options/options_form.h"

#include <array>
#include <string>

namespace velmora {

// One three-way manager automation setting: the up-down whose position the
// settings file stores and the label whose letter a run passes on.
struct AutomationSetting {
    UpDown TOptionsForm::*upDown;
    Label TOptionsForm::*letter;
};

// The eight settings in the order ShowAutomationLetters handles them.
inline constexpr std::array<AutomationSetting, 8> AutomationSettings{{
    {&TOptionsForm::UseVisitingAutoManage, &TOptionsForm::VisitingAutoManageLabel},
    {&TOptionsForm::UseHomeAutoManage, &TOptionsForm::HomeAutoManageLabel},
    {&TOptionsForm::UseVisitingAutoLineup, &TOptionsForm::VisitingAutoLineupLabel},
    {&TOptionsForm::UseHomeAutoLineup, &TOptionsForm::HomeAutoLineupLabel},
    {&TOptionsForm::UseVisitingSpotStarters, &TOptionsForm::VisitingSpotStartersLabel},
    {&TOptionsForm::UseHomeSpotStarters, &TOptionsForm::HomeSpotStartersLabel},
    {&TOptionsForm::UseVisitingAdjustBattingOrder, &TOptionsForm::VisitingAdjustBattingOrderLabel},
    {&TOptionsForm::UseHomeAdjustBattingOrder, &TOptionsForm::HomeAdjustBattingOrderLabel},
}};

// 0 is "N", 1 is "Y", any other position "C".
std::string AutomationLetter(int position);

} // namespace velmora
