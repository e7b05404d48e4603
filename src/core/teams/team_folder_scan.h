#pragma once

#include "platform/platform.h"
#include "teams/ordered_work.h"
#include "settings/seen_entries.h"
#include "teams/team_file.h"
#include "teams/team_list_view.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The team folder scan: without windows for the command-line tool, and into the
// main window's list with its loading window.
namespace velmora {

class Label;
class TLoadingScreen;
struct FormDeleter;
struct ProgramState;

// The names of the folder's entries that end in ".dat" in any letter case, in
// listing order; nothing for a folder that does not exist.
std::vector<std::string> listTeamFileEntries(const std::string& folder);

// The team data files among them, reading no more of each than its first two
// bytes, which tell whether line 0 marks one (or taking what a scan saw of an
// entry unchanged since); the listing stops at the first entry that cannot be
// opened or read, whose path it gives.
struct TeamDataFiles {
    std::vector<std::string> names;
    std::optional<std::string> unreadable;
};
TeamDataFiles listTeamDataFiles(const std::string& folder, unsigned threads = folderWorkThreads(),
                                const SeenEntries* seen = nullptr);

// The Options dialog's lists from one listing of the folder: its team data
// files as above, and the names of its ".sch" and ".ser" entries in listing order.
struct DialogFiles {
    TeamDataFiles teams;
    std::vector<std::string> schedules;
    std::vector<std::string> series;
};
DialogFiles listDialogFiles(const std::string& folder, unsigned threads = folderWorkThreads(),
                            const SeenEntries* seen = nullptr);

// How many there are. An entry that cannot be opened raises "Cannot open file <path>".
int countTeamDataFiles(const std::string& folder, unsigned threads = folderWorkThreads());

// What the scan reports, in the order it happens; any may be left empty.
struct TeamScanEvents {
    // When set: the team data files, as countTeamDataFiles counts them, from the
    // scan's own listing of the folder. On one thread it comes first of all, from
    // a reading of its own. On several, each file is read once and the count
    // comes from that reading: rows are reported as they come, but counted comes
    // before the first message and before the scan ends, and the progress
    // reports of the files done by then follow it at once. An entry that cannot
    // be read is met before any message or progress report, as a count of its
    // own would meet it; the caller takes back the rows reported before it.
    std::function<void(int count)> counted;
    // Before each line a team data file's summing takes up.
    std::function<void(const std::string& name, size_t line, size_t lineCount)> lineStarted;
    // A team data file's row as it starts: its caption and title texts.
    std::function<void(TeamRow row)> rowStarted;
    // A decoding failure's or a math error's message, after its row has started
    // and before its figures are in.
    std::function<void(const std::string& text)> messageShown;
    // The same row whole, with its figures (or its zeros).
    std::function<void(TeamRow row)> rowAdded;
    // When set, on several threads: a row whole, in place of rowStarted and
    // rowAdded when no message comes between them, so that no title row is made
    // only to be replaced.
    std::function<void(TeamRow row)> rowRead;
    // After each team data file: how many are done.
    std::function<void(int processed)> teamFileDone;
    // After each entry, team data file or not: the rows with a complete title so far.
    std::function<void(int teamCount)> entryDone;
};

// Reads every entry whole and reports a row for each team data file; returns the
// team count. An entry that cannot be read raises "Cannot open file <path>",
// and nothing after it is reported. On several threads the rows and messages
// are the same, in the same order; lineStarted is then told the last line of
// the latest file read, whenever the scan waits for the next, and before a
// message or a progress report. What the scan saw of each entry goes to seen.
int scanTeamDataFiles(const std::string& folder, const TeamScanEvents& events,
                      unsigned threads = folderWorkThreads(), SeenEntries* seen = nullptr);

// The row of one team data file (lines already known to be one): summed, its
// figures computed and written as the list shows them. A decoding failure or a
// math error reports its message to messageShown first.
TeamRow readTeamRow(const std::string& name, TeamFileLines& lines, const LineProgress& progress,
                    const std::function<void(const std::string&)>& messageShown);

// The loading window's progress after processed of total team data files.
struct ScanProgress {
    int percent;
    int position; // of 0 to 10000
};
ScanProgress scanProgressAfter(double processed, double total);

// The main window's controls a scan fills.
struct TeamScanControls {
    TeamListView& list;
    Label& teamNumber;
};

// Makes the fresh loading window a scan shows its progress in.
using LoadingScreenMaker = std::function<std::unique_ptr<TLoadingScreen, FormDeleter>()>;

// Scans the DAT Directory into the list, counting its team data files into
// TeamFileCount first; the loading window shows the progress when
// ShowLoadingScreen is 1 and is closed at the end however the scan ends. An
// entry that cannot be read ends the scan with its error.
void scanTeamFolder(ProgramState& state, const TeamScanControls& controls,
                    const LoadingScreenMaker& makeLoadingScreen, const MessageSink& showMessage);

} // namespace velmora
