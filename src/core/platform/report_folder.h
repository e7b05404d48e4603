#pragma once

#include <string>
#include <vector>

// The private folder of one run in a terminal window, holding the FIFO on which
// our launcher reports (velmora-run.<pid>.XXXXXX). Its name carries the pid of
// the Velmora that made it, which holds a lock on it while it lives, so that a
// later start can tell and remove the folders of one that was killed.
namespace velmora {

class ReportFolder {
public:
    // Made in the first of places that takes it; see problem() when none did.
    explicit ReportFolder(const std::vector<std::string>& places);
    ~ReportFolder();
    ReportFolder(const ReportFolder&) = delete;
    ReportFolder& operator=(const ReportFolder&) = delete;

    bool ok() const { return fifoFd_ >= 0; }
    const std::string& folder() const { return folder_; }
    const std::string& fifoPath() const { return fifoPath_; }
    // The FIFO's reading end, which never blocks.
    int fifoFd() const { return fifoFd_; }
    // Where it could not be made and why, for every place tried.
    const std::string& problem() const { return problem_; }

private:
    std::string folder_;
    std::string fifoPath_;
    std::string problem_;
    int folderFd_ = -1;
    int fifoFd_ = -1;
};

// Where report folders go: $XDG_RUNTIME_DIR, else or failing that the
// temporary folder ($TMPDIR, /tmp).
std::vector<std::string> reportFolderPlaces();

// Removes from each place the report folders of this user whose Velmora is
// gone: only a real folder (never a link) of ours by name and owner, whose pid
// runs no process and whose lock is free; only its FIFO is removed from it.
void removeAbandonedReportFolders(const std::vector<std::string>& places = reportFolderPlaces());

} // namespace velmora
