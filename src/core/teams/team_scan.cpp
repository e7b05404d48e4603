#include "app/home_form.h"

namespace velmora {

void THomeForm::ScanTeamFolder() {}
void THomeForm::CountTeamFiles() {}
void THomeForm::RefreshButtonClick() {}
void THomeForm::TeamFileDirectory1Click() {}
void THomeForm::ShowLoadingScreen1Click() {}

} // namespace velmora
