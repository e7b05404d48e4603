#include "launch/terminal.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

#include "launch/command_words.h"
#include "launch/program_lookup.h"
#include "platform/file_lookup.h"

namespace velmora {

namespace {

constexpr std::array<std::string_view, 7> CommonTerminals{
    "x-terminal-emulator", "gnome-terminal", "konsole", "xfce4-terminal",
    "mate-terminal",       "lxterminal",     "xterm"};

// The emulators Velmora knows: the option after which each takes the command's
// words, the option that titles its window (the title following it as a word
// of its own, or joined to titlePrefix), and whether it is xterm, which is
// given a readable font and its size. Any other emulator takes -e; lxterminal
// (0.4) keeps each word whole too, blanks, quotes and backslashes included.
// x-terminal-emulator takes -e and -T as the desktop's alternatives must.
struct KnownTerminal {
    std::string_view name;
    std::string_view commandOption;
    std::string_view titleOption;
    std::string_view titlePrefix;
    bool xterm;
};
constexpr std::array<KnownTerminal, 8> KnownTerminals{{
    {"x-terminal-emulator", "-e", "-T", "", false},
    {"gnome-terminal", "--", "--title", "", false},
    {"konsole", "-e", "-p", "tabtitle=", false},
    {"xfce4-terminal", "-x", "-T", "", false},
    {"mate-terminal", "-x", "-t", "", false},
    {"lxterminal", "-e", "-t", "", false},
    {"xterm", "-e", "-T", "", true},
    {"uxterm", "-e", "-T", "", true},
}};

// xterm's font: a scalable monospace face at a size one reads without effort.
constexpr std::array<std::string_view, 4> XtermFont{"-fa", "Monospace", "-fs", "11"};
constexpr double XtermPoints = 11;

// Emulators that run the command themselves and end with it, never handing it
// to a server of theirs (as gnome-terminal, konsole or lxterminal may).
constexpr std::array<std::string_view, 2> SelfRunningTerminals{"xterm", "uxterm"};

std::string_view baseName(std::string_view path) {
    const size_t slash = path.rfind('/');
    return slash == std::string_view::npos ? path : path.substr(slash + 1);
}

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
        for (const std::string_view name : CommonTerminals) {
            std::string found = findOnPath(name, pathVariable);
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
    const std::string program =
        resolvedPath(words[0].find('/') == std::string::npos ? findOnPath(words[0], pathVariable) : words[0]);
    for (const std::string_view name : SelfRunningTerminals)
        if (baseName(program) == name) choice.handsOver = false;
    // x-terminal-emulator is known by what it links to, if Velmora knows that.
    const KnownTerminal* known = knownTerminal(program);
    if (!known) known = knownTerminal(words[0]);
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
