#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace velmora {

// One thing in a team data file that the scan or the roster reader would
// stumble on, at its line (numbered from 0, as the file's layout numbers them;
// shownLineNumber gives the number a person reads), in the words of decode_failure.h.
struct TeamFileProblem {
    size_t line;
    std::string text;
    bool operator==(const TeamFileProblem&) const = default;
};

// What a .dat file whose line 0 does not mark a team data file is told.
inline constexpr std::string_view NotTeamDataFileText = "not a team data file; the team list leaves it out";

// Reads a team data file as the scan and the roster reader would and lists its
// problems, each once, in line order: the scan's decoding failure, the lines
// the roster reader cannot decode or convert, a title line too short for its
// fields, marker lines the scan passes over, pitcher lines the roster reader
// cannot read, a missing "*Bench" or "###" line, and numbers that do not fit
// their columns (not right-aligned, so that the scan reads their blanks as
// zeros, or running into the column before them). A file whose line 0 marks no
// team data file has only NotTeamDataFileText, at line 0.
std::vector<TeamFileProblem> checkTeamFile(std::string_view text);
// The same, each problem handed over as it is found: the time taken grows with
// the file's lines, and nothing is kept per line, so a file of millions of bad
// lines costs no more memory than its own text.
void checkTeamFile(std::string_view text, const std::function<void(TeamFileProblem&&)>& found);

} // namespace velmora
