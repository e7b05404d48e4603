/*
 * Passes a scan's findings to the callbacks that are set, holding back the last line taken until
 * tellLine and the file progress until the count is known.
 */
#include "teams/scan_reports.h"

namespace velmora {

// With three files done, counted(10) reports the count, then progress 1, 2, 3; the fourth file
// reports 4 from fileDone.
void ScanReports::counted(int count) {
    counting_ = false;
    if (events_.counted) events_.counted(count);
    if (events_.teamFileDone)
        for (int done = 1; done <= processed_; ++done)
            events_.teamFileDone(done);
}

void ScanReports::tellLine() {
    if (untold_ && events_.lineStarted)
        events_.lineStarted(entries_.name(untold_->entry), untold_->line, untold_->lineCount);
    // Dropped even with no listener, so a line is told at most once.
    untold_.reset();
}

void ScanReports::message(const std::string& text) {
    tellLine();
    if (events_.messageShown) events_.messageShown(text);
}

void ScanReports::rowEnds(TeamRow row, bool whole) {
    // Texts win over whole rows; whole requires rowRead to be set, as it is called untested.
    if (takesRowTexts())
        events_.rowTextAdded(rowText(row));
    else if (whole)
        events_.rowRead(std::move(row));
    else if (events_.rowAdded)
        events_.rowAdded(std::move(row));
    fileDone();
}

void ScanReports::rowTextEnds(std::string_view text) {
    events_.rowTextAdded(text);
    fileDone();
}

void ScanReports::fileDone() {
    ++processed_;
    if (events_.teamFileDone && !counting_) events_.teamFileDone(processed_);
}

} // namespace velmora
