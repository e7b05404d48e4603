#include "app/home_form.h"

namespace velmora {

void THomeForm::Teams1Click() {}
void THomeForm::BaseballcfgFile1Click() {}
void THomeForm::velmorainifile1Click() {}
void THomeForm::BallparkPictures1Click() {}
void THomeForm::About1Click() {}
void THomeForm::Contents1Click() {}

} // namespace velmora
