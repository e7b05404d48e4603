/*
 * Appends one field to a line under construction, escaped for tab-separated or quoted for
 * comma-separated output; separators and line ends are left to the caller.
 */
#include "delimited_fields.h"

namespace velmora::cli {

void appendTsvField(std::string& line, std::string_view field) {
    for (char c : field) {
        switch (c) {
        // Doubled so that a backslash followed by a "t" in the text cannot be read back as a tab.
        case '\\':
            line += "\\\\";
            break;
        case '\t':
            line += "\\t";
            break;
        case '\n':
            line += "\\n";
            break;
        case '\r':
            line += "\\r";
            break;
        default:
            line += c;
        }
    }
}

void appendCsvField(std::string& line, std::string_view field) {
    if (field.find_first_of(",\"\r\n") == std::string_view::npos) {
        line += field;
        return;
    }
    line += '"';
    for (char c : field) {
        // The field a"b comes out as "a""b".
        if (c == '"') line += '"';
        line += c;
    }
    line += '"';
}

} // namespace velmora::cli
