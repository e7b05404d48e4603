/*
 * Sizes the scan's progress window and flips its menu setting, giving the program state and the
 * stored settings the same value.
 */
#include "teams/loading_screen.h"

#include "settings/program_state.h"
#include "settings/settings_keys.h"

namespace velmora {

TLoadingScreen::TLoadingScreen(FormApplication& app) : TForm(app, "LoadingScreen", "LoadingScreen") {
    setClientSize(298, 107);
}

void toggleLoadingScreen(MenuItem& item, ProgramState& state) {
    // Flipped first, since both values below are read back from the item.
    item.setChecked(!item.checked());
    state.ShowLoadingScreen = item.checked() ? 1 : 0;
    state.WriteSettingInteger(settings::Options, settings::LoadingScreen, item.checked() ? 1 : 0);
}

} // namespace velmora
