#pragma once

#include <string>
#include <vector>

namespace velmora::testing {

struct ProgramOutput {
    int status = -1;
    std::string out;
    std::string err;
};

// Runs a program with the arguments in the given folder and gathers its
// standard output and error; with an output path (such as /dev/full) standard
// output goes there instead.
ProgramOutput runProgram(const std::vector<std::string>& words, const std::string& folder = {},
                         const std::string& outputPath = {});

} // namespace velmora::testing
