#include "settings/settings_file.h"

#include "platform/error.h"
#include "platform/file_lookup.h"
#include "platform/in_place_rewrite.h"
#include "platform/paths.h"
#include "platform/text_file.h"

#include <cerrno>
#include <charconv>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace velmora {

namespace ini {

namespace {

bool isBlank(char c) { return c == ' ' || c == '\t'; }

std::string_view trim(std::string_view s) {
    while (!s.empty() && isBlank(s.front()))
        s.remove_prefix(1);
    while (!s.empty() && isBlank(s.back()))
        s.remove_suffix(1);
    return s;
}

// One line of the file: its text without the break, and where it lies.
struct Line {
    std::string_view text;
    size_t begin; // offset of the first character
    size_t end;   // offset just past the text
    size_t next;  // offset just past the line break
};

std::vector<Line> linesOf(std::string_view content) {
    std::vector<Line> lines;
    size_t start = 0;
    while (start < content.size()) {
        size_t end = content.find_first_of("\r\n", start);
        size_t next = end;
        if (end == std::string_view::npos) {
            end = next = content.size();
        } else {
            next = end + 1;
            if (content[end] == '\r' && next < content.size() && content[next] == '\n') ++next;
        }
        lines.push_back({content.substr(start, end - start), start, end, next});
        start = next;
    }
    return lines;
}

// The section name of a "[name]" line.
std::optional<std::string_view> sectionName(std::string_view line) {
    line = trim(line);
    if (line.empty() || line.front() != '[') return std::nullopt;
    const size_t close = line.find(']');
    if (close == std::string_view::npos) return std::nullopt;
    return trim(line.substr(1, close - 1));
}

struct KeyLine {
    std::string_view key;
    std::string_view value;
};

std::optional<KeyLine> keyLine(std::string_view line) {
    const std::string_view t = trim(line);
    if (t.empty() || t.front() == ';' || t.front() == '[') return std::nullopt;
    const size_t eq = t.find('=');
    if (eq == std::string_view::npos) return std::nullopt;
    std::string_view value = trim(t.substr(eq + 1));
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front())
        value = value.substr(1, value.size() - 2);
    return KeyLine{trim(t.substr(0, eq)), value};
}

// Where a key lives: the first section of that name and the first key in it.
struct Place {
    std::optional<size_t> section; // index of the header line
    std::optional<size_t> key;     // index of the key line
    size_t lastContent = 0;        // last non-blank line of the section
};

Place locate(const std::vector<Line>& lines, std::string_view section, std::string_view key) {
    Place place;
    for (size_t i = 0; i < lines.size(); ++i) {
        const auto name = sectionName(lines[i].text);
        if (name) {
            if (place.section) break;
            if (equalsIgnoringAsciiCase(*name, section)) place.section = place.lastContent = i;
            continue;
        }
        if (!place.section) continue;
        if (!trim(lines[i].text).empty()) place.lastContent = i;
        if (!place.key) {
            const auto kv = keyLine(lines[i].text);
            if (kv && equalsIgnoringAsciiCase(kv->key, key)) place.key = i;
        }
    }
    return place;
}

// The text written for a value so that a read gives it back: a line break
// would start new keys, so it becomes a blank; blanks at either end and a pair
// of enclosing quotes, which a read drops, are kept inside one more pair.
std::string encodeValue(std::string_view value) {
    std::string out(value);
    for (char& c : out)
        if (c == '\r' || c == '\n') c = ' ';
    const bool blankEnds = !out.empty() && (isBlank(out.front()) || isBlank(out.back()));
    const bool quoted =
        out.size() >= 2 && (out.front() == '"' || out.front() == '\'') && out.back() == out.front();
    return blankEnds || quoted ? "\"" + out + "\"" : out;
}

// A UTF-8 byte-order mark some editors put first: not part of the first line.
constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";

std::string_view withoutByteOrderMark(std::string_view content) {
    if (content.substr(0, ByteOrderMark.size()) == ByteOrderMark) content.remove_prefix(ByteOrderMark.size());
    return content;
}

} // namespace

std::optional<std::string> findValue(std::string_view content, std::string_view section,
                                     std::string_view key) {
    content = withoutByteOrderMark(content);
    const std::vector<Line> lines = linesOf(content);
    const Place place = locate(lines, section, key);
    if (!place.key) return std::nullopt;
    std::string_view value = keyLine(lines[*place.key].text)->value;
    if (value.size() > SettingsFile::MaxValueLength) value = value.substr(0, SettingsFile::MaxValueLength);
    return std::string(value);
}

