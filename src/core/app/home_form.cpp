/*
 * Drives the main window: it lists the team files of a folder, follows changes in that folder, and
 * starts runs and companion programs from its menus. The constructor only wires the controls;
 * FormCreate settles the stored settings and makes the first scan. Settings live in state_, which
 * the application shares with the other windows, and requests to those windows go through the
 * application too. A scan refills TeamList and restarts the folder watch; later changes collect in
 * folderChanges_ until no handler is running. After a run, showLastRunFiles reads the run log
 * again to update the link to its files.
 */
#include "app/home_form.h"

#include <utility>

#include "launch/command_preview.h"
#include "launch/logged_run.h"
#include "launch/run_setup.h"
#include "launch/run_simulator.h"
#include "launch/statistic_files.h"
#include "platform/platform.h"
#include "platform/paths.h"
#include "options/run_options.h"
#include "settings/settings_keys.h"
#include "app/start_up.h"
#include "teams/folder_watch.h"
#include "teams/loading_screen.h"
#include "teams/team_data_files.h"
#include "teams/team_filter.h"
#include "teams/team_folder_scan.h"
#include "teams/team_selection.h"
#include "launch/companion_launcher.h"
#include "tools/file_editing.h"

#include <utility>

namespace velmora {

// The pack expands to one item per index, so item i belongs to CompanionPrograms[i].
// StatFileViewer1Click uses the same i for state_.CompanionFolders, so the three orders must stay
// alike.
template <size_t... Index> THomeForm::LaunchItemList THomeForm::launchItemsOf(std::index_sequence<Index...>) {
    return {MenuItem(this, std::string(CompanionPrograms[Index].menuItem),
                     std::string(CompanionPrograms[Index].caption))...};
}

THomeForm::THomeForm(TApplication& app)
    : TForm(app, "HomeForm", "Velmora"), application_(app), state_(app.state()) {
    setClientSize(688, 434);
    HomeDirectoryLabel.setHint("No Info");
    TeamDirectoryLabel.setHint("No Info");
    for (MenuItem& item : launchItems()) {
        item.setEnabled(false);
        // Capturing item by reference binds the menu item itself and not the loop variable, so the
        // handler stays valid for as long as the form keeps the item in place.
        item.OnClick = [this, &item] { StatFileViewer1Click(item); };
    }
    ViewdatStats1.setVisible(false);
    ShowLoadingScreen1.setCheckable(true);

    LoadZMPB1.OnClick = [this] { LoadZMPB1Click(); };
    RestoreVelmoraini1.OnClick = [this] { RestoreVelmoraini1Click(); };
    Exit1.OnClick = [this] { Exit1Click(); };
    Teams1.OnClick = [this] { Teams1Click(); };
    BaseballcfgFile1.OnClick = [this] { BaseballcfgFile1Click(); };
    velmorainifile1.OnClick = [this] { velmorainifile1Click(); };
    TeamFileDirectory1.OnClick = [this] { TeamFileDirectory1Click(); };
    LaunchDirectories1.OnClick = [this] { LaunchDirectories1Click(); };
    BallparkPictures1.OnClick = [this] { BallparkPictures1Click(); };
    StatisticFiles1.OnClick = [this] { StatisticFiles1Click(); };
    StatisticFilesLink.OnClick = [this] { StatisticFilesLinkClick(); };
    StatisticFilesLink.setVisible(false);
    SetOptions1.OnClick = [this] { SetOptions1Click(); };
    ResetOptions1.OnClick = [this] { ResetOptions1Click(); };
    ResetSaveOptions1.OnClick = [this] { ResetSaveOptions1Click(); };
    ShowLoadingScreen1.OnClick = [this] { ShowLoadingScreen1Click(); };
    RunZMP1.OnClick = [this] { RunZMP1Click(); };
    RunAgain1.OnClick = [this] { RunAgain1Click(); };
    RunHistory1.OnClick = [this] { RunHistory1Click(); };
    Contents1.OnClick = [this] { Contents1Click(); };
    About1.OnClick = [this] { About1Click(); };

    FindTeamBox.OnChange = [this] { FindTeamBoxChange(); };
    FilterBox.OnChange = [this] { FilterBoxChange(); };
    ClearFilter1.OnClick = [this] { ClearFilter1Click(); };
    RefreshButton.OnClick = [this] { RefreshButtonClick(); };
    SelectNoneButton.OnClick = [this] { SelectNoneButtonClick(); };
    TeamList.OnClick = [this] { TeamListClick(); };
    TeamList.OnSelectItem = [this] { TeamListSelectItem(); };
    TeamList.OnColumnClick = [this](int column) { TeamListColumnClick(column); };
    TeamList.OnDblClick = [this] { TeamListDblClick(); };
    TeamCard1.OnClick = [this] { TeamListDblClick(); };
    // Both team items share one handler, which tells the side from the address of the item it is
    // given.
    UseasVisitingTeam1.OnClick = [this] { UseasVisitingTeam1Click(UseasVisitingTeam1); };
    UseasHomeTeam1.OnClick = [this] { UseasVisitingTeam1Click(UseasHomeTeam1); };
}

std::vector<MenuEntry> THomeForm::MainMenu1() {
    std::vector<MenuItem*> launch;
    for (MenuItem& item : launchItems())
        launch.push_back(&item);
    return {
        {&File1, {&LoadZMPB1, &N11, &RestoreVelmoraini1, &N1, &Exit1}},
        {&Edit1,
         {&Teams1, &BaseballcfgFile1, &velmorainifile1, &N2, &TeamFileDirectory1, &LaunchDirectories1}},
        {&View1, {&BallparkPictures1, &StatisticFiles1}},
        {&Options2, {&SetOptions1, &N10, &ResetOptions1, &ResetSaveOptions1, &N7, &ShowLoadingScreen1}},
        {&Launch1, std::move(launch)},
        {&Action1, {&RunZMP1, &RunAgain1, &RunHistory1}},
        {&Help1, {&Contents1, &N3, &About1}},
    };
}

std::vector<MenuItem*> THomeForm::teamListPopup() {
    return {&TeamCard1, &N12, &UseasVisitingTeam1, &UseasHomeTeam1};
}

FileDialogRequest THomeForm::OpenDialog1() const {
    return {"Load a command line file", state_.HomeDirectory, "ZMP command line file", {"*.zmpb"}, ""};
}

FileDialogRequest THomeForm::OpenPictureDialog1() {
    // No patterns of its own: the platform offers every picture format it loads.
    return {"View a ballpark picture", "", "Pictures", {}, "jpg"};
}

MessageSink THomeForm::messages() {
    return [this](const std::string& text) { app().showMessage(text); };
}

// The order is message box, status, end of run. The functions capture this form, so they must not
// be called after it is gone.
RunSinks THomeForm::runSinks() {
    return {messages(), [this](const std::string& text) { showRunStatus(text); },
            [this](const std::string& text) { showRunEnd(text); }};
}

void THomeForm::showRunStatus(const std::string& text) {
    // Only a text for which showOnce returns true is kept, for showRunEnd to repeat behind the end
    // of the run.
    if (statusLine_.showOnce("run", text)) runNotice_ = text;
}

void THomeForm::showRunEnd(const std::string& text) {
    // A notice told as the run began stays in sight after it, behind how it ended.
    const std::string notice = std::exchange(runNotice_, {});
    // With the end "Finished" and the notice "Using Wine" the bar reads "Finished. Using Wine". An
    // empty end text is shown as empty, and the notice is dropped all the same, since the exchange
    // has already cleared it.
    statusLine_.show("run end", text.empty() || notice.empty() ? text : text + ". " + notice);
}

namespace {

void showFolder(Label& label, const std::string& folder) {
    label.setCaption(folder);
    label.setHint(folder);
}

} // namespace

// The order matters: the stored state comes first because the later steps read it, and the DAT
// Directory is settled before the scan that lists it. The folder labels come last, so they show
// the folders as settled.
void THomeForm::FormCreate() {
    settleStoredState(state_, app().platform().currentFolder());
    enableLaunchItems(launchItems(), state_.CompanionFolders);
    // Just the value 1 sets the mark; 0 or another number leaves it off.
    ShowLoadingScreen1.setChecked(state_.ShowLoadingScreen == 1);
    // The rows are filtered as the scan adds them.
    FilterBox.setText(state_.TeamFilter);
    settleDatDirectory(state_, app().platform());
    ScanTeamFolder();
    sortTeamList();
    showFolder(HomeDirectoryLabel, state_.HomeDirectory);
    showFolder(TeamDirectoryLabel, state_.DatDirectory);
}

void THomeForm::FormShow() {
    app().loadVersionSlots();
    showLastRunFiles();
}

// Reads the log again on activation, so the link can follow a run logged while another window was
// in front.
void THomeForm::FormActivate() { showLastRunFiles(); }

void THomeForm::Exit1Click() { Close(); }

void THomeForm::SetOptions1Click() { app().openOptionsDialog(); }

void THomeForm::ResetOptions1Click() { ClearOptions(); }

void THomeForm::ResetSaveOptions1Click() {
    // Clearing comes first, so it is the cleared values that are saved. ResetOptions1Click stops
    // short of saving.
    ClearOptions();
    SaveOptions();
}

void THomeForm::RestoreVelmoraini1Click() {
    // A team file that cannot be opened still leaves every option loaded, so the
    // letters must show the loaded settings before its error is told.
    try {
        LoadOptions();
    } catch (...) {
        app().showAutomationLetters();
        throw;
    }
    app().showAutomationLetters();
}

void THomeForm::RunZMP1Click() { RunSimulator(); }

void THomeForm::LoadOptions() { app().loadOptions(); }

void THomeForm::SaveOptions() { app().saveOptions(); }

void THomeForm::ClearOptions() { app().clearOptions(); }

// Lists state_.DatDirectory afresh, keeping the selection when the folder is the one already
// listed. It does not sort: FormCreate and RefreshButtonClick call sortTeamList afterwards, and a
// new caller must do the same.
void THomeForm::ScanTeamFolder() {
    statusLine_.show("team folder", teamFolderStatus(state_.DatDirectory));
    statusLine_.show("team files", "");
    toldOfTeamFile_.clear();
    // A file of the same name in another folder is another team.
    const bool sameFolder = listedFolder_ == state_.DatDirectory;
    // Set after the comparison above; the other way round, sameFolder would be true for a newly
    // chosen folder as well.
    listedFolder_ = state_.DatDirectory;
    // Watched from before its listing, so that no change during the scan is missed.
    watchTeamFolder();
    // While this is set, followFolderChanges returns without touching the list, so rows are not
    // changed under a scan that lets other events run. The changes stay in folderChanges_.
    scanning_ = true;
    try {
        rescanKeepingSelection(TeamList, sameFolder, [this] {
            scanTeamFolder(
                state_, {TeamList, TeamNumberLabel}, [this] { return createForm<TLoadingScreen>(app()); },
                messages());
        });
    } catch (...) {
        // Cleared on failure too, or folder changes would go unfollowed until a later scan
        // succeeded.
        scanning_ = false;
        throw;
    }
    // From here changes may be followed again. The call with an empty set at the end adds nothing
    // itself; it queues a follow for the changes held back, unless one is already queued.
    scanning_ = false;
    if (TeamList.filtering()) TeamNumberLabel.setCaption(teamCountText(TeamList));
    // What changed while the scan read is read again.
    if (!folderChanges_.empty()) teamFolderChanged({});
}

void THomeForm::watchTeamFolder() {
    // The old watch ends before the collected changes are emptied, so names from the former folder
    // are not applied to the new listing.
    folderWatch_.reset();
    folderChanges_ = {};
    folderWatch_ = app().platform().watchFolder(
        state_.DatDirectory, [this](const FolderChanges& changes) { teamFolderChanged(changes); });
}

void THomeForm::teamFolderChanged(const FolderChanges& changes) {
    addFolderChanges(folderChanges_, changes);
    // Three notices during one handler give one follow: the first queues it, and the other two
    // only add to folderChanges_.
    if (followQueued_ || folderChanges_.empty()) return;
    // Set before whenIdle, which may run the follow at once and so clear the flag. Set afterwards,
    // it would stay true and block the following changes.
    followQueued_ = true;
    app().whenIdle([this] { followFolderChanges(); });
}

void THomeForm::followFolderChanges() {
    // Cleared even when a scan makes this return early, so that the scan's end can queue a new
    // follow.
    followQueued_ = false;
    // A scan under way takes them up when it ends.
    if (scanning_) return;
    // Taken out as a whole before the work starts, so changes that arrive during it gather in an
    // empty set and get a follow of their own.
    const FolderChanges changes = std::exchange(folderChanges_, {});
    const TeamFolderStatus status =
        followTeamFolder(listedFolder_, changes, TeamList, TeamNumberLabel, toldOfTeamFile_);
    // An empty folder text leaves the bar's text alone. For files the optional decides: no value
    // leaves the text, while an empty string replaces it.
    if (!status.folder.empty()) statusLine_.show("team folder", status.folder);
    if (status.files) statusLine_.show("team files", *status.files);
    // A folder that is gone is no longer watched; the next ScanTeamFolder starts a new watch.
    if (changes.folderGone) folderWatch_.reset();
}

void THomeForm::sortTeamList() { TeamList.sort(state_.SortBy, state_.SortOrder); }

// Also the way in for the application's refreshTeamList and for a newly picked folder, so these
// list and sort alike.
void THomeForm::RefreshButtonClick() {
    ScanTeamFolder();
    sortTeamList();
}

// A folder picked becomes the DAT Directory, is stored and scanned; a cancel
// takes the stored one back.
void THomeForm::TeamFileDirectory1Click() {
    const std::string stored = state_.ReadSettingString(settings::Location, settings::DatDirectory, "");
    if (const std::optional<std::string> picked =
            app().platform().browseForFolder("Select Your New ZMP .DAT File Folder:")) {
        state_.DatDirectory = *picked;
        // Stored before the scan, so the choice is kept even if the scan raises an error.
        state_.WriteSettingString(settings::Location, settings::DatDirectory, state_.DatDirectory);
        RefreshButtonClick();
    } else {
        state_.DatDirectory = stored;
    }
    showFolder(TeamDirectoryLabel, state_.DatDirectory);
}

void THomeForm::ShowLoadingScreen1Click() { toggleLoadingScreen(ShowLoadingScreen1, state_); }

void THomeForm::TeamListColumnClick(int column) {
    // The column goes into state_, from which sortTeamList takes its order, so a later refresh
    // sorts the same way.
    sortByColumn(state_, column);
    sortTeamList();
}

// The find runs whether or not "View .dat Stats" carries its mark: nothing can
// set the mark, and a find box that finds nothing is of no use.
void THomeForm::FindTeamBoxChange() {
    findTeam({TeamList, FindTeamBox, PreviousTeamLabel, CurrentTeamLabel, NextTeamLabel});
}

void THomeForm::FilterBoxChange() { filterTeamList(state_, FilterBox.text(), TeamList, TeamNumberLabel); }

// Touches only the box; the rows follow through its OnChange handler, FilterBoxChange.
void THomeForm::ClearFilter1Click() { FilterBox.setText(""); }

void THomeForm::TeamListClick() {
    showSelectedTeam({TeamList, FindTeamBox, PreviousTeamLabel, CurrentTeamLabel, NextTeamLabel});
}

// The labels name the selected team however the selection moved, as a click
// does, and none once no row is selected.
void THomeForm::TeamListSelectItem() {
    showTeamNeighbours({TeamList, FindTeamBox, PreviousTeamLabel, CurrentTeamLabel, NextTeamLabel});
}

void THomeForm::SelectNoneButtonClick() {
    selectNoTeam({TeamList, FindTeamBox, PreviousTeamLabel, CurrentTeamLabel, NextTeamLabel});
}

void THomeForm::TeamListDblClick() {
    // A negative index means no row is selected. Without the test, -1 cast to size_t would become
    // a huge index into the rows. The row's caption is the file name, joined here to the folder.
    if (TeamList.selected() >= 0)
        app().showTeamCard(
            joinPath(state_.DatDirectory, TeamList.rows()[size_t(TeamList.selected())].caption));
}

void THomeForm::UseasVisitingTeam1Click(MenuItem& sender) {
    // Passes the bare file name, unlike the team card, which gets a full path. The last argument
    // is true for the home item and false for the visiting one.
    if (TeamList.selected() >= 0)
        app().useTeamFromList(TeamList.rows()[size_t(TeamList.selected())].caption,
                              &sender == &UseasHomeTeam1);
}

void THomeForm::RunSimulator() {
    // Taken before the run, whose clearing may empty the team boxes, and told
    // after it, as the latest message.
    const std::string unchosen = teamChoiceWarning(state_, *app().OptionsForm);
    // Holds the end text back so that it can share one message with the warning: "Finished" and
    // "No home team" become "Finished. No home team". If no end is reported, the warning stands
    // alone.
    std::string ended;
    RunSinks sinks = runSinks();
    // Replaces just the end function; messages and status still go out at once. It writes to a
    // local variable, so it must not be called after this method returns.
    sinks.showEnd = [&ended](const std::string& text) { ended = text; };
    // The function passed last clears and then saves the options, as ResetSaveOptions1Click does;
    // runSimulator decides whether to call it.
    runSimulator(state_, *app().OptionsForm, app().platform(), sinks, [this] {
        ClearOptions();
        SaveOptions();
    });
    // How the run ended, and then what it lacked, in one message.
    if (unchosen.empty()) {
        // Empties the warning of an earlier run before the end is shown through showRunEnd, which
        // adds any notice kept from the start.
        statusLine_.show("team choice", "");
        showRunEnd(ended);
    } else
        statusLine_.show("team choice", ended.empty() ? unchosen : ended + ". " + unchosen);
    showLastRunFiles();
}

void THomeForm::LoadZMPB1Click() {
    // The statistics files are those the Options dialog names at this moment, gathered before the
    // file dialog opens. OptionsForm must therefore be set.
    loadCommandFile(state_, app().platform(), OpenDialog1(), runSinks(), app().statisticFilesNamed());
    showLastRunFiles();
}

void THomeForm::RunAgain1Click() {
    runLastRunAgain(state_, app().platform(), runSinks(), app().statisticFilesNamed());
    showLastRunFiles();
}

void THomeForm::RunHistory1Click() { app().showRunHistory(); }

void THomeForm::LaunchDirectories1Click() { app().showDirectories(); }

void THomeForm::ChooseProgramFolder() {
    chooseProgramFolder(state_, app().platform(), *app().DirectoriesForm, [this] { UpdateLaunchMenu(); });
}

void THomeForm::ClearProgramFolder() {
    clearProgramFolder(state_, *app().DirectoriesForm, [this] { UpdateLaunchMenu(); });
}

// The Launch menu and the viewer button of the Options dialog both depend on CompanionFolders, so
// this must run after a change to them. Choosing and clearing a folder pass it along as a
// callback.
void THomeForm::UpdateLaunchMenu() {
    enableLaunchItems(launchItems(), state_.CompanionFolders);
    app().companionFoldersChanged();
}

// Finds the index by comparing addresses, so sender must be one of the form's own launch items; a
// copy would match none and nothing would start.
void THomeForm::StatFileViewer1Click(MenuItem& sender) {
    const std::span<MenuItem> items = launchItems();
    for (size_t index = 0; index < items.size(); ++index)
        if (&items[index] == &sender)
            launchCompanion(index, state_.CompanionFolders[index],
                            state_.ReadSettingString(settings::Options, settings::Wine, ""), app().platform(),
                            messages());
}

void THomeForm::Teams1Click() { editSelectedTeamFile(TeamList, state_, app().platform(), messages()); }

void THomeForm::BaseballcfgFile1Click() { editSimulatorConfiguration(state_, app().platform(), messages()); }

void THomeForm::velmorainifile1Click() { openSettingsFile(state_, app().platform(), messages()); }

void THomeForm::BallparkPictures1Click() {
    // A cancelled dialog gives no path, and the viewer is left as it was.
    if (const std::optional<std::string> path = app().platform().openPicture(OpenPictureDialog1()))
        app().showBallparkPicture(*path);
}

void THomeForm::StatisticFiles1Click() { app().showStatisticFiles(); }

void THomeForm::StatisticFilesLinkClick() {
    // Uses the record kept when the link was last composed, so the files shown are those its
    // caption counted.
    if (lastRun_) app().showStatisticFilesOfRun(*lastRun_);
}

void THomeForm::showLastRunFiles() {
    lastRun_ = lastRunOf(readRunLog(runLogPath(state_.HomeDirectory)));
    // No run and a run without statistics files both count as 0 and hide the link. A count of 1
    // gets the singular caption, and 3 gives "The last run wrote 3 statistics files: show them".
    const size_t count = lastRun_ ? lastRun_->statisticFiles.size() : 0;
    StatisticFilesLink.setVisible(count > 0);
    StatisticFilesLink.setCaption(count == 0   ? std::string()
                                  : count == 1 ? std::string("The last run wrote 1 statistics file: show it")
                                               : "The last run wrote " + std::to_string(count) +
                                                     " statistics files: show them");
}

void THomeForm::About1Click() { app().showAbout(); }

// No help file is named anywhere, so the guide kept in the program stands in for it.
void THomeForm::Contents1Click() { app().showHelp(); }

} // namespace velmora
