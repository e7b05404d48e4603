#pragma once

#include <QString>
#include <string>
#include <string_view>

namespace velmora::gui {

// Core texts are bytes. A text that is valid UTF-8 (file names on Linux) is
// shown as such; any other (an 8-bit team file) byte for byte as Latin-1.
QString toQt(std::string_view bytes);
// What a person typed, as UTF-8 bytes.
std::string fromQt(const QString& text);
// A path picked in a dialog, in the file system's own encoding.
std::string fromQtPath(const QString& path);

} // namespace velmora::gui
