#pragma once

#include "app/application.h"
#include "controls/form.h"
#include "controls/button.h"
#include "controls/edit_box.h"
#include "controls/label.h"
#include "controls/menu_item.h"
#include "controls/status_line.h"
#include "launch/run_log.h"
#include "platform/platform.h"
#include "settings/companion_program.h"
#include "settings/program_state.h"
#include "teams/team_list_view.h"

#include <array>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

namespace velmora {

struct RunSinks;

// One menu of the main menu bar with its items in order.
struct MenuEntry {
    MenuItem* menu;
    std::vector<MenuItem*> items;
};

// The main window: the folders, the team list and the menu from which every
// other feature is reached. Its handlers hand their controls and the program's
// state to the features.
class THomeForm : public TForm {
    TApplication& application_;
    ProgramState& state_;

public:
    explicit THomeForm(TApplication& app);
    // The main window alone reaches the other windows themselves.
    TApplication& app() { return application_; }

    // Controls, top to bottom.
    Label Label3{this, "Label3", "Home Directory:"};
    Label HomeDirectoryLabel{this, "HomeDirectoryLabel", "No Info"};
    Label Label5{this, "Label5", "Team Directory:"};
    Label TeamDirectoryLabel{this, "TeamDirectoryLabel", "No Info"};
    Label Label7{this, "Label7", "# of Teams"};
    Label TeamNumberLabel{this, "TeamNumberLabel", "0"};
    Label Label9{this, "Label9", "Find Team"};
    EditBox FindTeamBox{this, "FindTeamBox"};
    Label Label15{this, "Label15", "Filter"};
    EditBox FilterBox{this, "FilterBox"};
    Label Label12{this, "Label12", "Previous Team:"};
    Label PreviousTeamLabel{this, "PreviousTeamLabel"};
    Label Label10{this, "Label10", "Current Selection:"};
    Label CurrentTeamLabel{this, "CurrentTeamLabel"};
    Label Label14{this, "Label14", "Next Team:"};
    Label NextTeamLabel{this, "NextTeamLabel"};
    Button RefreshButton{this, "RefreshButton", "Refresh List"};
    Button SelectNoneButton{this, "SelectNoneButton", "Select None"};
    Label Label1{this, "Label1", "Teams in current directory"};
    TeamListView TeamList{this, "TeamList"};
    // The status bar under the list: the latest of what the scan found amiss and
    // what a run could not give ZMP; beside it, the command line a run would run
    // now, kept by the command-line preview.
    Label StatusBar1{this, "StatusBar1"};
    Label CommandLineStatus{this, "CommandLineStatus"};
    // Shown while the last run that started wrote statistics files: a click
    // shows them.
    Label StatisticFilesLink{this, "StatisticFilesLink"};

    // The main menu.
    MenuItem File1{this, "File1", "&File"};
    MenuItem LoadZMPB1{this, "LoadZMPB1", "Load ZMPB"};
    MenuItem N11{this, "N11", "-"};
    MenuItem RestoreVelmoraini1{this, "RestoreVelmoraini1", "Restore Velmora.ini"};
    MenuItem N1{this, "N1", "-"};
    MenuItem Exit1{this, "Exit1", "E&xit"};
    MenuItem Edit1{this, "Edit1", "&Edit"};
    MenuItem Teams1{this, "Teams1", "Teams"};
    MenuItem BaseballcfgFile1{this, "BaseballcfgFile1", "Baseball.cfg File"};
    MenuItem velmorainifile1{this, "velmorainifile1", "velmora.ini file"};
    MenuItem N2{this, "N2", "-"};
    MenuItem TeamFileDirectory1{this, "TeamFileDirectory1", "Team File Directory"};
    MenuItem LaunchDirectories1{this, "LaunchDirectories1", "Launch Directories", "Ctrl+D"};
    MenuItem View1{this, "View1", "View"};
    MenuItem BallparkPictures1{this, "BallparkPictures1", "Ballpark Pictures"};
    MenuItem StatisticFiles1{this, "StatisticFiles1", "Statistic Files"};
    MenuItem Options2{this, "Options2", "&Options"};
    MenuItem SetOptions1{this, "SetOptions1", "Set Options", "Ctrl+F10"};
    MenuItem N10{this, "N10", "-"};
    MenuItem ResetOptions1{this, "ResetOptions1", "Reset Options", "Ctrl+Alt+R"};
    MenuItem ResetSaveOptions1{this, "ResetSaveOptions1", "Reset && Save Options", "Ctrl+Alt+S"};
    MenuItem N7{this, "N7", "-"};
    MenuItem ShowLoadingScreen1{this, "ShowLoadingScreen1", "Show Loading Screen"};
    // Its items are made from the companion table (launchItems()).
    MenuItem Launch1{this, "Launch1", "Launch"};
    MenuItem Action1{this, "Action1", "&Action"};
    MenuItem RunZMP1{this, "RunZMP1", "Run ZMP", "Ctrl+R"};
    MenuItem RunAgain1{this, "RunAgain1", "Run Again", "Ctrl+Shift+R"};
    MenuItem RunHistory1{this, "RunHistory1", "Run History"};
    MenuItem Help1{this, "Help1", "&Help"};
    MenuItem Contents1{this, "Contents1", "Contents"};
    MenuItem N3{this, "N3", "-"};
    MenuItem About1{this, "About1", "About"};
    // "View .dat Stats" of the hidden "Team List Options" submenu: never shown, and
    // nothing sets its check mark; the find box reads it.
    MenuItem ViewdatStats1{this, "ViewdatStats1", "View .dat Stats"};

