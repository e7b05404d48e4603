#include "app/home_form.h"

namespace velmora {

void THomeForm::RunSimulator() {}
void THomeForm::ComposeCommandLine() {}
void THomeForm::WriteCommandFiles() {}
void THomeForm::LoadZMPB1Click() {}

} // namespace velmora
