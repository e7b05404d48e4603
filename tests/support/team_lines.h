#pragma once

#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

// Lines of team data files written column by column, as a test states them.
namespace velmora::testing {

// "*" with Lg at column 2, Div at 10, Year at 11-14 and ID at 15-27, padded with
// blanks to length (cut to it when shorter).
std::string titleLine(const std::string& lg, const std::string& div, const std::string& year,
                      const std::string& id, size_t length = 40);

// A player line of the given length: blanks, the position code at column 8, and
// each (field code, value) right-aligned in the field's columns.
std::string playerLine(std::initializer_list<std::pair<int, std::string>> fields, size_t length = 71,
                       char position = '5');

// A marker line: its text padded with blanks to length.
std::string markerLine(const std::string& text, size_t length = 71);

// The lines joined with CR LF after each.
std::string fileText(const std::vector<std::string>& lines);

} // namespace velmora::testing
