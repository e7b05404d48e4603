#pragma once

#include "controls/form.h"
#include "controls/button.h"
#include "controls/check_box.h"
#include "controls/combo_box.h"
#include "controls/edit_box.h"
#include "controls/label.h"
#include "controls/list_box.h"
#include "controls/page_control.h"
#include "controls/panel.h"
#include "controls/spin_edit.h"
#include "controls/up_down.h"
#include "teams/dialog_file_lists.h"

#include <array>
#include <string>
#include <string_view>

namespace velmora {

// The name under which a team data file is listed in the team boxes: the file
// name without its ".dat", or its first 8 characters when it is 12 or longer.
std::string TeamBoxName(std::string_view fileName);

// The paged dialog in which a run is set up. Its controls are the current
// simulation options, also while it is hidden.
class TOptionsForm : public TForm {
public:
    explicit TOptionsForm(FormApplication& app);

    // The six pages, tabs hidden; page n (TabSheetn) is index n - 1.
    PageControl PageControl1{this, "PageControl1", 6};
    // The number of the page shown, 1 to 6.
    int CurrentPage() const { return PageControl1.activePage() + 1; }
    // Set by the first opening: until then the lists are empty and nothing is loaded.
    bool opened = false;
    // The full path of the team data file last read, for the roster messages.
    std::string LastTeamFilePath;
    // The files of the teams chosen from the main window's list since the
    // options were last cleared or loaded, visiting then home (empty for none).
    std::array<std::string, 2> teamsFromList;

    // The header panels of the six pages.
    Panel HeaderPanel1{this, "HeaderPanel1", "Option Types"};
    Panel HeaderPanel2{this, "HeaderPanel2", "Team Options"};
    Panel HeaderPanel3{this, "HeaderPanel3", "Schedule Options"};
    Panel HeaderPanel4{this, "HeaderPanel4", "Misc Options"};
    Panel HeaderPanel5{this, "HeaderPanel5", "Statistic File Options"};
    Panel HeaderPanel6{this, "HeaderPanel6", "Program Options"};

    // Bottom bar.
    Button PreviousButton{this, "PreviousButton", "<< &Back"};
    Button NextButton{this, "NextButton", "&Next >>"};
    Button DoneButton{this, "DoneButton", "&Done"};
    Button CancelButton{this, "CancelButton", "&Cancel"};
    Button ClearButton{this, "ClearButton", "Clear"};

    // Page 1, "Option Types", with the version slots.
    ComboBox OptionTypeBox{this, "OptionTypeBox"};
    ComboBox VersionBox{this, "VersionBox"};
    Button AddVersionButton{this, "AddVersionButton", "Add Version"};
    Panel EditVersionsPanel{this, "EditVersionsPanel"};
    std::array<EditBox, 10> VersionSlot{{
        {this, "VersionSlot1"},
        {this, "VersionSlot2"},
        {this, "VersionSlot3"},
        {this, "VersionSlot4"},
        {this, "VersionSlot5"},
        {this, "VersionSlot6"},
        {this, "VersionSlot7"},
        {this, "VersionSlot8"},
        {this, "VersionSlot9"},
        {this, "VersionSlot10"},
    }};
    std::array<EditBox, 10> VersionSlotDescription{{
        {this, "VersionSlot1Description"},
        {this, "VersionSlot2Description"},
        {this, "VersionSlot3Description"},
        {this, "VersionSlot4Description"},
        {this, "VersionSlot5Description"},
        {this, "VersionSlot6Description"},
        {this, "VersionSlot7Description"},
        {this, "VersionSlot8Description"},
        {this, "VersionSlot9Description"},
        {this, "VersionSlot10Description"},
    }};
    Button SetVersionsButton{this, "SetVersionsButton", "Set"};
    Button CancelSetVersionsButton{this, "CancelSetVersionsButton", "Cancel"};

