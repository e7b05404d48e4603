#include "teams/scan_engines.h"

#include "platform/error.h"
#include "platform/file_batch.h"
#include "platform/folder_listing.h"
#include "teams/folder_read_as_listed.h"
#include "teams/ordered_work.h"
#include "teams/scan_reports.h"
#include "teams/team_file.h"
#include "teams/team_file_row.h"
#include "teams/team_folder.h"

#include <algorithm>
#include <atomic>
#include <deque>
#include <fcntl.h>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>
#include <vector>

namespace velmora {

namespace {

// Texts kept in blocks that never move: a block a few hundred kilobytes long
// costs one allocation, where a string of each text would cost the calling
// thread, which takes them, a free of memory another thread took.
class KeptTexts {
public:
    std::string_view keep(std::string_view text) {
        if (blocks_.empty() || BlockSize - used_ < text.size()) {
            blocks_.emplace_back(new char[std::max(BlockSize, text.size())]);
            used_ = 0;
        }
        char* at = blocks_.back().get() + used_;
        std::copy(text.begin(), text.end(), at);
        used_ += text.size();
        return {at, text.size()};
    }

private:
    static constexpr size_t BlockSize = 256 * 1024;
    std::vector<std::unique_ptr<char[]>> blocks_;
    size_t used_ = 0;
};

// The texts a scan's workers make, each worker keeping its own, until the scan
// ends: a pool's threads may end before the calling thread has taken them.
class ScanTexts {
public:
    KeptTexts& ofThisThread() {
        thread_local unsigned long scan = 0;
        thread_local KeptTexts* mine = nullptr;
        if (scan != scan_) {
            const std::lock_guard lock(mutex_);
            mine = &kept_.emplace_back();
            scan = scan_;
        }
        return *mine;
    }

private:
    static inline std::atomic<unsigned long> scans_{0};
    const unsigned long scan_ = ++scans_;
    std::mutex mutex_;
    std::deque<KeptTexts> kept_;
};

// Where the chunk of entries this worker read in one batch begins; the entries
// are then summed one by one from what it read.
thread_local size_t batchBegin = 0;

// What one entry of the scan gives, read on a worker thread and reported in
// its turn on the scan's own. What the scan's own thread reads of every entry
// comes first, in one cache line: it may take the entries in an order unlike
// the one they were read in, each a fetch from memory.
struct alignas(64) EntryScan {
    enum class Kind : unsigned char { Unreadable, Other, Team } kind = Kind::Other;
    bool titleComplete = false;
    size_t line = 0; // the last line the summing took up, of lineCount; 0 for none
    size_t lineCount = 0;
    // The row as the caller writes it out, when it asks for texts, kept by the
    // worker that made it.
    std::string_view text;
    std::vector<std::string> messages;
    TeamRow row;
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

// The work of the pool for entry k of its worker's batch, named name: its
// bytes, read in that batch and nowhere else, then their row.
EntryScan scanEntry(const std::string& name, FileBatchReader& reader, size_t k, const EntryWants& wants,
                    ScanTexts& texts) {
    const std::optional<std::string_view> text = reader.text(k);
    EntryScan scan;
    if (!text) {
        scan.kind = EntryScan::Kind::Unreadable;
        return scan;
    }
    scan = summedEntry(name, *text, wants.recordsSeen() ? &reader.stat(k) : nullptr, wants.wantsLines());
    if (scan.kind == EntryScan::Kind::Team && wants.takesRowTexts()) {
        scan.text = texts.ofThisThread().keep(wants.rowText(scan.row));
        // Let go of here, where it was made, unless its title is still told.
        if (!wants.wantsTitleRows()) scan.row = {};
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

// The scan's results taken from the entries of a folder read on the pool as
// it was listed, in listing order.
class InListingOrder {
public:
    explicit InListingOrder(FolderReadAsListed<EntryScan>& work) : work_(work) {}
    bool ready(size_t i) const { return work_.ready(i); }
    // The results are taken in an order unrelated to where they lie: the ones
    // a few turns ahead are fetched into the cache meanwhile, and their texts
    // once they are in.
    EntryScan& take(size_t i) {
        if (i + FetchAhead < work_.size())
            if (const EntryScan* ahead = work_.doneAt(i + FetchAhead)) __builtin_prefetch(ahead);
        if (i + FetchAhead / 2 < work_.size())
            if (const EntryScan* ahead = work_.doneAt(i + FetchAhead / 2))
                for (size_t at = 0; at < ahead->text.size(); at += 64)
                    __builtin_prefetch(ahead->text.data() + at);
        return work_.take(i);
    }
    template <class Visit> void visitFrom(size_t i, const Visit& visit) { work_.visitFrom(i, visit); }

private:
    static constexpr size_t FetchAhead = 32;
    FolderReadAsListed<EntryScan>& work_;
};

// Each file is read and summed once, on the pool; the reports come here in the
// folder's order, as on one thread. The loading window is drawn a few dozen
// times a second at most, so it is told only the last line of the latest file
// taken whenever the next is not yet read, and before a message or the progress.
// A count asked for comes from the same reading: rows are reported as they
// come, while the progress and any message wait until every entry is read.
template <class Ahead> void reportInTurn(const TeamFolder& entries, ScanReports& reports, Ahead& ahead) {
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
                reports.rowTextEnds(scan.text);
            else
                reports.rowEnds(std::move(scan.row), whole);
        }
        reports.entryDone();
    }
    reports.tellLine();
    if (reports.counting()) settleCount(entries.size());
}

} // namespace

void scanOnThreads(const TeamFolder& entries, ScanReports& reports, unsigned threads) {
    const bool wantsSeen = reports.recordsSeen();
    ScanTexts texts;
    WorkAhead<EntryScan> ahead(
        entries.size(), threads,
        [&](size_t i) {
            return scanEntry(entries.name(i), threadBatchReader(), i - batchBegin, reports, texts);
        },
        [](const EntryScan& scan) { return scan.kind == EntryScan::Kind::Unreadable; },
        [&](size_t begin, size_t end) {
            batchBegin = begin;
            entries.readBatch(threadBatchReader(), begin, end, wantsSeen);
        });
    reportInTurn(entries, reports, ahead);
}

// The folder is read on the pool while it is listed; every entry is read:
// which of them an unreadable one would have spared is known only once the
// listing is in order.
int scanFolderOnThreads(const std::string& folder, const TeamScanEvents& events, unsigned threads,
                        SeenEntries* seen) {
    const EntryWants wants(events, seen);
    ScanTexts texts;
    FolderReadAsListed<EntryScan> work(
        folder, threads, wants.recordsSeen(),
        [&](const FolderEntry& entry, FileBatchReader& reader, size_t k) {
            return scanEntry(entry.name, reader, k, wants, texts);
        },
        listingOrder);
    const TeamFolder entries(folder, work.takeListed(), work.takeOrder());
    ScanReports reports(entries, events, seen);
    InListingOrder ahead(work);
    reportInTurn(entries, reports, ahead);
    return reports.teamCount();
}

} // namespace velmora
