/*
 * Fills the list of companion programs, shows the chosen one's folder and hands Change and Clear
 * to the application, which works on the program selected in ProgramBox.
 */
#include "tools/directories_form.h"

#include "settings/program_state.h"
#include "settings/companion_program.h"

namespace velmora {

TDirectoriesForm::TDirectoriesForm(FormApplication& app) : TForm(app, "DirectoriesForm", "Edit Directories") {
    setClientSize(259, 155);
    std::vector<std::string> captions;
    // Added in table order, so that item k of the box is CompanionPrograms[k] and its folder is
    // CompanionFolders[k]. Sorting the captions would pair programs with the wrong folders.
    for (const CompanionProgram& program : CompanionPrograms)
        captions.emplace_back(program.caption);
    ProgramBox.setItems(std::move(captions));
    ProgramBox.OnChange = [this] { ProgramBoxChange(); };
    ChangeButton.OnClick = [this] { ChangeButtonClick(); };
    ClearButton.OnClick = [this] { ClearButtonClick(); };
    CloseButton.OnClick = [this] { CloseButtonClick(); };
}

void TDirectoriesForm::ProgramBoxChange() {
    const int index = ProgramBox.itemIndex();
    // A negative index means that no program is chosen; it must not reach the cast, which would
    // turn it into a huge index.
    DirectoryLabel.setCaption(index < 0 ? std::string()
                                        : app().state().CompanionFolders[static_cast<size_t>(index)]);
}

void TDirectoriesForm::ChangeButtonClick() { app().chooseProgramFolder(); }

void TDirectoriesForm::ClearButtonClick() { app().clearProgramFolder(); }

void TDirectoriesForm::CloseButtonClick() { Close(); }

} // namespace velmora
