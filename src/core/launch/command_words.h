#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace velmora {

// Splits a command line into the words a program receives, as a command line is
// split for a program it starts, so that it never passes through a shell: words
// end at blanks (spaces and tabs), a run of blanks ends one word only, and double
// quotes group blanks into a word without being passed on ("" is an empty word).
// An unclosed quote runs to the end of the line.
std::vector<std::string> splitCommandWords(std::string_view line);

} // namespace velmora
