/*
 * Keeps the letter labels in step with their up-downs, pairing them through AutomationSettings. A
 * click refreshes the label of the up-down clicked, while ShowAutomationLetters refreshes all of
 * them after positions were set from code.
 */
#include "options/automation.h"

namespace velmora {

std::string AutomationLetter(int position) {
    if (position == 0) return "N";
    if (position == 1) return "Y";
    return "C";
}

void TOptionsForm::bindAutomation() {
    for (const AutomationSetting& setting : AutomationSettings) {
        UpDown& upDown = this->*setting.upDown;
        // The handler holds the form's address, so the form must stay where it is once bound.
        upDown.OnClick = [this, &upDown] { UseVisitingAutoManageClick(upDown); };
    }
}

void TOptionsForm::UseVisitingAutoManageClick(UpDown& sender) {
    for (const AutomationSetting& setting : AutomationSettings)
        if (&(this->*setting.upDown) == &sender)
            (this->*setting.letter).setCaption(AutomationLetter(sender.position()));
}

void TOptionsForm::ShowAutomationLetters() {
    for (const AutomationSetting& setting : AutomationSettings)
        (this->*setting.letter).setCaption(AutomationLetter((this->*setting.upDown).position()));
}

} // namespace velmora
