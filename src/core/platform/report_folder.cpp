#include "platform/report_folder.h"

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <optional>
#include <string_view>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace velmora {

namespace {

constexpr std::string_view Prefix = "velmora-run.";
constexpr std::string_view FifoName = "report";

// The pid in a report folder's name, velmora-run.<pid>.XXXXXX; nullopt for any other name.
std::optional<long> ownerPid(std::string_view name) {
    if (!name.starts_with(Prefix)) return std::nullopt;
    name.remove_prefix(Prefix.size());
    const size_t dot = name.find('.');
    if (dot == 0 || dot == std::string_view::npos || name.size() - dot - 1 != 6) return std::nullopt;
    long pid = 0;
    const auto [end, ec] = std::from_chars(name.data(), name.data() + dot, pid);
    if (ec != std::errc() || end != name.data() + dot || pid <= 0) return std::nullopt;
    return pid;
}

bool processGone(long pid) { return ::kill(static_cast<pid_t>(pid), 0) != 0 && errno == ESRCH; }

void removeIfAbandoned(int placeFd, const char* name) {
    const std::optional<long> pid = ownerPid(name);
    if (!pid || *pid == static_cast<long>(::getpid()) || !processGone(*pid)) return;
    struct stat st {};
    if (fstatat(placeFd, name, &st, AT_SYMLINK_NOFOLLOW) != 0 || !S_ISDIR(st.st_mode) ||
        st.st_uid != geteuid())
        return;
    const int fd = ::openat(placeFd, name, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) return;
    // The folder opened is the one looked at, and nobody holds it: not a
    // Velmora whose pid this system does not show (another pid namespace).
    struct stat opened {};
    if (fstat(fd, &opened) == 0 && opened.st_dev == st.st_dev && opened.st_ino == st.st_ino &&
        flock(fd, LOCK_EX | LOCK_NB) == 0) {
        struct stat fifo {};
        if (fstatat(fd, FifoName.data(), &fifo, AT_SYMLINK_NOFOLLOW) == 0 && S_ISFIFO(fifo.st_mode))
            ::unlinkat(fd, FifoName.data(), 0);
        // Fails, leaving it, when it holds anything else.
        ::unlinkat(placeFd, name, AT_REMOVEDIR);
    }
    ::close(fd);
}

} // namespace

ReportFolder::ReportFolder(const std::vector<std::string>& places) {
    for (const std::string& place : places) {
        std::string pattern = place + "/" + std::string(Prefix) + std::to_string(::getpid()) + ".XXXXXX";
        const char* step = "make a folder";
        if (mkdtemp(pattern.data())) {
            folder_ = pattern;
            fifoPath_ = folder_ + "/" + std::string(FifoName);
            step = "make its FIFO";
            // The lock only keeps a later start's hands off; a folder that takes none still serves.
            folderFd_ = ::open(folder_.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
            if (folderFd_ >= 0) {
                const int locked = flock(folderFd_, LOCK_EX | LOCK_NB);
                (void)locked;
            }
            if (mkfifo(fifoPath_.c_str(), 0600) == 0) {
                // Non-blocking, so that opening waits for no writer; a read of 0
                // bytes then means no writer yet, or the writer gone.
                fifoFd_ = ::open(fifoPath_.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
                if (fifoFd_ >= 0) return;
            }
        }
        const int error = errno;
        problem_ += std::string(problem_.empty() ? "" : "; ") + "could not " + step + " in " + place + ": " +
                    std::strerror(error);
        if (!fifoPath_.empty()) ::unlink(fifoPath_.c_str());
        if (!folder_.empty()) ::rmdir(folder_.c_str());
        if (folderFd_ >= 0) ::close(folderFd_);
        folderFd_ = -1;
        folder_.clear();
        fifoPath_.clear();
    }
}

ReportFolder::~ReportFolder() {
    if (fifoFd_ >= 0) ::close(fifoFd_);
    if (!fifoPath_.empty()) ::unlink(fifoPath_.c_str());
    if (!folder_.empty()) ::rmdir(folder_.c_str());
    if (folderFd_ >= 0) ::close(folderFd_);
}

std::vector<std::string> reportFolderPlaces() {
    std::vector<std::string> places;
    for (const char* variable : {"XDG_RUNTIME_DIR", "TMPDIR"})
        if (const char* value = std::getenv(variable); value && value[0] == '/') places.emplace_back(value);
    if (std::find(places.begin(), places.end(), "/tmp") == places.end()) places.emplace_back("/tmp");
    return places;
}

void removeAbandonedReportFolders(const std::vector<std::string>& places) {
    for (const std::string& place : places) {
        DIR* dir = ::opendir(place.c_str());
        if (!dir) continue;
        while (const dirent* entry = ::readdir(dir))
            removeIfAbandoned(::dirfd(dir), entry->d_name);
        ::closedir(dir);
    }
}

} // namespace velmora