    // Page 2, "Team Options".
    CheckBox UseVisitorCheck{this, "UseVisitorCheck"};
    Button EditVisitorButton{this, "EditVisitorButton", "Edit"};
    ComboBox VisitingTeamBox{this, "VisitingTeamBox"};
    CheckBox UseGamesCheck{this, "UseGamesCheck"};
    SpinEdit GamesBox{this, "GamesBox", 1, 7000, 1};
    CheckBox UseHomeCheck{this, "UseHomeCheck"};
    Button EditHomeButton{this, "EditHomeButton", "Edit"};
    ComboBox HomeTeamBox{this, "HomeTeamBox"};
    Button RefreshListsButton{this, "RefreshListsButton", "Refresh Team Lists"};
    SpinEdit VisitingRotationBox{this, "VisitingRotationBox", 3, 5, 5};
    CheckBox UseVisitingRotationCheck{this, "UseVisitingRotationCheck"};
    SpinEdit HomeRotationBox{this, "HomeRotationBox", 3, 5, 5};
    CheckBox UseHomeRotationCheck{this, "UseHomeRotationCheck"};
    // The eight manager automation settings, each an up-down with its letter.
    UpDown UseVisitingAutoManage{this, "UseVisitingAutoManage", 0, 2};
    Label VisitingAutoManageLabel{this, "VisitingAutoManageLabel", "N"};
    UpDown UseHomeAutoManage{this, "UseHomeAutoManage", 0, 2};
    Label HomeAutoManageLabel{this, "HomeAutoManageLabel", "N"};
    UpDown UseVisitingAutoLineup{this, "UseVisitingAutoLineup", 0, 2};
    Label VisitingAutoLineupLabel{this, "VisitingAutoLineupLabel", "N"};
    UpDown UseHomeAutoLineup{this, "UseHomeAutoLineup", 0, 2};
    Label HomeAutoLineupLabel{this, "HomeAutoLineupLabel", "N"};
    UpDown UseVisitingSpotStarters{this, "UseVisitingSpotStarters", 0, 2};
    Label VisitingSpotStartersLabel{this, "VisitingSpotStartersLabel", "N"};
    UpDown UseHomeSpotStarters{this, "UseHomeSpotStarters", 0, 2};
    Label HomeSpotStartersLabel{this, "HomeSpotStartersLabel", "N"};
    UpDown UseVisitingAdjustBattingOrder{this, "UseVisitingAdjustBattingOrder", 0, 2};
    Label VisitingAdjustBattingOrderLabel{this, "VisitingAdjustBattingOrderLabel", "N"};
    UpDown UseHomeAdjustBattingOrder{this, "UseHomeAdjustBattingOrder", 0, 2};
    Label HomeAdjustBattingOrderLabel{this, "HomeAdjustBattingOrderLabel", "N"};
    CheckBox UseDHCheck{this, "UseDHCheck", "Use DH"};
    CheckBox UseConcealStrategyCheck{this, "UseConcealStrategyCheck", "Conceal Strategy"};
    ComboBox VisitingPitcherBox{this, "VisitingPitcherBox"};
    Label VisitingPitcherClearLabel{this, "VisitingPitcherClearLabel", "Clear"};
    ComboBox HomePitcherBox{this, "HomePitcherBox"};
    Label HomePitcherClearLabel{this, "HomePitcherClearLabel", "Clear"};
    ListBox VisitingBattersList{this, "VisitingBattersList"};
    ListBox HomeBattersList{this, "HomeBattersList"};

    // Page 3, "Schedule Options".
    ComboBox ScheduleFileBox{this, "ScheduleFileBox"};
    CheckBox UseScheduleFileCheck{this, "UseScheduleFileCheck"};
    ComboBox SeriesFileBox{this, "SeriesFileBox"};
    CheckBox UseSeriesFileCheck{this, "UseSeriesFileCheck"};
    SpinEdit PitcherRotationBox{this, "PitcherRotationBox", 3, 5, 5};
    CheckBox UsePitcherRotationCheck{this, "UsePitcherRotationCheck"};
    CheckBox UseAutoLineupCheck{this, "UseAutoLineupCheck", "Auto Lineup"};
    CheckBox UseSpotStartersCheck{this, "UseSpotStartersCheck", "Spot Starters"};
    CheckBox UseHomeDHCheck{this, "UseHomeDHCheck", "Home"};
    CheckBox UseAwayDHCheck{this, "UseAwayDHCheck", "Always"};
    CheckBox UseNeverDHCheck{this, "UseNeverDHCheck", "Never"};
    CheckBox UsePauseAfterEachGameCheck{this, "UsePauseAfterEachGameCheck", "Pause After Each Game"};

    // Page 4, "Misc Options".
    CheckBox UseSoundEffectsCheck{this, "UseSoundEffectsCheck", "Sound Effects"};
    CheckBox UseFocusingCheck{this, "UseFocusingCheck", "Focusing"};
    SpinEdit DelayBox{this, "DelayBox", 0, 9, 3};
    CheckBox UseDelayCheck{this, "UseDelayCheck"};
    EditBox NormalizationBox{this, "NormalizationBox"};
    CheckBox UseNormalizationCheck{this, "UseNormalizationCheck"};

