#include "options/statistics_files.h"

#include "options/options_form.h"
#include "platform/file_lookup.h"
#include "platform/platform.h"
#include "platform/paths.h"
#include "settings/companion_program.h"
#include "settings/program_state.h"

#include <fcntl.h>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace velmora {

namespace {

// A link is followed as any program would follow it, but only to a regular file:
// a pipe, a device or a folder is never opened for writing, and a dangling link
// never creates its target. Nothing here blocks on a pipe.
void truncateRegular(const std::string& path, int openFlags) {
    struct stat entry {};
    if (lstat(path.c_str(), &entry) != 0) {
        if ((openFlags & O_CREAT) == 0) return;
        openFlags |= O_NOFOLLOW; // made anew under this very name
    } else {
        if (S_ISLNK(entry.st_mode) && stat(path.c_str(), &entry) != 0) return;
        if (!S_ISREG(entry.st_mode)) return;
        openFlags &= ~O_CREAT;
    }
    const int fd = ::open(path.c_str(), openFlags | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, 0666);
    if (fd < 0) return;
    struct stat opened {};
    if (fstat(fd, &opened) == 0 && S_ISREG(opened.st_mode)) {
        const int truncated = ftruncate(fd, 0);
        (void)truncated;
    }
    ::close(fd);
}

// A name box names a file in the statistics folder, never one elsewhere.
bool isPlainName(const std::string& name) { return name.find('/') == std::string::npos; }

// ZMP's statistics files are found as Windows finds them, in any letter case;
// one that is not there yet is made under the name as given.
std::string statisticsFile(const std::string& folder, const std::string& name) {
    return name.empty() ? joinPath(folder, name) : findEntryIgnoringCase(folder, name);
}

} // namespace

// Emptying an existing file needs it readable as well, as reading it back does.
void EmptyExistingFile(const std::string& path) { truncateRegular(path, O_RDWR); }

void WriteEmptyFile(const std::string& path) { truncateRegular(path, O_WRONLY | O_CREAT); }

// The Stat File Viewer, started as its Launch item starts it.
void TOptionsForm::ViewStatisticFilesButtonClick() { app().startCompanionProgram(StatFileViewer); }

void TOptionsForm::GetStatFilePathButtonClick() {
    const std::optional<std::string> folder =
        app().platform().browseForFolder("Select Your ZMP Stat File Backup Folder:");
    if (folder) StatFilePathBox.setText(*folder);
}

void TOptionsForm::CreateNewStatFileDirectoryButtonClick() {
    std::string path = StatFilePathBox.text();
    if (path.empty() || path.back() != '/') path += '/';
    const bool created = !StatFilePathBox.text().empty() && ::mkdir(path.c_str(), 0777) == 0;
    app().showMessage(created ? "Created Directory:  " + path : "Error!  Directory NOT Created");
}

void TOptionsForm::ClearStatisticFiles() {
    const auto folder = [this] {
        return UseStatFilePathCheck.checked() ? StatFilePathBox.text() : app().state().HomeDirectory;
    };
    if (ClearStatFileCheck.checked() && isPlainName(StatFileBox.text()))
        for (std::string_view extension : StatisticsFileExtensions)
            EmptyExistingFile(statisticsFile(folder(), StatFileBox.text() + std::string(extension)));
    const std::pair<CheckBox*, EditBox*> singleFiles[] = {{&ClearBoxScoreCheck, &BoxScoreBox},
                                                          {&ClearScoreCardCheck, &ScoreCardBox},
                                                          {&ClearStarBoxCheck, &StarBoxBox}};
    for (const auto& [check, box] : singleFiles)
        if (check->checked() && isPlainName(box->text()))
            WriteEmptyFile(statisticsFile(folder(), box->text()));
}

} // namespace velmora