std::string withValue(std::string_view content, std::string_view section, std::string_view key,
                      std::string_view value) {
    const std::string_view body = withoutByteOrderMark(content);
    std::string out(content.substr(0, content.size() - body.size()));
    content = body;
    const std::vector<Line> lines = linesOf(content);
    const Place place = locate(lines, section, key);
    out.reserve(out.size() + content.size() + key.size() + value.size() + section.size() + 8);
    if (place.key) {
        const Line& line = lines[*place.key];
        out.append(content.substr(0, line.begin));
        out.append(keyLine(line.text)->key);
        out += '=';
        out += encodeValue(value);
        out += "\r\n";
        out.append(content.substr(line.next));
        return out;
    }
    const std::string entry = std::string(key) + "=" + encodeValue(value) + "\r\n";
    if (place.section) {
        const Line& after = lines[place.lastContent];
        out.append(content.substr(0, after.next));
        if (after.next == after.end) out += "\r\n"; // the file ended without a break
        out += entry;
        out.append(content.substr(after.next));
        return out;
    }
    out.append(content);
    if (!content.empty() && content.back() != '\n' && content.back() != '\r') out += "\r\n";
    out += '[';
    out.append(section);
    out += "]\r\n";
    out += entry;
    return out;
}

int parseInteger(std::string_view text, int def) {
    if (text.empty()) return def;
    const char* first = text.data();
    const char* last = text.data() + text.size();
    if (text.size() > 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X')) {
        unsigned long long value = 0;
        auto [end, ec] = std::from_chars(first + 2, last, value, 16);
        if (ec != std::errc() || end != last || value > 0xFFFFFFFFull) return def;
        return static_cast<int>(static_cast<unsigned int>(value));
    }
    if (*first == '+') {
        ++first;
        if (first == last || *first == '+' || *first == '-') return def;
    }
    int value = 0;
    auto [end, ec] = std::from_chars(first, last, value, 10);
    if (ec != std::errc() || end != last) return def;
    return value;
}

} // namespace ini

namespace {

// Holds an advisory lock on the file's folder for one read-modify-write, so two
// processes writing keys at once lose none. Where locks are not offered the
// write goes ahead unlocked.
class FolderLock {
public:
    explicit FolderLock(const std::string& path) {
        fd_ = ::open(folderOf(path).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (fd_ >= 0) {
            while (flock(fd_, LOCK_EX) != 0 && errno == EINTR) {
            }
        }
    }
    ~FolderLock() {
        if (fd_ >= 0) ::close(fd_);
    }
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

private:
    int fd_ = -1;
};

} // namespace

std::optional<std::string> SettingsFile::readBytes() const {
    return readFileBytesFinishingRewrite(path_, velmoraStateFolder());
}

std::string SettingsFile::readString(std::string_view section, std::string_view key,
                                     std::string_view def) const {
    const std::optional<std::string> content = readBytes();
    if (!content) return std::string(def);
    std::optional<std::string> value = ini::findValue(*content, section, key);
    return value ? std::move(*value) : std::string(def);
}

int SettingsFile::readInteger(std::string_view section, std::string_view key, int def) const {
    const std::optional<std::string> content = readBytes();
    if (!content) return def;
    const std::optional<std::string> value = ini::findValue(*content, section, key);
    return value ? ini::parseInteger(*value, def) : def;
}

void SettingsFile::writeString(std::string_view section, std::string_view key, std::string_view value) const {
    writeStrings(section, {{key, std::string(value)}});
}

void SettingsFile::writeStrings(std::string_view section,
                                const std::vector<std::pair<std::string_view, std::string>>& values) const {
    FolderLock lock(path_);
    const std::optional<std::string> old = readBytes();
    // A file that is there but cannot be read must not be replaced by one key.
    struct stat st {};
    if (!old && lstat(path_.c_str(), &st) == 0) throw Error("Unable to write to " + path_);
    std::string content = old ? *old : std::string();
    for (const auto& [key, value] : values)
        content = ini::withValue(content, section, key, value);
    if (old && content == *old) return;
    if (!replaceFileAtomically(path_, content, LinkHandling::Follow, velmoraStateFolder()))
        throw Error("Unable to write to " + path_);
}

void SettingsFile::writeInteger(std::string_view section, std::string_view key, int value) const {
    writeString(section, key, std::to_string(value));
}

} // namespace velmora
