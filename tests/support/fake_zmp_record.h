#pragma once

#include <map>
#include <string>
#include <vector>

namespace velmora::testing {

// The file the fake ZMP writes in its working folder.
inline const std::string RecordName = "fake-zmp-record.txt";
// The status it ends with: one of its own, so that a test sees it passed on.
inline constexpr int FakeZmpStatus = 3;

// What the fake ZMP wrote down about its run: its folder, its arguments and
// the command files it found.
struct Record {
    std::string cwd;
    std::vector<std::string> args;
    std::map<std::string, std::string> files;
};

Record readRecord(const std::string& path);

} // namespace velmora::testing
