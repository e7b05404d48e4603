#pragma once

#include "teams/ordered_work.h"
#include "teams/team_file.h"
#include "teams/team_list.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The team folder scan without its windows: the main window and the
// command-line tool both run it and show its reports their own way.
namespace velmora {

// The names of the folder's entries that end in ".dat" in any letter case, in
// listing order; nothing for a folder that does not exist.
std::vector<std::string> ListTeamFileEntries(const std::string& folder);

// What a scan saw of each entry it read: which file it was, as its identity,
// size and times tell, and whether line 0 marks a team data file; in listing
// order. The Options dialog's team lists take an entry's answer from here when
// it is the same file, unchanged since, and read the entry otherwise, so that
// the lists are always what a fresh read gives.
struct SeenEntry {
    std::string name;
    unsigned long long device, inode;
    long long size, modifiedNs, changedNs;
    bool marksTeamFile;
};
struct SeenEntries {
    std::string folder;
    long long scanStartNs = 0;
    std::vector<SeenEntry> entries;
};

// The team data files among them, reading no more of each than its first two
// bytes, which tell whether line 0 marks one; the listing stops at the first
// entry that cannot be opened or read, whose path it gives.
struct TeamDataFiles {
    std::vector<std::string> names;
    std::optional<std::string> unreadable;
};
TeamDataFiles ListTeamDataFiles(const std::string& folder, unsigned threads = FolderWorkThreads(),
                                const SeenEntries* seen = nullptr);

// How many there are. An entry that cannot be opened raises "Cannot open file <path>".
int CountTeamDataFiles(const std::string& folder, unsigned threads = FolderWorkThreads());

// What the scan reports, in the order it happens; any may be left empty.
struct TeamScanEvents {
    // Before each line a team data file's summing takes up.
    std::function<void(const std::string& name, size_t line, size_t lineCount)> lineStarted;
    // A team data file's row as it starts: its caption and title texts.
    std::function<void(TeamRow row)> rowStarted;
    // A decoding failure's or a math error's message, after its row has started
    // and before its figures are in.
    std::function<void(const std::string& text)> messageShown;
    // The same row whole, with its figures (or its zeros).
    std::function<void(TeamRow row)> rowAdded;
    // After each team data file: how many are done.
    std::function<void(int processed)> teamFileDone;
    // After each entry, team data file or not: the rows with a complete title so far.
    std::function<void(int teamCount)> entryDone;
};

// Reads every entry whole and reports a row for each team data file; returns the
// team count. An entry that cannot be read raises "Cannot open file <path>",
// and nothing after it is reported. On several threads the reports are the
// same, in the same order; lineStarted is then told only the last line each
// file's summing takes up.
int ScanTeamDataFiles(const std::string& folder, const TeamScanEvents& events,
                      unsigned threads = FolderWorkThreads(), SeenEntries* seen = nullptr);

// The row of one team data file (lines already known to be one): summed, its
// figures computed and written as the list shows them. A decoding failure or a
// math error reports its message to messageShown first.
TeamRow ReadTeamRow(const std::string& name, TeamFileLines& lines, const LineProgress& progress,
                    const std::function<void(const std::string&)>& messageShown);

// The message of a decoding failure of file name, whose title gave id.
std::string DecodingFailureText(const std::string& name, const DecodeFailure& failure, const std::string& id);

// The loading window's progress after processed of total team data files.
struct ScanProgress {
    int percent;
    int position; // of 0 to 10000
};
ScanProgress ScanProgressAfter(double processed, double total);

} // namespace velmora
