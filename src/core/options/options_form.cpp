#include "options/options_form.h"

namespace velmora {

TOptionsForm::TOptionsForm(TApplication& app) : TForm(app, "OptionsForm", "Options") {
    setClientSize(444, 614);
}

void TOptionsForm::FormShow() {}
void TOptionsForm::RefreshFileLists() {}
void TOptionsForm::OptionTypeBoxChange() {}
void TOptionsForm::NextButtonClick() {}
void TOptionsForm::PreviousButtonClick() {}
void TOptionsForm::DoneButtonClick() {}
void TOptionsForm::CancelButtonClick() {}
void TOptionsForm::ClearButtonClick() {}
void TOptionsForm::RefreshListsButtonClick() {}
void TOptionsForm::ChangeDATFileDirButtonClick() {}
void TOptionsForm::UseVisitorCheckClick(CheckBox&) {}
void TOptionsForm::GamesBoxChange() {}
void TOptionsForm::OneGameRule() {}
void TOptionsForm::SeveralGamesRule() {}
void TOptionsForm::VisitingPitcherClearLabelClick(Label&) {}
void TOptionsForm::EditVisitorButtonClick(Button&) {}
void TOptionsForm::VisitingTeamBoxChange(ComboBox&) {}
void TOptionsForm::UseVisitingAutoManageClick(UpDown&) {}
void TOptionsForm::ShowAutomationLetters() {}
void TOptionsForm::GetStatFilePathButtonClick() {}
void TOptionsForm::CreateNewStatFileDirectoryButtonClick() {}
void TOptionsForm::ClearStatisticFiles() {}
void TOptionsForm::LoadVersionSlots() {}
void TOptionsForm::SaveVersionSlots() {}
void TOptionsForm::AddVersionButtonClick() {}
void TOptionsForm::SetVersionsButtonClick() {}
void TOptionsForm::CancelSetVersionsButtonClick() {}
void TOptionsForm::VersionBoxChange() {}

} // namespace velmora
