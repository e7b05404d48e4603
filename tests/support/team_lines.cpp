/*
 * Writes fields over a line of blanks at fixed columns, then sets the length asked for. The lines
 * can be joined by fileText into a whole file.
 */
#include "support/team_lines.h"

namespace velmora::testing {

std::string titleLine(const std::string& lg, const std::string& div, const std::string& year,
                      const std::string& id, size_t length) {
    // At least 27 long while being filled, so that the fields have room even when a shorter line
    // is wanted; the resize below cuts it.
    std::string line(std::max<size_t>(length, 27), ' ');
    line[0] = '*';
    line.replace(1, lg.size(), lg);
    line.replace(9, div.size(), div);
    line.replace(10, year.size(), year);
    line.replace(14, id.size(), id);
    line.resize(length);
    return line;
}

std::string playerLine(std::initializer_list<std::pair<int, std::string>> fields, size_t length,
                       char position) {
    std::string line(std::max<size_t>(length, 70), ' ');
    line[7] = position;
    for (const auto& [code, value] : fields) {
        // The code's last two digits are the field's last column: with 2830, a value of 400 lands
        // in columns 28 to 30.
        const size_t last = static_cast<size_t>(code % 100);
        line.replace(last - value.size(), value.size(), value);
    }
    line.resize(length);
    return line;
}

std::string markerLine(const std::string& text, size_t length) {
    std::string line = text;
    if (line.size() < length) line.resize(length, ' ');
    return line;
}

std::string fileText(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines)
        text += line + "\r\n";
    return text;
}

} // namespace velmora::testing
