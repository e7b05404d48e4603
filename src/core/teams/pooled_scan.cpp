#include "teams/scan_engines.h"

#include "platform/error.h"
#include "platform/file_batch.h"
#include "teams/ordered_work.h"
#include "teams/scan_reports.h"
#include "teams/team_file.h"
#include "teams/team_file_row.h"
#include "teams/team_folder.h"

#include <optional>
#include <string>
#include <string_view>
#include <sys/stat.h>
#include <vector>

namespace velmora {

namespace {

// Each worker reads its chunk of entries in one batch, through a reader of its
// own; the entries are then summed one by one from what it read.
struct WorkerBatch {
    FileBatchReader reader;
    size_t begin = 0;
};
thread_local WorkerBatch batch;

// What one entry of the scan gives, read on a worker thread and reported in
// its turn on the scan's own.
struct EntryScan {
    enum class Kind : unsigned char { Unreadable, Other, Team } kind = Kind::Other;
    bool titleComplete = false;
    size_t line = 0; // the last line the summing took up, of lineCount; 0 for none
    size_t lineCount = 0;
    std::vector<std::string> messages;
    TeamRow row;
    // The row as the caller writes it out, when it asks for texts.
    std::string text;
    SeenEntry seen;
};

// An entry's text read into its row and messages, on a worker.
EntryScan summedEntry(const std::string& name, std::string_view text, const struct stat* file,
                      bool wantsLines) {
    EntryScan scan;
    TeamFileLines lines(text);
    const std::string_view firstLine = lines[0];
    if (file) scan.seen = TeamFolder::seenEntry(name, *file, isTeamDataFile(firstLine));
    if (isTeamDataFile(firstLine)) {
        scan.kind = EntryScan::Kind::Team;
        scan.titleComplete = firstLine.size() >= TitleLineMinLength;
        // Where no line is told, the file's lines are not counted for it.
        LineProgress progress;
        if (wantsLines)
            progress = [&scan](size_t line, size_t lineCount) {
                scan.line = line;
                scan.lineCount = lineCount;
            };
        scan.row = readTeamRow(name, lines, progress,
                               [&scan](const std::string& text) { scan.messages.push_back(text); });
    }
    return scan;
}

// The work of the pool for one entry: its bytes, read in its chunk's batch and
// nowhere else, then their row.
EntryScan scanEntry(const TeamFolder& entries, size_t i, const ScanReports& reports) {
    const size_t k = i - batch.begin;
    const std::optional<std::string_view> text = batch.reader.text(k);
    EntryScan scan;
    if (!text) {
        scan.kind = EntryScan::Kind::Unreadable;
        return scan;
    }
    scan = summedEntry(entries.name(i), *text, reports.recordsSeen() ? &batch.reader.stat(k) : nullptr,
                       reports.wantsLines());
    if (scan.kind == EntryScan::Kind::Team && reports.takesRowTexts()) {
        scan.text = reports.rowText(scan.row);
        // Let go of here, where it was made, unless its title is still told.
        if (!reports.wantsTitleRows()) scan.row = {};
    }
    return scan;
}

constexpr size_t TitleTextCount = 4; // Year, Lg, Div, ID

// A row with only its caption and title texts, as it starts: a whole row, or
// one of zeros, begins with them. Made here rather than on a worker, so that
// the thread that lets it go soon after is the one that took its memory.
TeamRow titleRowOf(const TeamRow& row) {
    TeamRow title{row.caption, {}};
    for (size_t i = 0; i < TitleTextCount && i < row.subItems.size(); ++i)
        title.subItems.push_back(row.subItems[i]);
    return title;
}

} // namespace

// Each file is read and summed once, on the pool; the reports come here in the
// folder's order, as on one thread. The loading window is drawn a few dozen
// times a second at most, so it is told only the last line of the latest file
// taken whenever the next is not yet read, and before a message or the progress.
// A count asked for comes from the same reading: rows are reported as they
// come, while the progress and any message wait until every entry is read.
void scanOnThreads(const TeamFolder& entries, ScanReports& reports, unsigned threads) {
    const bool wantsSeen = reports.recordsSeen();
    WorkAhead<EntryScan> ahead(
        entries.size(), threads, [&](size_t i) { return scanEntry(entries, i, reports); },
        [](const EntryScan& scan) { return scan.kind == EntryScan::Kind::Unreadable; },
        [&](size_t begin, size_t end) {
            batch.begin = begin;
            entries.readBatch(batch.reader, begin, end, wantsSeen);
        });
    // The count of the rest from entry i on, which a count of its own would
    // have met first: an entry that cannot be read ends the scan here, and so
    // does a reading that failed, since no count is known past it.
    const auto settleCount = [&](size_t i) {
        reports.tellLine();
        int count = reports.processed();
        std::optional<size_t> unreadable;
        ahead.visitFrom(i, [&](size_t k, const EntryScan& scan) {
            if (scan.kind == EntryScan::Kind::Unreadable) unreadable = k;
            count += scan.kind == EntryScan::Kind::Team;
            return !unreadable;
        });
        if (unreadable) throw Error("Cannot open file " + entries.path(*unreadable));
        reports.counted(count);
    };
    for (size_t i = 0; i < entries.size(); ++i) {
        if (!ahead.ready(i)) reports.tellLine();
        EntryScan& scan = ahead.take(i);
        if (scan.kind == EntryScan::Kind::Unreadable) throw Error("Cannot open file " + entries.path(i));
        if (reports.counting() && !scan.messages.empty()) settleCount(i);
        if (reports.recordsSeen()) reports.seen(std::move(scan.seen));
        if (scan.kind == EntryScan::Kind::Team) {
            const bool whole = reports.takesWholeRows() && scan.messages.empty();
            reports.rowStarts(scan.titleComplete, whole, [&scan] { return titleRowOf(scan.row); });
            if (scan.line > 0) reports.lineTaken(i, scan.line, scan.lineCount);
            reports.lineBeforeProgress();
            for (const std::string& text : scan.messages)
                reports.message(text);
            if (reports.takesRowTexts())
                reports.rowTextEnds(std::move(scan.text));
            else
                reports.rowEnds(std::move(scan.row), whole);
        }
        reports.entryDone();
    }
    reports.tellLine();
    if (reports.counting()) settleCount(entries.size());
}

} // namespace velmora
