#include "launch/terminal.h"

#include <array>
#include <utility>

#include "launch/command_words.h"
#include "platform/file_lookup.h"
#include "platform/paths.h"
#include "platform/program_search.h"

namespace velmora {

namespace {

constexpr std::array<std::string_view, 7> CommonTerminals{
    "x-terminal-emulator", "gnome-terminal", "konsole", "xfce4-terminal",
    "mate-terminal",       "lxterminal",     "xterm"};

// Every other one takes -e and the command's words after it; lxterminal (0.4)
// keeps each of them whole too, blanks, quotes and backslashes included.
constexpr std::array<std::pair<std::string_view, std::string_view>, 3> CommandOptions{{
    {"gnome-terminal", "--"},
    {"xfce4-terminal", "-x"},
    {"mate-terminal", "-x"},
}};

// Emulators that run the command themselves and end with it, never handing it
// to a server of theirs (as gnome-terminal, konsole or lxterminal may).
constexpr std::array<std::string_view, 2> SelfRunningTerminals{"xterm", "uxterm"};

} // namespace

TerminalChoice chooseTerminal(std::string_view terminalKey, std::string_view pathVariable) {
    TerminalChoice choice;
    std::vector<std::string> words = splitCommandWords(terminalKey);
    if (words.size() == 1 && words[0] == "none") return choice;
    if (words.empty()) {
        for (const std::string_view name : CommonTerminals) {
            std::string found = findProgram(name, pathVariable);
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
    for (const std::string_view name : SelfRunningTerminals)
        if (baseName(program) == name) choice.handsOver = false;
    words.emplace_back(commandOptionOf(words[0]));
    choice.kind = TerminalChoice::Kind::Window;
    choice.words = std::move(words);
    return choice;
}

std::string_view commandOptionOf(std::string_view emulator) {
    const std::string_view name = baseName(emulator);
    for (const auto& [terminal, option] : CommandOptions)
        if (name == terminal) return option;
    return "-e";
}

} // namespace velmora
