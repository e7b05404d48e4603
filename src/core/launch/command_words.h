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

// The words of a run: the program text split as above, so a program path may hold
// blanks in quotes, then the switches split at blanks alone. A quote in a switch
// comes from a file name and is passed on as it stands, so it cannot join the
// switches after it into one word.
std::vector<std::string> commandWords(std::string_view program, std::string_view switches);

} // namespace velmora
