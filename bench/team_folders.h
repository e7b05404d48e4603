#pragma once

#include "team_maker.h"

#include <cstdlib>
#include <filesystem>
#include <map>
#include <stdlib.h>
#include <string>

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
        return folders_[count] = folder;
    }

private:
    std::map<int, std::string> folders_;
};

// The one set of folders of the benchmark program, shared by its files.
inline TeamFolders folders;

} // namespace velmora::bench
