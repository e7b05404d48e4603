#pragma once

#include "platform/platform.h"

#include <string>

namespace velmora {

struct ProgramState;

// The desktop text editors looked for, in order, when none is configured.
inline constexpr const char* WellKnownTextEditors[] = {"gnome-text-editor", "gedit", "kate", "kwrite",
                                                       "mousepad",          "pluma", "xed",  "featherpad"};

// The last choice: the desktop's opener, which hands a file to the program the
// desktop associates with it (and so cannot open an editor on no file).
inline constexpr const char* DesktopOpener = "xdg-open";

// The program that stands in for Notepad: "Text Editor" in section "Options" of
// the settings file as it stands (a name on PATH or a path) when set, else the
// path of the first well-known desktop editor on PATH, else the desktop's
// opener on PATH; empty when there is none. Linux has no one editor every
// desktop has, hence the key.
std::string chooseTextEditor(const ProgramState& state, Platform& platform);

// Starts that editor without waiting for it, with the argument, when not empty,
// as its one argument (blanks and all). False when no editor could be started.
bool startTextEditor(const ProgramState& state, Platform& platform, const std::string& argument);

// What is shown when no editor is found: where to name one.
std::string noTextEditorText(const ProgramState& state);

// The file commands' one way to an editor: starts it on the argument; shows
// noTextEditorText when there is none, and failure when it does not start.
void openInTextEditor(const ProgramState& state, Platform& platform, const std::string& argument,
                      const std::string& failure, const MessageSink& showMessage);

} // namespace velmora
