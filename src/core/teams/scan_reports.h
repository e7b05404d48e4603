#pragma once

#include "settings/seen_entries.h"
#include "teams/team_data_scan.h"
#include "teams/team_folder.h"
#include "teams/team_row.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace velmora {

// What the reading of an entry is to give, as the scan's events and its record
// of seen entries ask: known before the entries are, so that work on them may
// begin while they are listed.
class EntryWants {
public:
    EntryWants(const TeamScanEvents& events, const SeenEntries* seen) : events_(events), recordsSeen_(seen) {}

    bool wantsLines() const { return static_cast<bool>(events_.lineStarted); }
    bool takesWholeRows() const { return static_cast<bool>(events_.rowRead); }
    bool recordsSeen() const { return recordsSeen_; }
    // Rows go out as texts, made where they are read.
    bool takesRowTexts() const { return static_cast<bool>(events_.rowText); }
    bool wantsTitleRows() const { return static_cast<bool>(events_.rowStarted); }
    std::string rowText(const TeamRow& row) const { return events_.rowText(row); }

protected:
    const TeamScanEvents& events_;

private:
    bool recordsSeen_;
};

// The reports of a scan in the one order both its engines keep, fed an entry at
// a time in listing order: the one-thread scan as it reads each file, the pool
// as each file's reading comes in. A team data file's row starts, its lines are
// taken, its messages shown, and its row ends; then the entry is done. The
// progress of files done waits for the count when one is asked for and not yet
// known.
class ScanReports : public EntryWants {
public:
    ScanReports(const TeamFolder& entries, const TeamScanEvents& events, SeenEntries* seen)
        : EntryWants(events, seen), entries_(entries), seen_(seen),
          counting_(static_cast<bool>(events.counted)) {}

    // A count is asked for and not yet known.
    bool counting() const { return counting_; }
    int processed() const { return processed_; }
    int teamCount() const { return teamCount_; }

    // The count is in: the progress of the files done so far follows it.
    void counted(int count);
    void seen(SeenEntry entry) {
        if (seen_) seen_->entries.push_back(std::move(entry));
    }

    // Entry is a team data file: it counts as a team when its title is complete,
    // and its title row (titleRow()) is told unless the row comes whole.
    template <class TitleRow> void rowStarts(bool titleComplete, bool whole, const TitleRow& titleRow) {
        if (titleComplete) ++teamCount_;
        if (events_.rowStarted && !whole) events_.rowStarted(titleRow());
    }
    // The line of entry the summing took up last: told at the next tellLine.
    void lineTaken(size_t entry, size_t line, size_t lineCount) { untold_ = Line{entry, line, lineCount}; }
    void tellLine();
    // The line taken last is told before a progress report.
    void lineBeforeProgress() {
        if (!counting_ && events_.teamFileDone) tellLine();
    }
    void message(const std::string& text);
    // The row with its figures: whole, in place of the title row, or after it.
    void rowEnds(TeamRow row, bool whole);
    // The same row as its text (takesRowTexts()).
    void rowTextEnds(std::string_view text);
    void entryDone() {
        if (events_.entryDone) events_.entryDone(teamCount_);
    }

private:
    struct Line {
        size_t entry, line, lineCount;
    };
    void fileDone();

    const TeamFolder& entries_;
    SeenEntries* seen_;
    bool counting_;
    int teamCount_ = 0;
    int processed_ = 0;
    std::optional<Line> untold_;
};

} // namespace velmora
