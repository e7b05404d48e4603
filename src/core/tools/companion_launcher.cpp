#include "app/home_form.h"

namespace velmora {

void THomeForm::LaunchDirectories1Click() {}
void THomeForm::ChooseProgramFolder() {}
void THomeForm::ClearProgramFolder() {}
void THomeForm::UpdateLaunchMenu() {}
void THomeForm::StatFileViewer1Click(MenuItem&) {}

} // namespace velmora
