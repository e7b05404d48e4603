// A random settings file, then random reads and writes of random keys: every
// write reads back, every line it did not touch stays byte for byte, and the
// file never grows a second copy of a key.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fuzzer/FuzzedDataProvider.h>
#include <string>
#include <string_view>
#include <vector>

#include "platform/file_lookup.h"
#include "settings/settings_file.h"

namespace {

using namespace velmora;

// A broken property stops the run, saying which.
#define require(condition)                                                                           \
    do {                                                                                             \
        if (!(condition)) {                                                                          \
            std::fprintf(stderr, "settings property broken at line %d: %s\n", __LINE__, #condition); \
            std::abort();                                                                            \
        }                                                                                            \
    } while (false)

// The file's lines with their breaks, as a hand-edited file may hold them.
std::vector<std::string_view> rawLines(std::string_view text) {
    std::vector<std::string_view> lines;
    size_t start = 0;
    while (start < text.size()) {
        size_t end = text.find_first_of("\r\n", start);
        if (end == std::string_view::npos) end = text.size();
        else if (text[end] == '\r' && end + 1 < text.size() && text[end + 1] == '\n') end += 2;
        else ++end;
        lines.push_back(text.substr(start, end - start));
        start = end;
    }
    return lines;
}

std::string_view trimmed(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r' || s.back() == '\n'))
        s.remove_suffix(1);
    return s;
}

bool isKeyLine(std::string_view line, std::string_view key) {
    const std::string_view t = trimmed(line);
    const size_t eq = t.find('=');
    return !t.empty() && t.front() != ';' && t.front() != '[' && eq != std::string_view::npos &&
           equalsIgnoringAsciiCase(trimmed(t.substr(0, eq)), key);
}

// How many lines of the first section of that name hold the key.
int copiesOfKey(std::string_view text, std::string_view section, std::string_view key) {
    // A UTF-8 byte-order mark at the very start belongs to no line.
    if (text.substr(0, 3) == "\xEF\xBB\xBF") text.remove_prefix(3);
    int copies = 0;
    bool inSection = false;
    bool seenSection = false;
    for (std::string_view line : rawLines(text)) {
        const std::string_view t = trimmed(line);
        if (!t.empty() && t.front() == '[' && t.find(']') != std::string_view::npos) {
            if (seenSection) break;
            inSection = equalsIgnoringAsciiCase(trimmed(t.substr(1, t.find(']') - 1)), section);
            seenSection = inSection;
            continue;
        }
        if (!inSection || t.empty() || t.front() == ';') continue;
        if (isKeyLine(t, key)) ++copies;
    }
    return copies;
}

// A name as the program uses them: letters, digits and inner blanks, in any case.
std::string name(FuzzedDataProvider& data) {
    static const char* const known[] = {"Location", "Options", "Team Options", "ZMPVersions", "Home Directory",
                                        "Sort By", "Slot1File", "Use DH", "Stats File Path"};
    std::string text = data.ConsumeBool() ? known[data.ConsumeIntegralInRange<size_t>(0, 8)]
                                          : data.ConsumeRandomLengthString(12);
    std::string out;
    for (char c : text) {
        const bool letter = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
        if (!letter && !(c >= '0' && c <= '9') && c != ' ') continue;
        // Names match whatever their letter case.
        out += letter && data.ConsumeBool() ? static_cast<char>(c ^ 0x20) : c;
    }
    const std::string_view t = trimmed(out);
    return t.empty() ? std::string("Key") : std::string(t);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, size_t size) {
    FuzzedDataProvider data(bytes, size);
    std::string file = data.ConsumeRandomLengthString(4096);
    const int operations = data.ConsumeIntegralInRange(1, 24);
    for (int i = 0; i < operations && data.remaining_bytes() > 0; ++i) {
        const std::string section = name(data);
        const std::string key = name(data);
        if (data.ConsumeBool()) {
            if (const auto value = ini::findValue(file, section, key)) ini::parseInteger(*value, 0);
            continue;
        }
        std::string value = data.ConsumeRandomLengthString(64);
        const int before = copiesOfKey(file, section, key);
        const std::string after = ini::withValue(file, section, key, value);

        // The write reads back: line breaks become blanks, as they must.
        for (char& c : value)
            if (c == '\r' || c == '\n') c = ' ';
        require(ini::findValue(after, section, key) == value);
        require(copiesOfKey(after, section, key) == (before == 0 ? 1 : before));

        // Every other line stays byte for byte: the files differ in one run of at
        // most one old line (the key's, or a last line that gains its break) and
        // at most three new ones (that line, a section header and the key).
        // A byte-order mark at the start is kept, and belongs to no line.
        const std::string_view bom = "\xEF\xBB\xBF";
        std::string_view oldText = file, newText = after;
        require(oldText.starts_with(bom) == newText.starts_with(bom));
        if (oldText.starts_with(bom)) {
            oldText.remove_prefix(bom.size());
            newText.remove_prefix(bom.size());
        }
        const std::vector<std::string_view> a = rawLines(oldText);
        const std::vector<std::string_view> b = rawLines(newText);
        size_t prefix = 0;
        while (prefix < a.size() && prefix < b.size() && a[prefix] == b[prefix]) ++prefix;
        size_t suffix = 0;
        while (prefix + suffix < a.size() && prefix + suffix < b.size() &&
               a[a.size() - 1 - suffix] == b[b.size() - 1 - suffix])
            ++suffix;
        const size_t oldRun = a.size() - prefix - suffix;
        const size_t newRun = b.size() - prefix - suffix;
        // A write of the value already there changes nothing at all.
        require(oldRun <= 1 && newRun <= 3 && (newRun >= 1 || oldRun == 0));
        if (oldRun == 1 && !isKeyLine(a[prefix], key)) {
            const std::string_view old = a[prefix];
            require(old.find_first_of("\r\n") == std::string_view::npos && prefix + 1 == a.size());
            require(b[prefix] == std::string(old) + "\r\n");
        }
        file = after;
    }
    return 0;
}
