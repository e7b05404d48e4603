/*
 * Turns the record's text into a Record one line at a time: the prefix picks the field, and each
 * value goes through unescaped. Lines with other prefixes are skipped. A repeated cwd or file name
 * keeps the last value, while args keep their order.
 */
#include "support/fake_zmp_record.h"

#include "support/files.h"

#include <string_view>

namespace velmora::testing {

namespace {

std::string unescaped(std::string_view text) {
    std::string out;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\\' || i + 1 == text.size()) {
            out += text[i];
            continue;
        }
        const char c = text[++i];
        // Two backslashes and an n give one backslash and an n, not a line feed.
        out += c == 'r' ? '\r' : c == 'n' ? '\n' : c;
    }
    return out;
}

} // namespace

Record readRecord(const std::string& path) {
    Record record;
    const std::string text = readFile(path);
    size_t start = 0;
    while (start < text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        const std::string_view line = std::string_view(text).substr(start, end - start);
        if (line.starts_with("cwd ")) record.cwd = unescaped(line.substr(4));
        if (line.starts_with("arg ")) record.args.push_back(unescaped(line.substr(4)));
        if (line.starts_with("file ")) {
            const std::string_view rest = line.substr(5);
            const size_t blank = rest.find(' ');
            // Split before unescaping: the first blank ends the name, later ones belong to the
            // contents.
            record.files[unescaped(rest.substr(0, blank))] = unescaped(rest.substr(blank + 1));
        }
        start = end + 1;
    }
    return record;
}

} // namespace velmora::testing
