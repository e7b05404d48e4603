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
};

// The terminal named by the "Terminal" key (its words; "none" for Velmora's own
// streams), else the first of the common emulators found on pathVariable.
TerminalChoice chooseTerminal(std::string_view terminalKey, std::string_view pathVariable);

// The option after which an emulator takes the command to run as separate words.
std::string_view commandOptionOf(std::string_view emulator);

// The words that open the terminal and run our launcher in it: the launcher
// reports "started" and then ZMP's exit status on lines of reportFifo, enters
// folder and runs words there; when ZMP fails or cannot start it waits for
// Enter, so that what ZMP printed can be read. No word is parsed by a shell.
std::vector<std::string> launcherWords(const std::vector<std::string>& terminal,
                                       const std::string& reportFifo, const std::string& folder,
                                       const std::vector<std::string>& words);

} // namespace velmora
