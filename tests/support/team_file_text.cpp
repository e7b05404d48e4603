/*
 * Builds the text of a whole team file from a few values, filling the other columns with fixed
 * numbers. Each line starts as blanks of its full length and fields are written over them in
 * place, so a field never shifts its neighbours. The overload with start counts only makes up
 * names and hands over to the main one.
 */
#include "support/team_file_text.h"

#include <algorithm>

namespace velmora::testing {

namespace {

// Writes text right-aligned into columns first..last (1-based) of line.
void put(std::string& line, size_t first, size_t last, const std::string& text) {
    const size_t width = last - first + 1;
    // A short text gets blanks on its left, a long one loses its right end: in three columns 5
    // becomes two blanks and 5, and 1000 becomes 100.
    const std::string field =
        text.size() >= width ? text.substr(0, width) : std::string(width - text.size(), ' ') + text;
    line.replace(first - 1, width, field);
}

// Cuts or pads on the right to exactly width, so that replacing width characters keeps the line's
// length.
std::string nameField(const std::string& name, size_t width) {
    std::string field = name.substr(0, std::min(name.size(), width));
    return field + std::string(width - field.size(), ' ');
}

std::string batterLine(const BatterFields& b) {
    std::string line(72, ' ');
    // Index 9 is column 10, so the name fills columns 10 to 26.
    line.replace(9, 17, nameField(b.name, 17));
    put(line, 28, 30, std::to_string(b.ab));
    put(line, 32, 34, std::to_string(b.h));
    put(line, 36, 38, "20");
    put(line, 40, 42, "2");
    put(line, 44, 46, "10");
    put(line, 48, 50, "40");
    put(line, 52, 54, "60");
    put(line, 56, 58, "55");
    put(line, 65, 67, "5");
    put(line, 68, 70, "3");
    return line;
}

std::string pitcherLine(const PitcherFields& p) {
    std::string line(80, ' ');
    line.replace(9, 18, nameField(p.name, 18));
    put(line, 28, 30, "150");
    put(line, 32, 34, "140");
    put(line, 48, 50, "50");
    put(line, 52, 54, "120");
    // Fills its four columns right after the field ending at 54, with no blank between: the line
    // reads 1200345 there.
    put(line, 55, 58, "0345");
    put(line, 62, 64, "10");
    put(line, 65, 67, "8");
    put(line, 77, 78, std::to_string(p.gs));
    return line;
}

// The text may have at most 75 characters, as the unsigned subtraction would wrap beyond that.
std::string marker(const std::string& text) { return text + std::string(75 - text.size(), '-'); }

} // namespace

std::string teamFileText(const std::vector<BatterFields>& lineup, const std::vector<PitcherFields>& staff) {
    std::string title(40, ' ');
    title.replace(0, 14, "*A       E1987");
    title.replace(14, 13, "TEST TEAM    ");
    std::string text = title + "\r\n";
    for (const BatterFields& b : lineup)
        text += batterLine(b) + "\r\n";
    text += marker("*Pitchers") + "\r\n";
    for (const PitcherFields& p : staff)
        text += pitcherLine(p) + "\r\n";
    text += marker("*Bench") + "\r\n";
    text += batterLine({"Bench Player", 100, 20}) + "\r\n";
    text += "### end\r\n";
    return text;
}

std::string teamFileText(const std::vector<int>& startsPerPitcher) {
    // Names built by append: GCC 12 warns wrongly of an overlap in "B" + temporary
    // in optimised builds.
    std::vector<BatterFields> lineup;
    // Only the name is given, so ab and h keep their defaults of 400 and 100.
    for (int i = 1; i <= 9; ++i)
        lineup.push_back({std::string("B").append(std::to_string(i))});
    std::vector<PitcherFields> staff;
    for (size_t i = 0; i < startsPerPitcher.size(); ++i)
        staff.push_back({std::string("P").append(std::to_string(i + 1)), startsPerPitcher[i]});
    return teamFileText(lineup, staff);
}

} // namespace velmora::testing
