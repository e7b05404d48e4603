#pragma once

#include "platform/platform.h"

#include <string>

namespace velmora {

// The system's reports of a folder's changes (inotify), read as they come:
// the view's platform waits on fd() and gathers what readInto adds.
class FolderEvents {
public:
    explicit FolderEvents(const std::string& folder);
    ~FolderEvents();
    FolderEvents(const FolderEvents&) = delete;
    FolderEvents& operator=(const FolderEvents&) = delete;

    // -1 when the folder cannot be watched.
    int fd() const { return fd_; }
    // Adds what the system has reported since, without waiting; false once the
    // folder went, after which nothing more comes.
    bool readInto(FolderChanges& changes);

private:
    int fd_ = -1;
    bool gone_ = false;
};

} // namespace velmora
