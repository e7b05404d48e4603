#pragma once

#include <string>
#include <string_view>

namespace velmora::cli {

// A tab or a line break in a field would split its row, so those and the
// backslash that escapes them are written as C writes them.
void appendTsvField(std::string& line, std::string_view field);
// A field as RFC 4180 writes it: quoted, with its quotes doubled, when it holds
// a comma, a quote or a line break.
void appendCsvField(std::string& line, std::string_view field);

} // namespace velmora::cli