    // Page 5, "Statistic File Options".
    Button ViewStatisticFilesButton{this, "ViewStatisticFilesButton", "View Statistic Files"};
    EditBox StatFilePathBox{this, "StatFilePathBox"};
    Button GetStatFilePathButton{this, "GetStatFilePathButton", "..."};
    CheckBox UseStatFilePathCheck{this, "UseStatFilePathCheck"};
    Button CreateNewStatFileDirectoryButton{this, "CreateNewStatFileDirectoryButton", "Create New Directory"};
    EditBox StatFileBox{this, "StatFileBox", 8};
    CheckBox UseStatFileCheck{this, "UseStatFileCheck"};
    CheckBox ClearStatFileCheck{this, "ClearStatFileCheck"};
    EditBox BoxScoreBox{this, "BoxScoreBox", 8};
    CheckBox UseBoxScoreCheck{this, "UseBoxScoreCheck"};
    CheckBox ClearBoxScoreCheck{this, "ClearBoxScoreCheck"};
    EditBox ScoreCardBox{this, "ScoreCardBox", 8};
    CheckBox UseScoreCardCheck{this, "UseScoreCardCheck"};
    CheckBox ClearScoreCardCheck{this, "ClearScoreCardCheck"};
    EditBox StarBoxBox{this, "StarBoxBox", 8};
    CheckBox UseStarBoxCheck{this, "UseStarBoxCheck"};
    CheckBox ClearStarBoxCheck{this, "ClearStarBoxCheck"};
    EditBox CommandFileBox{this, "CommandFileBox", 8};
    CheckBox UseCommandFileCheck{this, "UseCommandFileCheck", "Use Command File"};

    // Page 6, "Program Options".
    CheckBox ClearAllOptionsCheck{this, "ClearAllOptionsCheck", "Clear All Options After Running ZMP"};
    CheckBox SaveOptionsCheck{this, "SaveOptionsCheck", "Save Options For Continuous Use"};
    CheckBox ShowDetailedErrorsCheck{this, "ShowDetailedErrorsCheck"};
    Label ShowDetailedErrorsLabel{this, "ShowDetailedErrorsLabel", "Show Detailed Error Messages"};
    Button ChangeDATFileDirButton{this, "ChangeDATFileDirButton", "Change DAT File Directory"};

    // Under the pages: the command line "Run ZMP" would run now, and what it
    // sends that no one chose (shown only then), kept by the command-line preview.
    Label CommandPreviewBox{this, "CommandPreviewBox"};
    Label CommandWarningLabel{this, "CommandWarningLabel"};

    // "Set Options": the first page of a cleared set-up, shown modally.
    void showFromFirstPage();
    // The steps of an opening, without the window: the main window's team
    // list prepares the dialog so before its first choice of a team, and the
    // command-line tool loads the options so.
    void openWithoutShowing();

    // Dialog routines and handlers.
    void RefreshFileLists();
    void OptionTypeBoxChange();
    void NextButtonClick();
    void PreviousButtonClick();
    void DoneButtonClick();
    void CancelButtonClick();
    void ClearButtonClick();
    void RefreshListsButtonClick();
    void ChangeDATFileDirButtonClick();
    void UseVisitorCheckClick(CheckBox& sender);
    void GamesBoxChange();
    void OneGameRule();
    void SeveralGamesRule();
    void VisitingPitcherClearLabelClick(Label& sender);
    void EditVisitorButtonClick(Button& sender);
    void VisitingTeamBoxChange(ComboBox& sender);
    // What the view writes over the pitcher boxes and over a batters list, and
    // the characters of a whole pitcher entry, as the roster entries lay them out.
    static std::string pitcherHeads();
    std::string battersHeads(const ListBox& list) const;
    static size_t pitcherEntryLength();

    // Manager automation.
    void UseVisitingAutoManageClick(UpDown& sender);
    void ShowAutomationLetters();

    // Statistics files.
    void ViewStatisticFilesButtonClick();
    void GetStatFilePathButtonClick();
    void CreateNewStatFileDirectoryButtonClick();
    void ClearStatisticFiles();

    // Version slots.
    void LoadVersionSlots();
    void SaveVersionSlots();
    void AddVersionButtonClick();
    void SetVersionsButtonClick();
    void CancelSetVersionsButtonClick();
    void VersionBoxChange();

protected:
    void FormShow() override;
    void FormClose() override;

private:
    // Binds the rule check boxes and the up-downs to their shared handlers.
    void bindEnablingRules();
    void bindAutomation();

    // Set while a DH rule runs: the trio's changes to one another run no further DH rule.
    bool dhRuleRunning_ = false;
    // The teams from the list that the opening under way chooses again after its load.
    std::array<std::string, 2> teamsToChooseAgain_;
    // Keeps the folder's listing from one show to the next.
    DialogFileLister fileLister_;
};

} // namespace velmora
