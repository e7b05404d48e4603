#include "launch/terminal.h"

#include <array>

#include "launch/command_words.h"
#include "platform/file_lookup.h"
#include "platform/paths.h"
#include "platform/program_search.h"

namespace velmora {

namespace {

// The terminal emulators known by name: whether one is looked for when the key
// names none (in this order: x-terminal-emulator, the desktop's own choice,
// first), the option after which it takes the command to run as separate words,
// and whether it may hand the command to a server of its own (as gnome-terminal,
// konsole or lxterminal may) rather than run it itself and end with it. An
// emulator not listed takes -e and may hand over. lxterminal (0.4) keeps each
// word after -e whole, blanks, quotes and backslashes included.
struct KnownTerminal {
    std::string_view name;
    bool lookedFor;
    std::string_view commandOption;
    bool handsOver;
};

constexpr std::array<KnownTerminal, 8> KnownTerminals{{
    {"x-terminal-emulator", true, "-e", true},
    {"gnome-terminal", true, "--", true},
    {"konsole", true, "-e", true},
    {"xfce4-terminal", true, "-x", true},
    {"mate-terminal", true, "-x", true},
    {"lxterminal", true, "-e", true},
    {"xterm", true, "-e", false},
    {"uxterm", false, "-e", false},
}};

constexpr KnownTerminal UnknownTerminal{"", false, "-e", true};

const KnownTerminal& knownTerminal(std::string_view path) {
    const std::string_view name = baseName(path);
    for (const KnownTerminal& terminal : KnownTerminals)
        if (terminal.name == name) return terminal;
    return UnknownTerminal;
}

} // namespace

TerminalChoice chooseTerminal(std::string_view terminalKey, std::string_view pathVariable) {
    TerminalChoice choice;
    std::vector<std::string> words = splitCommandWords(terminalKey);
    if (words.size() == 1 && words[0] == "none") return choice;
    if (words.empty()) {
        for (const KnownTerminal& terminal : KnownTerminals) {
            if (!terminal.lookedFor) continue;
            std::string found = findProgram(terminal.name, pathVariable);
            if (found.empty()) continue;
            words = {std::move(found)};
            break;
        }
        if (words.empty()) {
            choice.kind = TerminalChoice::Kind::NoneFound;
            return choice;
        }
    }
    // x-terminal-emulator is a link to the one the system chose.
    const std::string program = resolvedPath(
        words[0].find('/') == std::string::npos ? findProgram(words[0], pathVariable) : words[0]);
    choice.handsOver = knownTerminal(program).handsOver;
    words.emplace_back(commandOptionOf(words[0]));
    choice.kind = TerminalChoice::Kind::Window;
    choice.words = std::move(words);
    return choice;
}

std::string_view commandOptionOf(std::string_view emulator) { return knownTerminal(emulator).commandOption; }

} // namespace velmora
