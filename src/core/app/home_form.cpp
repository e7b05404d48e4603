#include "app/home_form.h"

#include "options/options_form.h"
#include "platform/file_lookup.h"
#include "platform/platform.h"
#include "platform/text_file.h"
#include "tools/ballparks_form.h"
#include "tools/companion_program.h"

namespace velmora {

THomeForm::THomeForm(TApplication& app) : TForm(app, "HomeForm", "Velmora") {
    setClientSize(688, 434);
    HomeDirectoryLabel.setHint("No Info");
    TeamDirectoryLabel.setHint("No Info");
    for (MenuItem* item : LaunchItems()) {
        item->setEnabled(false);
        item->OnClick = [this, item] { StatFileViewer1Click(*item); };
    }
    ViewdatStats1.setVisible(false);

    LoadZMPB1.OnClick = [this] { LoadZMPB1Click(); };
    RestoreVelmoraini1.OnClick = [this] { RestoreVelmoraini1Click(); };
    Exit1.OnClick = [this] { Exit1Click(); };
    Teams1.OnClick = [this] { Teams1Click(); };
    BaseballcfgFile1.OnClick = [this] { BaseballcfgFile1Click(); };
    velmorainifile1.OnClick = [this] { velmorainifile1Click(); };
    TeamFileDirectory1.OnClick = [this] { TeamFileDirectory1Click(); };
    LaunchDirectories1.OnClick = [this] { LaunchDirectories1Click(); };
    BallparkPictures1.OnClick = [this] { BallparkPictures1Click(); };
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
    RefreshButton.OnClick = [this] { RefreshButtonClick(); };
    SelectNoneButton.OnClick = [this] { SelectNoneButtonClick(); };
    TeamList.OnClick = [this] { TeamListClick(); };
    TeamList.OnColumnClick = [this](int column) { TeamListColumnClick(column); };
    TeamList.OnDblClick = [this] { TeamListDblClick(); };
    TeamCard1.OnClick = [this] { TeamListDblClick(); };
    UseasVisitingTeam1.OnClick = [this] { UseasVisitingTeam1Click(UseasVisitingTeam1); };
    UseasHomeTeam1.OnClick = [this] { UseasVisitingTeam1Click(UseasHomeTeam1); };
}

std::vector<MenuEntry> THomeForm::MainMenu1() {
    return {
        {&File1, {&LoadZMPB1, &N11, &RestoreVelmoraini1, &N1, &Exit1}},
        {&Edit1,
         {&Teams1, &BaseballcfgFile1, &velmorainifile1, &N2, &TeamFileDirectory1, &LaunchDirectories1}},
        {&View1, {&BallparkPictures1}},
        {&Options2, {&SetOptions1, &N10, &ResetOptions1, &ResetSaveOptions1, &N7, &ShowLoadingScreen1}},
        {&Launch1,
         {&StatFileViewer1, &ScheduleEditor1, &TeamEditor141, &TeamEditor21, &AutoSchedule1, &ZMPPlayoffs1}},
        {&Action1, {&RunZMP1, &RunAgain1, &RunHistory1}},
        {&Help1, {&Contents1, &N3, &About1}},
    };
}

std::vector<MenuItem*> THomeForm::TeamListPopup1() {
    return {&TeamCard1, &N12, &UseasVisitingTeam1, &UseasHomeTeam1};
}

std::array<MenuItem*, 6> THomeForm::LaunchItems() {
    return {&StatFileViewer1, &ScheduleEditor1, &TeamEditor141, &TeamEditor21, &AutoSchedule1, &ZMPPlayoffs1};
}

FileDialogRequest THomeForm::OpenDialog1() const {
    return {"Load a command line file", HomeDirectory, "ZMP command line file", {"*.zmpb"}, ""};
}

FileDialogRequest THomeForm::OpenPictureDialog1() {
    // No patterns of its own: the platform offers every picture format it loads.
    return {"View a ballpark picture", "", "Pictures", {}, "jpg"};
}

std::string THomeForm::SettingsPath() const { return findEntryIgnoringCase(HomeDirectory, "velmora.ini"); }

std::string THomeForm::ReadSettingString(std::string_view section, std::string_view key,
                                         std::string_view def) const {
    if (UnstoredHomeDirectory && equalsIgnoringAsciiCase(section, "Location") &&
        equalsIgnoringAsciiCase(key, "Home Directory"))
        return *UnstoredHomeDirectory;
    return SettingsFile(SettingsPath()).readString(section, key, def);
}

int THomeForm::ReadSettingInteger(std::string_view section, std::string_view key, int def) const {
    return SettingsFile(SettingsPath()).readInteger(section, key, def);
}

void THomeForm::WriteSettingString(std::string_view section, std::string_view key,
                                   std::string_view value) const {
    SettingsFile(SettingsPath()).writeString(section, key, value);
}

void THomeForm::WriteSettingInteger(std::string_view section, std::string_view key, int value) const {
    SettingsFile(SettingsPath()).writeInteger(section, key, value);
}

void THomeForm::FormCreate() {
    Platform& platform = app().platform();
    HomeDirectory = platform.currentFolder();
    SimulatorProgram = "baseball";
    const std::string stored = ReadSettingString("Location", "Home Directory", "");
    if (stored.empty() || stored != HomeDirectory)
        WriteSettingString("Location", "Home Directory", HomeDirectory);
    DatDirectory = ReadSettingString("Location", "DAT Directory", "");
    SortBy = ReadSettingInteger("Options", "Sort By", 0);
    SortOrder = ReadSettingInteger("Options", "Sort Order", 0);
    VersionIndex = ReadSettingInteger("ZMPVersions", "Last Used", 0);
    if (VersionIndex >= 0 && VersionIndex <= 9)
        SimulatorProgram =
            ReadSettingString("ZMPVersions", "Slot" + std::to_string(VersionIndex + 1) + "File", "");
    for (size_t i = 0; i < CompanionPrograms.size(); ++i)
        CompanionFolders[i] = ReadSettingString("Location", CompanionPrograms[i].locationKey, "");
    const std::array<MenuItem*, 6> launchItems = LaunchItems();
    for (size_t i = 0; i < launchItems.size(); ++i)
        launchItems[i]->setEnabled(!CompanionFolders[i].empty());
    ShowLoadingScreen1.setChecked(ReadSettingInteger("Options", "Loading Screen", 1) != 0);
    ShowLoadingScreen = ShowLoadingScreen1.checked() ? 1 : 0;
    if (DatDirectory.empty()) {
        const std::optional<std::string> picked =
            platform.browseForFolder("Select Your ZMP .DAT File Folder:");
        DatDirectory = picked ? *picked : HomeDirectory;
        WriteSettingString("Location", "DAT Directory", DatDirectory);
    }
    ScanTeamFolder();
    SortTeamList();
    HomeDirectoryLabel.setCaption(HomeDirectory);
    HomeDirectoryLabel.setHint(HomeDirectory);
    TeamDirectoryLabel.setCaption(DatDirectory);
    TeamDirectoryLabel.setHint(DatDirectory);
}

void THomeForm::FormShow() {
    if (app().OptionsForm) app().OptionsForm->LoadVersionSlots();
}

void THomeForm::Exit1Click() { Close(); }

void THomeForm::SetOptions1Click() {
    TOptionsForm& options = *app().OptionsForm;
    options.PageControl1.setActivePage(0);
    options.CurrentPage = 1;
    ClearOptions();
    options.ShowModal();
}

void THomeForm::ResetOptions1Click() { ClearOptions(); }

void THomeForm::ResetSaveOptions1Click() {
    ClearOptions();
    SaveOptions();
}

void THomeForm::RestoreVelmoraini1Click() {
    // A team file that cannot be opened still leaves every option loaded, so the
    // letters must show the loaded settings before its error is told.
    try {
        LoadOptions();
    } catch (...) {
        app().OptionsForm->ShowAutomationLetters();
        throw;
    }
    app().OptionsForm->ShowAutomationLetters();
}

void THomeForm::RunZMP1Click() { RunSimulator(); }

} // namespace velmora
