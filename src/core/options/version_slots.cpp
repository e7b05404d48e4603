/*
 * Moves the version slots between the edit boxes and the settings, and refills the version list
 * from the descriptions. Opening the panel loads the slots, so edits abandoned with Cancel, which
 * only hides it, are replaced at the next opening. Set saves, hides the panel and loads again,
 * which brings the list up to date.
 */
#include "options/options_form.h"

#include "settings/program_state.h"
#include "settings/settings_keys.h"

namespace velmora {

using settings::SlotField;
using settings::slotKey;

void TOptionsForm::LoadVersionSlots() {
    const ProgramState& state = app().state();
    for (size_t n = 0; n < VersionSlot.size(); ++n)
        VersionSlot[n].setText(state.ReadSettingString(settings::Versions, slotKey(n, SlotField::File), ""));
    for (size_t n = 0; n < VersionSlotDescription.size(); ++n)
        VersionSlotDescription[n].setText(
            state.ReadSettingString(settings::Versions, slotKey(n, SlotField::Description), ""));
    VersionBox.clear();
    // Slots without a description are skipped, so an item's index can be lower than its slot
    // number: with only slots 0 and 2 described, slot 2 is item 1.
    for (const EditBox& description : VersionSlotDescription)
        if (!description.text().empty()) VersionBox.addItem(description.text());
}

void TOptionsForm::SaveVersionSlots() {
    const ProgramState& state = app().state();
    for (size_t n = 0; n < VersionSlot.size(); ++n)
        state.WriteSettingString(settings::Versions, slotKey(n, SlotField::File), VersionSlot[n].text());
    for (size_t n = 0; n < VersionSlotDescription.size(); ++n)
        state.WriteSettingString(settings::Versions, slotKey(n, SlotField::Description),
                                 VersionSlotDescription[n].text());
}

void TOptionsForm::AddVersionButtonClick() {
    EditVersionsPanel.setVisible(true);
    LoadVersionSlots();
}

void TOptionsForm::SetVersionsButtonClick() {
    // Saving comes before loading, which would otherwise overwrite the edits with the stored
    // texts.
    SaveVersionSlots();
    EditVersionsPanel.setVisible(false);
    LoadVersionSlots();
}

void TOptionsForm::CancelSetVersionsButtonClick() { EditVersionsPanel.setVisible(false); }

void TOptionsForm::VersionBoxChange() {
    app().state().WriteSettingInteger(settings::Versions, settings::LastUsed, VersionBox.itemIndex());
}

} // namespace velmora
