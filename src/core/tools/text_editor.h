#pragma once

#include <string>

namespace velmora {

class Platform;
struct ProgramState;

// The desktop text editors looked for, in order, when none is configured.
inline constexpr const char* WellKnownTextEditors[] = {"gnome-text-editor", "gedit", "kate", "kwrite",
                                                       "mousepad",          "pluma", "xed",  "featherpad"};

// The program that stands in for Notepad: "Text Editor" in section "Options" of
// the settings file as it stands (a name on PATH or a path) when set, else the
// path of the first well-known desktop editor on PATH; empty when there is none.
// Linux has no one editor every desktop has, hence the key.
std::string chooseTextEditor(const ProgramState& state, Platform& platform);

// Starts that editor without waiting for it, with the argument, when not empty,
// as its one argument (blanks and all). False when no editor could be started.
bool startTextEditor(const ProgramState& state, Platform& platform, const std::string& argument);

} // namespace velmora
