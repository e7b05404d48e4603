#pragma once

#include "settings/seen_entries.h"
#include "teams/ordered_work.h"
#include "teams/team_row.h"

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

namespace velmora {

class TeamFolder;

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
    // When set, with rowTextAdded: each row whole as the caller writes it out,
    // made where the row is made (on several threads, at once), so that the
    // calling thread only collects the texts; rowTextAdded then gets the text
    // in place of rowAdded or rowRead, valid while it runs.
    std::function<std::string(const TeamRow& row)> rowText;
    std::function<void(std::string_view text)> rowTextAdded;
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
// The same over the entries of a listing already made, whose scan seen has
// started to record (startSeeing).
int scanTeamDataFiles(const TeamFolder& entries, const TeamScanEvents& events, unsigned threads,
                      SeenEntries* seen);

} // namespace velmora
