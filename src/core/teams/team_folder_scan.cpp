#include "teams/team_folder_scan.h"

#include "platform/error.h"
#include "controls/label.h"
#include "platform/file_lookup.h"
#include "platform/folder_listing.h"
#include "platform/text_file.h"
#include "settings/program_state.h"
#include "teams/loading_screen.h"
#include "teams/ordered_work.h"

#include <algorithm>
#include <charconv>
#include <cerrno>
#include <climits>
#include <cmath>
#include <dirent.h>
#include <fcntl.h>
#include <future>
#include <memory>
#include <sys/stat.h>
#include <thread>
#include <time.h>
#include <unistd.h>

namespace velmora {

namespace {

bool hasTeamFileExtension(std::string_view name) {
    return name.size() >= 4 && equalsIgnoringAsciiCase(name.substr(name.size() - 4), ".dat");
}

// A whole count of a ratio, truncated; bounded so that a count that changed
// since the files were counted (a zero total) cannot overflow.
int truncatedCount(double value) {
    if (std::isnan(value)) return 0;
    return static_cast<int>(std::clamp(std::trunc(value), double(INT_MIN), double(INT_MAX)));
}

// The ".dat" entries of a folder in listing order, each opened relative to the
// folder: the scan opens every entry once or twice, so what each opening costs
// beyond the system's own work decides its speed. Entries may be read from
// several threads at once.
class TeamFolder {
public:
    explicit TeamFolder(const std::string& folder)
        : TeamFolder(folder, listFolder(folder, hasTeamFileExtension)) {}
    // The ".dat" entries of a listing already made.
    TeamFolder(const std::string& folder, std::vector<FolderEntry> entries)
        : folder_(folder), entries_(std::move(entries)),
          dir_(entries_.empty() ? -1
                                : ::open(listedFolder(folder).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)) {
        if (dir_ < 0) entries_.clear();
    }
    ~TeamFolder() {
        if (dir_ >= 0) ::close(dir_);
    }
    TeamFolder(const TeamFolder&) = delete;
    TeamFolder& operator=(const TeamFolder&) = delete;

    size_t size() const { return entries_.size(); }
    const std::string& name(size_t i) const { return entries_[i].name; }
    std::string path(size_t i) const { return joinPath(folder_, entries_[i].name); }

    // Whether line 0 marks a team data file, which its first two bytes tell;
    // nullopt when the entry cannot be opened or read.
    std::optional<bool> marksTeamFile(size_t i) const {
        const int fd = openEntry(i);
        if (fd < 0) return std::nullopt;
        char first[2];
        size_t got = 0;
        bool failed = false;
        while (got < sizeof first) {
            const ssize_t n = ::read(fd, first + got, sizeof first - got);
            if (n < 0 && errno == EINTR) continue;
            if (n < 0) failed = true;
            if (n <= 0) break;
            got += static_cast<size_t>(n);
        }
        ::close(fd);
        if (failed) return std::nullopt;
        return isTeamDataFile(TeamFileLines(std::string_view(first, got))[0]);
    }

    // The entry's whole text, held in buffer; nullopt when it cannot be opened or
    // read. Tells what the open file is, when asked.
    std::optional<std::string_view> read(size_t i, std::string& buffer, struct stat* seen = nullptr) const {
        const int fd = openEntry(i, seen);
        if (fd < 0) return std::nullopt;
        if (buffer.size() < 64 * 1024) buffer.resize(64 * 1024);
        const std::optional<std::string_view> text = readOpenFile(fd, buffer);
        ::close(fd);
        return text;
    }

