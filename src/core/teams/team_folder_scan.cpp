#include "teams/team_folder_scan.h"

#include "platform/error.h"
#include "controls/label.h"
#include "platform/file_lookup.h"
#include "platform/text_file.h"
#include "settings/program_state.h"
#include "settings/settings_keys.h"
#include "teams/loading_screen.h"

#include <algorithm>
#include <charconv>
#include <cerrno>
#include <climits>
#include <cmath>
#include <dirent.h>
#include <fcntl.h>
#include <memory>
#include <sys/stat.h>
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

// The ".dat" entries of a folder in its listing order, each opened relative to
// the folder and read into one buffer kept from file to file: the scan opens
// every entry twice, so what each opening costs beyond the system's own work
// decides its speed.
class TeamFolderReader {
public:
    explicit TeamFolderReader(const std::string& folder)
        : folder_(folder), dir_(folder.empty() ? nullptr : opendir(folder.c_str())) {}
    ~TeamFolderReader() {
        if (dir_) closedir(dir_);
    }
    TeamFolderReader(const TeamFolderReader&) = delete;
    TeamFolderReader& operator=(const TeamFolderReader&) = delete;

    // Moves to the next entry whose name ends in ".dat" in any letter case.
    bool next() {
        if (!dir_) return false;
        while ((entry_ = readdir(dir_)))
            if (hasTeamFileExtension(entry_->d_name)) return true;
        return false;
    }
    std::string name() const { return entry_->d_name; }
    std::string path() const { return joinPath(folder_, entry_->d_name); }

    // Whether line 0 has 2 or more characters and begins with "*": the first two
    // bytes tell. nullopt when the entry cannot be opened or read.
    std::optional<bool> marksTeamFile() const {
        const int fd = openEntry();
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
        return got == 2 && first[0] == '*' && first[1] != '\r' && first[1] != '\n';
    }

    // The entry's whole text, valid until the next read; nullopt when it cannot be
    // opened or read.
    std::optional<std::string_view> read() {
        const int fd = openEntry();
        if (fd < 0) return std::nullopt;
        size_t filled = 0;
        for (;;) {
            if (filled == capacity_) grow();
            const ssize_t n = ::read(fd, buffer_.get() + filled, capacity_ - filled);
            if (n < 0 && errno == EINTR) continue;
            if (n < 0) {
                ::close(fd);
                return std::nullopt;
            }
            if (n == 0) break;
            filled += static_cast<size_t>(n);
        }
        ::close(fd);
        return std::string_view(buffer_.get(), filled);
    }

private:
    // Only regular files are read, so nothing can block on a pipe or run on
    // without end on a device. A name listed as a regular file is opened without
    // following a link put in its place since; any other is checked once open.
    int openEntry() const {
        const bool listedRegular = entry_->d_type == DT_REG;
        const int fd =
            openat(dirfd(dir_), entry_->d_name,
                   O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY | (listedRegular ? O_NOFOLLOW : 0));
        if (fd < 0 || listedRegular) return fd;
        struct stat st {};
        if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
            ::close(fd);
            return -1;
        }
        return fd;
    }

    void grow() {
        const size_t capacity = capacity_ == 0 ? 64 * 1024 : capacity_ * 2;
        std::unique_ptr<char[]> bigger(new char[capacity]);
        if (capacity_ > 0) std::copy(buffer_.get(), buffer_.get() + capacity_, bigger.get());
        buffer_ = std::move(bigger);
        capacity_ = capacity;
    }

    std::string folder_;
    DIR* dir_;
    const dirent* entry_ = nullptr;
    std::unique_ptr<char[]> buffer_;
    size_t capacity_ = 0;
};

} // namespace

std::vector<std::string> listTeamFileEntries(const std::string& folder) {
    std::vector<std::string> names;
    TeamFolderReader entries(folder);
    while (entries.next())
        names.push_back(entries.name());
    return names;
}

int countTeamDataFiles(const std::string& folder) {
    int count = 0;
    TeamFolderReader entries(folder);
    while (entries.next()) {
        const std::optional<bool> marks = entries.marksTeamFile();
        if (!marks) throw Error("Cannot open file " + entries.path());
        if (*marks) ++count;
    }
    return count;
}

std::string decodingFailureText(const std::string& name, const DecodeFailure& failure,
                                const std::string& id) {
    return "Error decoding team:\nFile name:  " + name + "\nin line " + std::to_string(failure.line) +
           ", error code " + std::to_string(failure.fieldCode) + " --" + id + "--" +
           "\n\nThis error could be caused by an improper title\n line in the .dat file.";
}

TeamRow readTeamRow(const std::string& name, TeamFileLines& lines, const LineProgress& progress,
                    const std::function<void(const std::string&)>& messageShown) {
    TeamSummary summary;
    summary.FileName = name;
    if (const std::optional<DecodeFailure> failure = SumTeamFile(lines, summary, progress)) {
        if (messageShown) messageShown(decodingFailureText(name, *failure, summary.ID));
        return failedTeamRow(summary);
    }
    if (const std::optional<MathError> error = ComputeTeamStatistics(summary))
        if (!error->message.empty() && messageShown) messageShown(error->message);
    return teamSummaryRow(summary);
}

int scanTeamDataFiles(const std::string& folder, const TeamScanEvents& events) {
    int teamCount = 0;
    int processed = 0;
    TeamFolderReader entries(folder);
    while (entries.next()) {
        // Only one file's text is held at a time, and none of its lines.
        const std::optional<std::string_view> text = entries.read();
        if (!text) throw Error("Cannot open file " + entries.path());
        const std::string name = entries.name();
        TeamFileLines lines(*text);
        const std::string_view firstLine = lines[0];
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
    list.clear();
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
    TeamScanEvents events;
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
    };
    events.rowStarted = [&](TeamRow row) { list.addRow(std::move(row)); };
    // A message box lets the window repaint: it shows the rows read so far, the
    // concerned one with its title only.
    events.messageShown = [&](const std::string& text) {
        list.showPendingRows();
        showMessage(text);
    };
    events.rowAdded = [&](TeamRow row) { list.replaceLastRow(std::move(row)); };
    events.teamFileDone = [&](int processed) {
        if (state.ShowLoadingScreen != 1) return;
        const ScanProgress progress = scanProgressAfter(processed, state.TeamFileCount);
        loading.Label5.setCaption("Loading process is " + std::to_string(progress.percent) + "% complete");
        loading.ProgressBar1.setPosition(progress.position);
        loading.Repaint();
    };
    events.entryDone = [&](int teamCount) { controls.teamNumber.setCaption(std::to_string(teamCount)); };

    try {
        state.TeamFileCount = countTeamDataFiles(state.DatDirectory);
        const int teamCount = scanTeamDataFiles(state.DatDirectory, events);
        controls.teamNumber.setCaption(std::to_string(teamCount));
    } catch (...) {
        // An entry that cannot be read ends the scan; its window goes all the same.
        loading.Close();
        throw;
    }
    loading.Close();
}

void chooseTeamFolder(ProgramState& state, Platform& platform, const std::function<void()>& rescan) {
    const std::string stored = state.ReadSettingString(settings::Location, settings::DatDirectory, "");
    const std::optional<std::string> picked =
        platform.browseForFolder("Select Your New ZMP .DAT File Folder:");
    if (picked) {
        state.DatDirectory = *picked;
        state.WriteSettingString(settings::Location, settings::DatDirectory, state.DatDirectory);
        rescan();
    } else {
        state.DatDirectory = stored;
    }
}

} // namespace velmora
