#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace velmora {

// How ZMP gets a console: a terminal window of its own (the emulator's words
// followed by its option that runs a command), or this process's own streams.
struct TerminalChoice {
    enum class Kind { Window, OwnStreams, NoneFound };
    Kind kind = Kind::OwnStreams;
    std::vector<std::string> words;
    // False for an emulator known to run the command in its own process, so
    // that its end before the command started is a failure at once.
    bool handsOver = true;
};

// The terminal named by the "Terminal" key (its words; "none" for Velmora's own
// streams), else the first of the common emulators found on pathVariable.
TerminalChoice chooseTerminal(std::string_view terminalKey, std::string_view pathVariable);

// The option after which an emulator takes the command to run as separate words.
std::string_view commandOptionOf(std::string_view emulator);

} // namespace velmora
