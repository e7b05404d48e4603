/*
 * Gives three option methods of THomeForm bodies that do nothing.
 */
#include "app/home_form.h"

namespace velmora {

void THomeForm::LoadOptions() {}
void THomeForm::SaveOptions() {}
void THomeForm::ClearOptions() {}

} // namespace velmora
