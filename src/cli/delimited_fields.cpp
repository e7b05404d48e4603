#include "delimited_fields.h"

namespace velmora::cli {

void appendTsvField(std::string& line, std::string_view field) {
    // Nearly every field holds no byte to escape: one test a byte tells it, and
    // the field goes in whole.
    bool plain = true;
    for (const char c : field)
        plain = plain && c != '\\' && static_cast<unsigned char>(c) > '\r';
    if (plain) {
        line += field;
        return;
    }
    // The runs between the bytes escaped go in whole: nearly every field is one run.
    size_t from = 0;
    for (size_t i = 0; i < field.size(); ++i) {
        const char c = field[i];
        const char* escaped = c == '\\'   ? "\\\\"
                              : c == '\t' ? "\\t"
                              : c == '\n' ? "\\n"
                              : c == '\r' ? "\\r"
                                          : nullptr;
        if (!escaped) continue;
        line += field.substr(from, i - from);
        line += escaped;
        from = i + 1;
    }
    line += field.substr(from);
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
