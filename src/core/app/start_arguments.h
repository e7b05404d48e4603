#pragma once

#include <string>
#include <vector>

namespace velmora {

// What the words after the program's name ask for: a start (in folder, when one
// is given), the help or version text, or a usage error. Qt's own options, and
// the value after those that take one, are left to Qt.
struct StartArguments {
    enum class Action { Start, Help, Version, UsageError };
    Action action = Action::Start;
    std::string folder;
    std::string error;
};

StartArguments parseStartArguments(const std::vector<std::string>& words);

std::string startHelpText();
std::string startVersionText();

} // namespace velmora
