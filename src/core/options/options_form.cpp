#include "options/options_form.h"

namespace velmora {

TOptionsForm::TOptionsForm(TApplication& app) : TForm(app, "OptionsForm", "Options") {
    setClientSize(444, 614);
}

void TOptionsForm::ShowAutomationLetters() {}

void TOptionsForm::LoadVersionSlots() {}

} // namespace velmora
