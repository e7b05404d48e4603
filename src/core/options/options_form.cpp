#include "options/options_form.h"

#include "platform/error.h"
#include "options/automation.h"
#include "options/team_choice.h"
#include "platform/file_lookup.h"
#include "platform/folder_listing.h"
#include "platform/paths.h"
#include "platform/platform.h"
#include "platform/text_file.h"
#include "settings/option_type.h"
#include "settings/program_state.h"
#include "teams/short_team_name.h"
#include "tools/text_editor.h"

#include <algorithm>
#include <utility>

namespace velmora {

std::string TeamBoxName(std::string_view fileName) { return shortTeamName(fileName); }

TOptionsForm::TOptionsForm(FormApplication& app) : TForm(app, "OptionsForm", "Options") {
    setClientSize(444, 614);

    // Design-time state.
    for (Button* button : {&PreviousButton, &NextButton, &DoneButton, &ClearButton})
        button->setEnabled(false);
    std::vector<std::string> optionTypes;
    for (const OptionTypeRow& row : OptionTypes)
        optionTypes.emplace_back(row.caption);
    OptionTypeBox.setItems(std::move(optionTypes));
    VersionBox.setItems({"Version 4.5", "Version 4.6", "Version 4.7"});
    EditVersionsPanel.setVisible(false);
    CommandWarningLabel.setVisible(false);

    PreviousButton.OnClick = [this] { PreviousButtonClick(); };
    NextButton.OnClick = [this] { NextButtonClick(); };
    DoneButton.OnClick = [this] { DoneButtonClick(); };
    CancelButton.OnClick = [this] { CancelButtonClick(); };
    ClearButton.OnClick = [this] { ClearButtonClick(); };

    OptionTypeBox.OnChange = [this] { OptionTypeBoxChange(); };
    VersionBox.OnChange = [this] { VersionBoxChange(); };
    AddVersionButton.OnClick = [this] { AddVersionButtonClick(); };
    SetVersionsButton.OnClick = [this] { SetVersionsButtonClick(); };
    CancelSetVersionsButton.OnClick = [this] { CancelSetVersionsButtonClick(); };

    EditVisitorButton.OnClick = [this] { EditVisitorButtonClick(EditVisitorButton); };
    EditHomeButton.OnClick = [this] { EditVisitorButtonClick(EditHomeButton); };
    VisitingTeamBox.OnChange = [this] { VisitingTeamBoxChange(VisitingTeamBox); };
    HomeTeamBox.OnChange = [this] { VisitingTeamBoxChange(HomeTeamBox); };
    GamesBox.OnChange = [this] { GamesBoxChange(); };
    RefreshListsButton.OnClick = [this] { RefreshListsButtonClick(); };
    VisitingPitcherClearLabel.OnClick = [this] { VisitingPitcherClearLabelClick(VisitingPitcherClearLabel); };
    HomePitcherClearLabel.OnClick = [this] { VisitingPitcherClearLabelClick(HomePitcherClearLabel); };

    GetStatFilePathButton.OnClick = [this] { GetStatFilePathButtonClick(); };
    ViewStatisticFilesButton.OnClick = [this] { ViewStatisticFilesButtonClick(); };
    CreateNewStatFileDirectoryButton.OnClick = [this] { CreateNewStatFileDirectoryButtonClick(); };
    ChangeDATFileDirButton.OnClick = [this] { ChangeDATFileDirButtonClick(); };

    bindEnablingRules();
    bindAutomation();
}

void TOptionsForm::FormShow() {
    const ProgramState& home = app().state();
    RefreshFileLists();
    // A team file that cannot be opened is told, and the dialog still opens with
    // everything else loaded, as when the lists above meet one.
    try {
        app().loadOptions();
    } catch (const Error& error) {
        app().showException(error);
    }
    const OptionTypeRow* type = optionTypeRow(home.OptionType.kind());
    const bool known = type != nullptr;
    OptionTypeBox.setItemIndex(known ? static_cast<int>(type - OptionTypes.data()) : -1);
    PreviousButton.setEnabled(false);
    for (Button* button : {&NextButton, &DoneButton, &ClearButton})
        button->setEnabled(known);
    // The teams chosen from the team list are the user's later word than the
    // saved ones; a team file that cannot be opened is told as the load tells it.
    try {
        chooseTeamsFromListAgain(*this, std::exchange(teamsToChooseAgain_, {}));
    } catch (const Error& error) {
        app().showException(error);
    }
    ShowAutomationLetters();
    ViewStatisticFilesButton.setEnabled(!home.CompanionFolders[StatFileViewer].empty());
    for (const AutomationSetting& setting : AutomationSettings)
        (this->*setting.upDown).setMaxValue(2);
}

void TOptionsForm::FormClose() {}

void TOptionsForm::showFromFirstPage() {
    PageControl1.setActivePage(0);
    opened = true;
    // Taken before the clearing and loading that would forget them.
    teamsToChooseAgain_ = std::exchange(teamsFromList, {});
    app().clearOptions();
    ShowModal();
}

void TOptionsForm::openWithoutShowing() {
    PageControl1.setActivePage(0);
    opened = true;
    app().clearOptions();
    app().guarded([this] { FormShow(); });
}

void TOptionsForm::OptionTypeBoxChange() {
    for (Button* button : {&NextButton, &DoneButton, &ClearButton})
        button->setEnabled(true);
    // The list offers only the table's types.
    if (const OptionTypeRow* chosen = optionTypeRowOfCaption(OptionTypeBox.text()))
        app().state().OptionType = chosen->kind;
}

namespace {

// Shows page (numbered from 1), stepping on by step past the page that the
// option type the list shows passes over; with none shown, no page is passed.
void showPage(TOptionsForm& form, int page, int step) {
    if (const OptionTypeRow* shown = optionTypeRowOfCaption(form.OptionTypeBox.text());
        shown && page == shown->skippedPage)
        page += step;
    form.PageControl1.setActivePage(page - 1);
    form.PreviousButton.setEnabled(page > 1);
    form.NextButton.setEnabled(page < form.PageControl1.pageCount());
}

} // namespace

void TOptionsForm::NextButtonClick() {
    showPage(*this, std::min(CurrentPage() + 1, PageControl1.pageCount()), 1);
}

void TOptionsForm::PreviousButtonClick() { showPage(*this, std::max(CurrentPage() - 1, 1), -1); }

void TOptionsForm::RefreshFileLists() {
    const std::string& folder = app().state().DatDirectory;
    // A team file that cannot be read ends the team list there; the other lists
    // are still filled, and the error is shown without ending the caller, so an
    // opening dialog still loads the saved options. Each list is set in one step.
    DialogFiles files = fileLister_.list(folder, folderWorkThreads(), &app().state().ScannedEntries);
    const TeamDataFiles& teams = files.teams;
    std::vector<std::string> names;
    names.reserve(teams.names.size());
    for (const std::string& name : teams.names)
        names.push_back(TeamBoxName(name));
    HomeTeamBox.setItems(names);
    VisitingTeamBox.setItems(std::move(names));
    ScheduleFileBox.setItems(std::move(files.schedules));
    SeriesFileBox.setItems(std::move(files.series));
    if (teams.unreadable) app().showException(Error("Cannot open file " + *teams.unreadable));
}

void TOptionsForm::RefreshListsButtonClick() {
    app().refreshTeamList();
    RefreshFileLists();
}

void TOptionsForm::ChangeDATFileDirButtonClick() {
    app().changeTeamFolder();
    // Has to follow the folder change, since the refresh reads DatDirectory anew.
    RefreshFileLists();
}

void TOptionsForm::VisitingPitcherClearLabelClick(Label& sender) {
    (&sender == &HomePitcherClearLabel ? HomePitcherBox : VisitingPitcherBox).setItemIndex(-1);
}

void TOptionsForm::EditVisitorButtonClick(Button& sender) {
    const ComboBox& box = &sender == &EditHomeButton ? HomeTeamBox : VisitingTeamBox;
    const std::string team = box.text();
    if (team.empty()) return;
    const ProgramState& home = app().state();
    const std::string path = findEntryIgnoringCase(home.DatDirectory, team + ".dat");
    openInTextEditor(home, app().platform(), pathIfExists(path),
                     "Could not find " + home.DatDirectory + "/" + team + ".dat",
                     [this](const std::string& text) { app().showMessage(text); });
}

void TOptionsForm::DoneButtonClick() {
    // Set before saveOptions so that a save made here finds the version chosen in the dialog. The
    // statistic files step runs whether or not the options are saved.
    app().state().VersionIndex = VersionBox.itemIndex();
    if (SaveOptionsCheck.checked()) app().saveOptions();
    ClearStatisticFiles();
    Close();
}

// Closes without saving and without restoring anything: an option type picked meanwhile is already
// in the program state.
void TOptionsForm::CancelButtonClick() { Close(); }

void TOptionsForm::ClearButtonClick() { app().clearOptions(); }

} // namespace velmora
