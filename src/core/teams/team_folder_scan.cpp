#include "teams/team_folder_scan.h"

#include "controls/label.h"
#include "platform/file_lookup.h"
#include "platform/text_file.h"
#include "settings/program_state.h"
#include "teams/loading_screen.h"
#include "teams/ordered_work.h"
#include "teams/team_data_scan.h"

#include <algorithm>
#include <charconv>
#include <climits>
#include <cmath>
#include <memory>
#include <thread>

namespace velmora {

namespace {

// A whole count of a ratio, truncated; bounded so that a count that changed
// since the files were counted (a zero total) cannot overflow.
int truncatedCount(double value) {
    if (std::isnan(value)) return 0;
    return static_cast<int>(std::clamp(std::trunc(value), double(INT_MIN), double(INT_MAX)));
}

} // namespace

ScanProgress scanProgressAfter(double processed, double total) {
    return {truncatedCount(processed / total * 100), truncatedCount(processed / total * 10000)};
}

namespace {

// Rows added during a scan reach the view once, when the scan ends however it ends.
class ListBatch {
public:
    explicit ListBatch(TeamListView& list) : list_(list) { list_.beginUpdate(); }
    ~ListBatch() { list_.endUpdate(); }
    ListBatch(const ListBatch&) = delete;
    ListBatch& operator=(const ListBatch&) = delete;

private:
    TeamListView& list_;
};

} // namespace

void scanTeamFolder(ProgramState& state, const TeamScanControls& controls,
                    const LoadingScreenMaker& makeLoadingScreen, const MessageSink& showMessage) {
    TeamListView& list = controls.list;
    ListBatch batch(list);
    // The last scan's rows are let go beside this one's listing of the folder:
    // at 100,000 teams that takes milliseconds.
    const std::jthread letGo([rows = list.takeRows()]() mutable { rows = {}; });
    const std::string folder = state.DatDirectory;
    const FormPtr<TLoadingScreen> loadingScreen = makeLoadingScreen();
    TLoadingScreen& loading = *loadingScreen;
    if (state.ShowLoadingScreen == 1) {
        loading.ProgressBar1.setPosition(0);
        loading.Label2.setCaption("Processing:  xxxxxxxx.xxx -- Line xx of xx");
        loading.Label3.setCaption("Processing:  xxxxxxxx.xxx -- Line xx of xx");
        loading.Label5.setCaption("Loading process is xxx% complete.");
        loading.Show();
    }

    // The line text is rebuilt in one buffer: only its line number changes
    // from line to line of a file.
    std::string lineText;
    std::string textOf;
    size_t numberAt = 0;
    std::string ofCount;
    // Until the count is in, the window shows the file being read.
    bool counting = true;
    TeamScanEvents events;
    events.counted = [&](int count) {
        state.TeamFileCount = count;
        counting = false;
    };
    events.lineStarted = [&](const std::string& name, size_t line, size_t lineCount) {
        if (state.ShowLoadingScreen != 1) return;
        if (textOf != name) {
            textOf = name;
            lineText = "Processing:  " + asciiLower(name) + " -- Line ";
            numberAt = lineText.size();
            ofCount = " of " + std::to_string(lineCount);
        }
        char digits[24];
        const auto written = std::to_chars(digits, digits + sizeof digits, line);
        lineText.resize(numberAt);
        lineText.append(digits, written.ptr);
        lineText += ofCount;
        loading.Label2.setCaption(lineText);
        loading.Label3.setCaption(lineText);
        if (counting) loading.Repaint();
    };
    events.rowStarted = [&](TeamRow row) { list.addRow(std::move(row)); };
    // A message box lets the window repaint: it shows the rows read so far, the
    // concerned one with its title only.
    events.messageShown = [&](const std::string& text) {
        list.showPendingRows();
        showMessage(text);
    };
    events.rowAdded = [&](TeamRow row) { list.replaceLastRow(std::move(row)); };
    events.rowRead = [&](TeamRow row) { list.addRow(std::move(row)); };
    // The percentage's text changes a hundred times a scan at most, the bar ten
    // thousand: past that many files a report that moves neither draws nothing.
    int shownPercent = -1;
    events.teamFileDone = [&](int processed) {
        if (state.ShowLoadingScreen != 1) return;
        const ScanProgress progress = scanProgressAfter(processed, state.TeamFileCount);
        if (progress.percent == shownPercent && progress.position == loading.ProgressBar1.position()) return;
        if (progress.percent != shownPercent) {
            shownPercent = progress.percent;
            loading.Label5.setCaption("Loading process is " + std::to_string(progress.percent) +
                                      "% complete");
        }
        loading.ProgressBar1.setPosition(progress.position);
        loading.Repaint();
    };
    events.entryDone = [&](int teamCount) { controls.teamNumber.setCaption(std::to_string(teamCount)); };

    const std::string countBefore = controls.teamNumber.caption();
    try {
        // Listed by the scan, whose pool reads the files as they are listed.
        const int teamCount = scanTeamDataFiles(folder, events, folderWorkThreads(), &state.ScannedEntries);
        controls.teamNumber.setCaption(std::to_string(teamCount));
    } catch (...) {
        // An entry that cannot be read ends the scan before any row is shown:
        // rows reported while its count was not yet in go again, and the count
        // keeps its text. Its window goes all the same.
        list.clear();
        controls.teamNumber.setCaption(countBefore);
        loading.Close();
        throw;
    }
    loading.Close();
}

} // namespace velmora
