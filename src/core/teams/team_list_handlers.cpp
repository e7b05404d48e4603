#include "app/home_form.h"

namespace velmora {

void THomeForm::SortTeamList() {}
int THomeForm::TeamListCompare(const TeamRow&, const TeamRow&) const { return 0; }
void THomeForm::TeamListColumnClick(int) {}
void THomeForm::FindTeamBoxChange() {}
void THomeForm::TeamListClick() {}
void THomeForm::SelectNoneButtonClick() {}

} // namespace velmora