    // The team list's context menu; its shortcuts work while the list has the focus.
    MenuItem TeamCard1{this, "TeamCard1", "Team Card"};
    MenuItem N12{this, "N12", "-"};
    MenuItem UseasVisitingTeam1{this, "UseasVisitingTeam1", "Use as &Visiting Team", "V"};
    MenuItem UseasHomeTeam1{this, "UseasHomeTeam1", "Use as &Home Team", "H"};
    // Escape in the filter box, where alone its shortcut works.
    MenuItem ClearFilter1{this, "ClearFilter1", "Clear Filter", "Esc"};

    // The menu bar in order, for the view.
    std::vector<MenuEntry> MainMenu1();
    // The team list's context menu in order, for the view.
    std::vector<MenuItem*> teamListPopup();
    // The Launch items, in the order of the companion table.
    std::span<MenuItem> launchItems() { return launchItems_; }

    // The open dialogs the main window owns.
    FileDialogRequest OpenDialog1() const;
    static FileDialogRequest OpenPictureDialog1();

    // Start-up and the small handlers of the main window.
    void FormCreate();
    void Exit1Click();
    void SetOptions1Click();
    void ResetOptions1Click();
    void ResetSaveOptions1Click();
    void RestoreVelmoraini1Click();
    void RunZMP1Click();

    // Simulation options: settings file to the Options dialog and back.
    void LoadOptions();
    void SaveOptions();
    void ClearOptions();

    // Team folder scan and the team list.
    void ScanTeamFolder();
    void sortTeamList();
    void RefreshButtonClick();
    void TeamFileDirectory1Click();
    void ShowLoadingScreen1Click();
    void TeamListColumnClick(int column);
    void FindTeamBoxChange();
    void FilterBoxChange();
    void ClearFilter1Click();
    void TeamListClick();
    void TeamListSelectItem();
    void SelectNoneButtonClick();
    void TeamListDblClick();
    void UseasVisitingTeam1Click(MenuItem& sender);

    // Running ZMP.
    void RunSimulator();
    void LoadZMPB1Click();
    void RunAgain1Click();
    void RunHistory1Click();

    // Companion programs, file editing, pictures, help.
    void LaunchDirectories1Click();
    void ChooseProgramFolder();
    void ClearProgramFolder();
    void UpdateLaunchMenu();
    void StatFileViewer1Click(MenuItem& sender);
    void Teams1Click();
    void BaseballcfgFile1Click();
    void velmorainifile1Click();
    void BallparkPictures1Click();
    void StatisticFiles1Click();
    void StatisticFilesLinkClick();
    // The link follows the run log's last run that started.
    void showLastRunFiles();
    void About1Click();
    void Contents1Click();

    // A run's notice in the status bar, once a program run.
    void showRunStatus(const std::string& text);
    // How the latest run ended, in the status bar; an empty text takes it back.
    void showRunEnd(const std::string& text);

    // The watch of the team folder told changes: the list follows them once no
    // handler and no scan is under way.
    void teamFolderChanged(const FolderChanges& changes);

protected:
    void FormShow() override;
    // A run from another window or another program shows once back here.
    void FormActivate() override;

private:
    MessageSink messages();
    RunSinks runSinks();
    void watchTeamFolder();
    void followFolderChanges();

    using LaunchItemList = std::array<MenuItem, CompanionPrograms.size()>;
    template <size_t... Index> LaunchItemList launchItemsOf(std::index_sequence<Index...>);
    // The Launch items: one per companion program, named and captioned by its row
    // of the table and in its order (StatFileViewer1, ScheduleEditor1, ...).
    LaunchItemList launchItems_ = launchItemsOf(std::make_index_sequence<CompanionPrograms.size()>());

    StatusLine statusLine_{StatusBar1};
    // What the running run told the status bar as it began.
    std::string runNotice_;
    // The folder the list's rows were scanned from.
    std::string listedFolder_;
    // The run whose files the link shows.
    std::optional<RunRecord> lastRun_;

    // The watch of that folder, the changes it told that the list has not yet
    // followed, and whether following them waits for a turn's end.
    std::unique_ptr<FolderWatch> folderWatch_;
    FolderChanges folderChanges_;
    bool followQueued_ = false;
    bool scanning_ = false;
    // The file whose problem the status bar told last.
    std::string toldOfTeamFile_;
};

} // namespace velmora
