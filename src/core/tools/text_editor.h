#pragma once

#include <string>

namespace velmora {

class THomeForm;

// The desktop text editors looked for, in order, when none is configured.
inline constexpr const char* WellKnownTextEditors[] = {"gnome-text-editor", "gedit", "kate",  "kwrite",
                                                       "mousepad",          "pluma", "xed",   "featherpad"};

// Starts the text editor that stands in for Notepad: the program named by
// "Text Editor" in section "Options" of the settings file when set, else the
// first well-known desktop editor found on PATH. The argument, when not empty,
// is its one argument (blanks and all). False when no editor could be started.
bool StartTextEditor(THomeForm& home, const std::string& argument);

} // namespace velmora
