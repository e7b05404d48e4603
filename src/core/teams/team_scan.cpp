/*
 * Fills the team list from the data files in DatDirectory and reports progress in a loading window
 * when the user wants one. ScanTeamFolder hands ScanTeamDataFiles a set of callbacks: a file's row
 * is added with its titles, later replaced by the complete one, and the progress figures move on.
 * The callbacks capture locals by reference, so they are valid only during that call. The scan
 * itself does not sort, so the refresh and folder handlers call SortTeamList after it.
 */
#include "app/home_form.h"

#include <charconv>

#include "app/application.h"
#include "platform/file_lookup.h"
#include "platform/platform.h"
#include "teams/loading_screen.h"
#include "teams/team_folder_scan.h"

namespace velmora {

namespace {

// Rows added during a scan reach the view once, when the scan ends however it ends.
class ListBatch {
public:
    explicit ListBatch(TeamListView& list) : list_(list) { list_.beginUpdate(); }
    ~ListBatch() { list_.endUpdate(); }
    // A copy would call endUpdate a second time for a single beginUpdate.
    ListBatch(const ListBatch&) = delete;
    ListBatch& operator=(const ListBatch&) = delete;

private:
    TeamListView& list_;
};

} // namespace

void THomeForm::CountTeamFiles() { TeamFileCount = CountTeamDataFiles(DatDirectory); }

void THomeForm::ScanTeamFolder() {
    // Declared first and so destroyed last, which keeps the update open over the clearing, the
    // whole scan and the destruction of the loading window.
    ListBatch batch(TeamList);
    TeamList.clear();
    // Created whatever the setting, because Close is called on it at the end in either case; only
    // showing and updating it depend on ShowLoadingScreen.
    FormPtr<TLoadingScreen> loading = createForm<TLoadingScreen>(app());
    if (ShowLoadingScreen == 1) {
        loading->ProgressBar1.setPosition(0);
        loading->Label2.setCaption("Processing:  xxxxxxxx.xxx -- Line xx of xx");
        loading->Label3.setCaption("Processing:  xxxxxxxx.xxx -- Line xx of xx");
        loading->Label5.setCaption("Loading process is xxx% complete.");
        loading->Show();
    }

    // The line text is rebuilt in one buffer: only its line number changes
    // from line to line of a file.
    std::string lineText;
    // The file whose fixed text lineText now holds; a different name makes the callback rebuild
    // that text.
    std::string textOf;
    // Length of the fixed text, which is where the line number starts. For "bos.dat" it is 13 + 7
    // + 9 = 29.
    size_t numberAt = 0;
    std::string ofCount;
    TeamScanEvents events;
    events.lineStarted = [&](const std::string& name, size_t line, size_t lineCount) {
        if (ShowLoadingScreen != 1) return;
        if (textOf != name) {
            textOf = name;
            lineText = "Processing:  " + asciiLower(name) + " -- Line ";
            numberAt = lineText.size();
            ofCount = " of " + std::to_string(lineCount);
        }
        // The largest 64-bit number has 20 digits, so to_chars always has room and its result
        // needs no check.
        char digits[24];
        const auto written = std::to_chars(digits, digits + sizeof digits, line);
        lineText.resize(numberAt);
        lineText.append(digits, written.ptr);
        lineText += ofCount;
        loading->Label2.setCaption(lineText);
        loading->Label3.setCaption(lineText);
    };
    events.rowStarted = [this](TeamRow row) { TeamList.addRow(std::move(row)); };
    // A message box lets the window repaint: it shows the rows read so far, the
    // concerned one with its title only.
    events.messageShown = [this](const std::string& text) {
        TeamList.showPendingRows();
        app().showMessage(text);
    };
    // Relies on the row added by rowStarted still being the last one, so the list must not be
    // sorted or extended between the two events.
    events.rowAdded = [this](TeamRow row) { TeamList.replaceLastRow(std::move(row)); };
    events.teamFileDone = [&](int processed) {
        if (ShowLoadingScreen != 1) return;
        const ScanProgress progress = ScanProgressAfter(processed, TeamFileCount);
        loading->Label5.setCaption("Loading process is " + std::to_string(progress.percent) + "% complete");
        loading->ProgressBar1.setPosition(progress.position);
        loading->Repaint();
    };
    events.entryDone = [this](int teamCount) { TeamNumberLabel.setCaption(std::to_string(teamCount)); };

    try {
        // Counted before the scan because teamFileDone measures progress against TeamFileCount; an
        // old count would belong to the previous contents or folder.
        CountTeamFiles();
        const int teamCount = ScanTeamDataFiles(DatDirectory, events, FolderWorkThreads(), &ScannedEntries);
        TeamNumberLabel.setCaption(std::to_string(teamCount));
    } catch (...) {
        // An entry that cannot be read ends the scan; its window goes all the same.
        loading->Close();
        // The caller's SortTeamList is then skipped, while ListBatch still ends the update as the
        // stack unwinds.
        throw;
    }
    loading->Close();
}

void THomeForm::RefreshButtonClick() {
    ScanTeamFolder();
    SortTeamList();
}

void THomeForm::TeamFileDirectory1Click() {
    // Read before the dialog opens: a cancel puts this stored folder back into DatDirectory, even
    // if another one was held.
    const std::string stored = ReadSettingString("Location", "DAT Directory", "");
    const std::optional<std::string> picked =
        app().platform().browseForFolder("Select Your New ZMP .DAT File Folder:");
    if (picked) {
        DatDirectory = *picked;
        // Written before the scan, so the choice is kept even when the scan throws.
        WriteSettingString("Location", "DAT Directory", DatDirectory);
        ScanTeamFolder();
        SortTeamList();
    } else {
        DatDirectory = stored;
    }
    TeamDirectoryLabel.setCaption(DatDirectory);
    TeamDirectoryLabel.setHint(DatDirectory);
}

void THomeForm::ShowLoadingScreen1Click() {
    ShowLoadingScreen1.setChecked(!ShowLoadingScreen1.checked());
    // Kept as 1 or 0 beside the menu check mark, since ScanTeamFolder tests the number and not the
    // menu item.
    ShowLoadingScreen = ShowLoadingScreen1.checked() ? 1 : 0;
    WriteSettingInteger("Options", "Loading Screen", ShowLoadingScreen1.checked() ? 1 : 0);
}

} // namespace velmora
