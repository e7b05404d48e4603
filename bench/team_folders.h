#pragma once

#include "team_maker.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <dirent.h>
#include <fcntl.h>
#include <filesystem>
#include <map>
#include <stdlib.h>
#include <string>
#include <unistd.h>
#include <vector>

namespace velmora::bench {

// Generated team folders, made once per size and removed when the benchmarks end.
class TeamFolders {
public:
    ~TeamFolders() {
        for (const auto& [count, folder] : folders_)
            std::filesystem::remove_all(folder);
    }
    const std::string& of(int count) {
        auto found = folders_.find(count);
        if (found != folders_.end()) return found->second;
        std::string folder = (std::filesystem::temp_directory_path() / "velmora-bench-XXXXXX").string();
        if (!mkdtemp(folder.data())) std::abort();
        std::string error;
        if (!maker::writeTeams(folder, {.count = count}, error)) std::abort();
        // Written out before any timing: write-back of the new files would
        // otherwise run beside whichever benchmark comes first.
        const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (fd < 0 || syncfs(fd) != 0) std::abort();
        ::close(fd);
        return folders_[count] = folder;
    }

private:
    std::map<int, std::string> folders_;
};

// The one set of folders of the benchmark program, shared by its files.
inline TeamFolders folders;

// A floor: list the folder and open every ".dat" entry, reading at most
// readLimit bytes of each (all of it by default), passes times. Returns the bytes read.
inline size_t readEveryEntry(const std::string& folder, int passes, size_t readLimit = SIZE_MAX) {
    std::vector<char> buffer(1 << 16);
    size_t bytes = 0;
    for (int pass = 0; pass < passes; ++pass) {
        DIR* dir = opendir(folder.c_str());
        while (const dirent* entry = readdir(dir)) {
            const std::string_view name = entry->d_name;
            if (name.size() < 4 || name.substr(name.size() - 4) != ".dat") continue;
            const int fd = ::open((folder + "/" + entry->d_name).c_str(), O_RDONLY | O_CLOEXEC);
            const size_t chunk = std::min(buffer.size(), readLimit);
            for (ssize_t n; (n = ::read(fd, buffer.data(), chunk)) > 0;) {
                bytes += static_cast<size_t>(n);
                if (readLimit <= buffer.size()) break;
            }
            ::close(fd);
        }
        closedir(dir);
    }
    return bytes;
}

} // namespace velmora::bench
