#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace velmora {

// The line Wine's cmd runs to start a batch file with words as its %1, %2, ...:
// the file in double quotes, then each word, in double quotes unless it is made
// only of letters, digits and \ / : . _ - + ~. In quotes cmd reads & | < > ^ ( )
// , ; = ! and blanks as they are (delayed expansion is turned off); backslashes
// before a closing quote are doubled, so that a Windows program the batch file
// hands %* to reads each word exactly. No quoting keeps cmd from reading % (it
// expands variables inside quotes, and again in what they expand to), nor from
// ending quotes at ", nor a line break or NUL as part of a word: a file or word
// holding one is refused, and refusal says which and why.
struct BatchCommand {
    std::string line;
    std::string refusal;
};
BatchCommand batchCommand(const std::string& windowsFile, const std::vector<std::string>& words);

// The environment variable that carries the line to cmd. Wine writes a word it
// is given with a quote in it as \", which cmd reads as a backslash and a
// quote, so the quotes of the line cannot reach cmd's command line; cmd is
// given %VARIABLE% instead, and reads the line it expands to.
inline constexpr std::string_view BatchLineVariable = "VELMORA_BATCH_LINE";

// The words that run line through Wine's cmd: env setting the variable, the
// runner's words (Wine's), then cmd with delayed expansion off.
std::vector<std::string> batchRunWords(const std::vector<std::string>& runner, const std::string& line);

} // namespace velmora
