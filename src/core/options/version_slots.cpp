#include "options/options_form.h"

#include "app/home_form.h"

namespace velmora {

namespace {

std::string slotKey(size_t slot, std::string_view field) {
    return "Slot" + std::to_string(slot + 1) + std::string(field);
}

} // namespace

void TOptionsForm::LoadVersionSlots() {
    THomeForm& home = homeForm();
    for (size_t n = 0; n < VersionSlot.size(); ++n)
        VersionSlot[n].setText(home.ReadSettingString("ZMPVersions", slotKey(n, "File"), ""));
    for (size_t n = 0; n < VersionSlotDescription.size(); ++n)
        VersionSlotDescription[n].setText(
            home.ReadSettingString("ZMPVersions", slotKey(n, "Description"), ""));
    VersionBox.clear();
    for (const EditBox& description : VersionSlotDescription)
        if (!description.text().empty()) VersionBox.addItem(description.text());
}

void TOptionsForm::SaveVersionSlots() {
    THomeForm& home = homeForm();
    for (size_t n = 0; n < VersionSlot.size(); ++n)
        home.WriteSettingString("ZMPVersions", slotKey(n, "File"), VersionSlot[n].text());
    for (size_t n = 0; n < VersionSlotDescription.size(); ++n)
        home.WriteSettingString("ZMPVersions", slotKey(n, "Description"), VersionSlotDescription[n].text());
}

void TOptionsForm::AddVersionButtonClick() {
    EditVersionsPanel.setVisible(true);
    LoadVersionSlots();
}

void TOptionsForm::SetVersionsButtonClick() {
    SaveVersionSlots();
    EditVersionsPanel.setVisible(false);
    LoadVersionSlots();
}

void TOptionsForm::CancelSetVersionsButtonClick() {
    EditVersionsPanel.setVisible(false);
}

void TOptionsForm::VersionBoxChange() {
    homeForm().WriteSettingInteger("ZMPVersions", "Last Used", VersionBox.itemIndex());
}

} // namespace velmora
