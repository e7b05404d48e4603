#include "launch/terminal.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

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
// konsole or lxterminal may) rather than run it itself and end with it, and how
// its window gets a title and a look. An emulator not listed takes -e and may
// hand over. lxterminal (0.4) keeps each word after -e whole, blanks, quotes
// and backslashes included.
struct KnownTerminal {
    std::string_view name;
    bool lookedFor;
    std::string_view commandOption;
    bool handsOver;
    // The option that titles its window, the title following it as a word of
    // its own or joined to titlePrefix.
    std::string_view titleOption;
    std::string_view titlePrefix;
    // xterm and uxterm are given a readable font and a size that fits the screen.
    bool xterm;
};

constexpr std::array<KnownTerminal, 10> KnownTerminals{{
    {"x-terminal-emulator", true, "-e", true, "-T", "", false},
    {"gnome-terminal", true, "--", true, "--title", "", false},
    {"konsole", true, "-e", true, "-p", "tabtitle=", false},
    {"xfce4-terminal", true, "-x", true, "-T", "", false},
    {"mate-terminal", true, "-x", true, "-t", "", false},
    {"lxterminal", true, "-e", true, "-t", "", false},
    {"xterm", true, "-e", false, "-T", "", true},
    {"uxterm", false, "-e", false, "-T", "", true},
    // Scripts that start xterm with the options they were given; lxterm is what
    // x-terminal-emulator names where xterm is the only emulator installed.
    {"lxterm", false, "-e", false, "-T", "", true},
    {"koi8rxterm", false, "-e", false, "-T", "", true},
}};

// xterm's font: a scalable monospace face at a size one reads without effort.
constexpr std::array<std::string_view, 4> XtermFont{"-fa", "Monospace", "-fs", "11"};
constexpr double XtermPoints = 11;

const KnownTerminal* knownTerminal(std::string_view program) {
    for (const KnownTerminal& known : KnownTerminals)
        if (baseName(program) == known.name) return &known;
    return nullptr;
}

// The words that give a known emulator its look.
std::vector<std::string> lookWords(const KnownTerminal& known, const TerminalLook& look) {
    std::vector<std::string> words;
    if (!look.title.empty()) {
        words.emplace_back(known.titleOption);
        words.push_back(std::string(known.titlePrefix) + look.title);
    }
    if (known.xterm) {
        words.insert(words.end(), XtermFont.begin(), XtermFont.end());
        if (look.screen) words.insert(words.end(), {"-geometry", xtermGeometry(*look.screen)});
    }
    return words;
}

} // namespace

TerminalChoice chooseTerminal(std::string_view terminalKey, std::string_view pathVariable,
                              const TerminalLook& look) {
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
    // x-terminal-emulator is known by what it links to, if Velmora knows that.
    const KnownTerminal* known = knownTerminal(program);
    if (!known) known = knownTerminal(words[0]);
    choice.handsOver = !known || known->handsOver;
    if (known) {
        const std::vector<std::string> extra = lookWords(*known, look);
        words.insert(words.begin() + 1, extra.begin(), extra.end());
    }
    words.emplace_back(commandOptionOf(words[0]));
    choice.kind = TerminalChoice::Kind::Window;
    choice.words = std::move(words);
    return choice;
}

std::string_view commandOptionOf(std::string_view emulator) {
    const KnownTerminal* known = knownTerminal(emulator);
    return known ? known->commandOption : "-e";
}

std::string zmpWindowTitle(std::string_view description) {
    return description.empty() ? "ZMP" : "ZMP - " + std::string(description);
}

std::string xtermGeometry(const ScreenRoom& screen) {
    // A character cell of a monospace face: about 0.6 of the point size wide
    // and, with xterm's spacing, 1.3 of it high, in the screen's pixels.
    const double em = XtermPoints * std::max(screen.dotsPerInch, 1.0) / 72;
    const int cellWidth = static_cast<int>(std::ceil(0.6 * em));
    const int cellHeight = static_cast<int>(std::ceil(1.3 * em));
    // A title bar and borders around the cells.
    constexpr int FrameWidth = 16;
    constexpr int FrameHeight = 48;
    const int columns = std::clamp((screen.width - FrameWidth) / cellWidth, 1, 80);
    const int rows = std::clamp((screen.height - FrameHeight) / cellHeight, 1, 25);
    return std::to_string(columns) + "x" + std::to_string(rows);
}

} // namespace velmora
