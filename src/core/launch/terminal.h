#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/platform.h"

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

// How ZMP's window should look: its title (none when empty), and the screen it
// must fit on (none when unknown).
struct TerminalLook {
    std::string title;
    std::optional<ScreenRoom> screen;
};

// The terminal named by the "Terminal" key (its words; "none" for Velmora's own
// streams), else the first of the common emulators found on pathVariable. An
// emulator Velmora knows is given the look's title, and xterm a readable font
// and a size that fits the screen, before the key's own options, so that those
// still have the last word.
TerminalChoice chooseTerminal(std::string_view terminalKey, std::string_view pathVariable,
                              const TerminalLook& look = {});

// The title of ZMP's window: "ZMP - " and the version slot's description, or
// "ZMP" alone without one.
std::string zmpWindowTitle(std::string_view description);

// The columns and rows ("80x25") of an xterm in its readable font that fit on
// the screen, title bar and borders included: ZMP's 80 by 25, fewer where the
// screen is too small.
std::string xtermGeometry(const ScreenRoom& screen);

// The option after which an emulator takes the command to run as separate words.
std::string_view commandOptionOf(std::string_view emulator);

} // namespace velmora