    // Whether the entry is, unchanged, the file a scan saw, and what its line 0
    // was then; nullopt when it must be read again.
    std::optional<bool> seenMark(size_t i, const SeenEntries& seen) const {
        const FolderEntry& entry = entries_[i];
        if (entry.type != DT_REG) return std::nullopt;
        const auto found = std::lower_bound(
            seen.entries.begin(), seen.entries.end(), entry.name,
            [](const SeenEntry& e, const std::string& name) { return listsBefore(e.name, name); });
        if (found == seen.entries.end() || found->name != entry.name) return std::nullopt;
        struct stat st {};
        if (fstatat(dir_, entry.name.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0 || !S_ISREG(st.st_mode))
            return std::nullopt;
        const SeenEntry now = seenEntry(entry.name, st, false);
        // A change within a second of the scan's start might leave the times as
        // they were: such a file is read again.
        if (now.device != found->device || now.inode != found->inode || now.size != found->size ||
            now.modifiedNs != found->modifiedNs || now.changedNs != found->changedNs ||
            now.changedNs >= seen.scanStartNs - 1'000'000'000)
            return std::nullopt;
        return found->marksTeamFile;
    }

    static SeenEntry seenEntry(const std::string& name, const struct stat& st, bool marks) {
        return {name,
                static_cast<unsigned long long>(st.st_dev),
                static_cast<unsigned long long>(st.st_ino),
                static_cast<long long>(st.st_size),
                static_cast<long long>(st.st_mtim.tv_sec) * 1'000'000'000 + st.st_mtim.tv_nsec,
                static_cast<long long>(st.st_ctim.tv_sec) * 1'000'000'000 + st.st_ctim.tv_nsec,
                marks};
    }

private:
    // Only regular files are read, so nothing can block on a pipe or run on
    // without end on a device.
    int openEntry(size_t i, struct stat* st = nullptr) const {
        const FolderEntry& entry = entries_[i];
        return openRegularFile(dir_, entry.name.c_str(), entry.type == DT_REG, st);
    }

    std::string folder_;
    std::vector<FolderEntry> entries_;
    int dir_;
};

// A buffer of each thread, kept from file to file; one that a big file grew is
// let go of afterwards.
struct ReadBuffer {
    std::string text;
    void release() {
        if (text.size() > 1024 * 1024) std::string().swap(text);
    }
};
thread_local ReadBuffer readBuffer;

// What one entry of the scan gives, read on a worker thread and reported in
// its turn on the scan's own.
struct EntryScan {
    enum class Kind : unsigned char { Unreadable, Other, Team } kind = Kind::Other;
    bool titleComplete = false;
    size_t line = 0; // the last line the summing took up, of lineCount; 0 for none
    size_t lineCount = 0;
    std::vector<std::string> messages;
    TeamRow row;
    SeenEntry seen;
};

long long nowNs() {
    timespec ts{};
    clock_gettime(CLOCK_REALTIME, &ts);
    return static_cast<long long>(ts.tv_sec) * 1'000'000'000 + ts.tv_nsec;
}

void startSeeing(SeenEntries* seen, const std::string& folder) {
    if (!seen) return;
    seen->folder = folder;
    seen->scanStartNs = nowNs();
    seen->entries.clear();
}

EntryScan scanEntry(const TeamFolder& entries, size_t i, bool wantsSeen) {
    EntryScan scan;
    struct stat file {};
    const std::optional<std::string_view> text =
        entries.read(i, readBuffer.text, wantsSeen ? &file : nullptr);
    if (!text) {
        scan.kind = EntryScan::Kind::Unreadable;
        return scan;
    }
    TeamFileLines lines(*text);
    const std::string_view firstLine = lines[0];
    const std::string& name = entries.name(i);
    if (wantsSeen) scan.seen = TeamFolder::seenEntry(name, file, isTeamDataFile(firstLine));
    if (isTeamDataFile(firstLine)) {
        scan.kind = EntryScan::Kind::Team;
        scan.titleComplete = firstLine.size() >= TitleLineMinLength;
        const LineProgress progress = [&scan](size_t line, size_t lineCount) {
            scan.line = line;
            scan.lineCount = lineCount;
        };
        scan.row = readTeamRow(name, lines, progress,
                               [&scan](const std::string& text) { scan.messages.push_back(text); });
    }
    readBuffer.release();
    return scan;
}

int scanOnOneThread(const TeamFolder& entries, const TeamScanEvents& events, SeenEntries* seen) {
    int teamCount = 0;
    int processed = 0;
    std::string buffer;
    for (size_t i = 0; i < entries.size(); ++i) {
        // Only one file's text is held at a time, and none of its lines.
        struct stat file {};
        const std::optional<std::string_view> text = entries.read(i, buffer, seen ? &file : nullptr);
        if (!text) throw Error("Cannot open file " + entries.path(i));
        const std::string& name = entries.name(i);
        TeamFileLines lines(*text);
        const std::string_view firstLine = lines[0];
        if (seen) seen->entries.push_back(TeamFolder::seenEntry(name, file, isTeamDataFile(firstLine)));
        if (isTeamDataFile(firstLine)) {
            if (firstLine.size() >= TitleLineMinLength) ++teamCount;
            LineProgress progress;
            if (events.lineStarted)
                progress = [&](size_t line, size_t lineCount) { events.lineStarted(name, line, lineCount); };
            if (events.rowStarted) {
                TeamSummary title;
                title.FileName = name;
                readTitleFields(firstLine, title);
                events.rowStarted(titledTeamRow(title));
            }
            TeamRow row = readTeamRow(name, lines, progress, events.messageShown);
            if (events.rowAdded) events.rowAdded(std::move(row));
            ++processed;
            if (events.teamFileDone) events.teamFileDone(processed);
        }
        if (events.entryDone) events.entryDone(teamCount);
    }
    return teamCount;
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

// Each file is read and summed once, on the pool; the reports come here in the
// folder's order, as on one thread. The loading window is drawn a few dozen
// times a second at most, so it is told only the last line of the latest file
// taken whenever the next is not yet read, and before a message or the progress.
// A count asked for comes from the same reading: rows are reported as they
// come, while the progress and any message wait until every entry is read.
int scanOnThreads(const TeamFolder& entries, const TeamScanEvents& events, unsigned threads,
                  SeenEntries* seen) {
    WorkAhead<EntryScan> ahead(
        entries.size(), threads, [&](size_t i) { return scanEntry(entries, i, seen != nullptr); },
        [](const EntryScan& scan) { return scan.kind == EntryScan::Kind::Unreadable; });
    int teamCount = 0;
    int processed = 0;
    bool counting = static_cast<bool>(events.counted);
    struct Line {
        size_t entry, line, lineCount;
    };
    std::optional<Line> untold;
    const auto tellLine = [&] {
        if (untold && events.lineStarted)
            events.lineStarted(entries.name(untold->entry), untold->line, untold->lineCount);
        untold.reset();
    };
    // The count of the rest from entry i on, which a count of its own would
    // have met first: an entry that cannot be read ends the scan here, and so
    // does a reading that failed, since no count is known past it.
    const auto settleCount = [&](size_t i) {
        tellLine();
        int count = processed;
        std::optional<size_t> unreadable;
        ahead.visitFrom(i, [&](size_t k, const EntryScan& scan) {
            if (scan.kind == EntryScan::Kind::Unreadable) unreadable = k;
            count += scan.kind == EntryScan::Kind::Team;
            return !unreadable;
        });
        if (unreadable) throw Error("Cannot open file " + entries.path(*unreadable));
        counting = false;
        events.counted(count);
        if (events.teamFileDone)
            for (int done = 1; done <= processed; ++done)
                events.teamFileDone(done);
    };
    for (size_t i = 0; i < entries.size(); ++i) {
        if (untold && !ahead.ready(i)) tellLine();
        EntryScan& scan = ahead.take(i);
        if (scan.kind == EntryScan::Kind::Unreadable) throw Error("Cannot open file " + entries.path(i));
        if (counting && !scan.messages.empty()) settleCount(i);
        if (seen) seen->entries.push_back(std::move(scan.seen));
        if (scan.kind == EntryScan::Kind::Team) {
            if (scan.titleComplete) ++teamCount;
            const bool whole = events.rowRead && scan.messages.empty();
            if (events.rowStarted && !whole) events.rowStarted(titleRowOf(scan.row));
            if (scan.line > 0) untold = Line{i, scan.line, scan.lineCount};
            if (!scan.messages.empty() || (!counting && events.teamFileDone)) tellLine();
            if (events.messageShown)
                for (const std::string& text : scan.messages)
                    events.messageShown(text);
            if (whole)
                events.rowRead(std::move(scan.row));
            else if (events.rowAdded)
                events.rowAdded(std::move(scan.row));
            ++processed;
            if (events.teamFileDone && !counting) events.teamFileDone(processed);
        }
        if (events.entryDone) events.entryDone(teamCount);
    }
    tellLine();
    if (counting) settleCount(entries.size());
    return teamCount;
}

} // namespace

std::vector<std::string> listTeamFileEntries(const std::string& folder) {
    std::vector<std::string> names;
    for (FolderEntry& entry : listFolder(folder, hasTeamFileExtension))
        names.push_back(std::move(entry.name));
    return names;
}

namespace {

TeamDataFiles teamDataFilesOf(const TeamFolder& entries, const std::string& folder, unsigned threads,
                              const SeenEntries* seen) {
    TeamDataFiles files;
    if (seen && seen->folder != folder) seen = nullptr;
    runInOrder<signed char>(
        entries.size(), threads,
        [&](size_t i) -> signed char {
            if (seen)
                if (const std::optional<bool> marks = entries.seenMark(i, *seen)) return *marks;
            const std::optional<bool> marks = entries.marksTeamFile(i);
            return marks ? *marks : -1;
        },
        [&](size_t i, signed char& marks) {
            if (marks < 0) {
                files.unreadable = entries.path(i);
                return false;
            }
            if (marks) files.names.push_back(entries.name(i));
            return true;
        });
    return files;
}

} // namespace

TeamDataFiles listTeamDataFiles(const std::string& folder, unsigned threads, const SeenEntries* seen) {
    return teamDataFilesOf(TeamFolder(folder), folder, threads, seen);
}

DialogFiles listDialogFiles(const std::string& folder, unsigned threads, const SeenEntries* seen) {
    const auto endsIn = [](std::string_view name, std::string_view ext) {
        return name.size() >= ext.size() &&
               equalsIgnoringAsciiCase(name.substr(name.size() - ext.size()), ext);
    };
    DialogFiles files;
    std::vector<FolderEntry> teamEntries;
    for (FolderEntry& entry : listFolder(folder, [&](std::string_view name) {
             return endsIn(name, ".dat") || endsIn(name, ".sch") || endsIn(name, ".ser");
         })) {
        if (endsIn(entry.name, ".dat"))
            teamEntries.push_back(std::move(entry));
        else if (endsIn(entry.name, ".sch"))
            files.schedules.push_back(std::move(entry.name));
        else
            files.series.push_back(std::move(entry.name));
    }
    files.teams = teamDataFilesOf(TeamFolder(folder, std::move(teamEntries)), folder, threads, seen);
    return files;
}

int countTeamDataFiles(const std::string& folder, unsigned threads) {
    const TeamDataFiles files = listTeamDataFiles(folder, threads);
    if (files.unreadable) throw Error("Cannot open file " + *files.unreadable);
    return static_cast<int>(files.names.size());
}

TeamRow readTeamRow(const std::string& name, TeamFileLines& lines, const LineProgress& progress,
                    const std::function<void(const std::string&)>& messageShown) {
    TeamSummary summary;
    summary.FileName = name;
    if (const std::optional<DecodeFailure> failure = SumTeamFile(lines, summary, progress)) {
        if (messageShown) messageShown(decodeFailureMessage(name, *failure, summary.ID));
        return failedTeamRow(summary);
    }
    if (const std::optional<MathError> error = ComputeTeamStatistics(summary))
        if (!error->message.empty() && messageShown) messageShown(error->message);
    return teamSummaryRow(summary);
}

namespace {

int scanListedFolder(const TeamFolder& entries, const std::string& folder, const TeamScanEvents& events,
                     unsigned threads, SeenEntries* seen) {
    if (threads > 1) return scanOnThreads(entries, events, threads, seen);
    if (events.counted) {
        const TeamDataFiles files = teamDataFilesOf(entries, folder, threads, nullptr);
        if (files.unreadable) throw Error("Cannot open file " + *files.unreadable);
        events.counted(static_cast<int>(files.names.size()));
    }
    return scanOnOneThread(entries, events, seen);
}

} // namespace

int scanTeamDataFiles(const std::string& folder, const TeamScanEvents& events, unsigned threads,
                      SeenEntries* seen) {
    startSeeing(seen, folder);
    return scanListedFolder(TeamFolder(folder), folder, events, threads, seen);
}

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
    // The folder is listed while the loading window comes up.
    const std::string folder = state.DatDirectory;
    startSeeing(&state.ScannedEntries, folder);
    std::future<std::vector<FolderEntry>> listing =
        std::async(std::launch::async, [folder] { return listFolder(folder, hasTeamFileExtension); });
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
        const int teamCount = scanListedFolder(TeamFolder(folder, listing.get()), folder, events,
                                               folderWorkThreads(), &state.ScannedEntries);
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
