#include "launch/run_log.h"

#include "platform/readable_file.h"
#include "platform/paths.h"
#include "platform/text_file.h"

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace velmora {

namespace {

// The backslash is escaped as well, so that the text can be turned back without doubt. With word
// set, a blank becomes \s, because plain blanks part the words of the switches column: a b is
// written a\sb.
void appendEscaped(std::string& out, std::string_view field, bool word = false) {
    for (char c : field) {
        if (word && c == ' ') {
            out += "\\s";
            continue;
        }
        switch (c) {
        case '\\':
            out += "\\\\";
            break;
        case '\t':
            out += "\\t";
            break;
        case '\n':
            out += "\\n";
            break;
        case '\r':
            out += "\\r";
            break;
        default:
            out += c;
        }
    }
}

// A backslash at the end or before an unknown letter makes the whole field unreadable. \s is
// accepted in each field, though only switch words are written with it.
std::optional<std::string> unescaped(std::string_view field) {
    std::string out;
    for (size_t i = 0; i < field.size(); ++i) {
        if (field[i] != '\\') {
            out += field[i];
            continue;
        }
        // Steps on to the letter after the backslash; the end has to be tested before that letter
        // is read.
        if (++i == field.size()) return std::nullopt;
        switch (field[i]) {
        case '\\':
            out += '\\';
            break;
        case 't':
            out += '\t';
            break;
        case 'n':
            out += '\n';
            break;
        case 'r':
            out += '\r';
            break;
        case 's':
            out += ' ';
            break;
        default:
            return std::nullopt;
        }
    }
    return out;
}

// Empty fields are kept, so n tabs give n + 1 fields and an empty line gives one empty field. The
// caller's count of five depends on this.
std::vector<std::string_view> splitTabs(std::string_view line) {
    std::vector<std::string_view> fields;
    size_t start = 0;
    while (true) {
        const size_t tab = line.find('\t', start);
        fields.push_back(
            line.substr(start, tab == std::string_view::npos ? std::string_view::npos : tab - start));
        if (tab == std::string_view::npos) return fields;
        start = tab + 1;
    }
}

bool isTime(std::string_view text) {
    // YYYY-MM-DD HH:MM:SS
    if (text.size() != 19) return false;
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        // A '0' here stands for any digit. Only the shape is tested, so a month of 99 passes.
        const char expected = i == 4 || i == 7 ? '-' : i == 10 ? ' ' : i == 13 || i == 16 ? ':' : '0';
        if (expected == '0' ? (c < '0' || c > '9') : c != expected) return false;
    }
    return true;
}

template <class T> std::optional<T> number(std::string_view text) {
    T value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be used up: 12x stops at the x and is refused, not read as 12.
    if (error != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
    return value;
}

bool isBreak(char c) { return c == '\n' || c == '\r'; }

bool isHeader(std::string_view line) {
    return line == RunLogHeader || line == RunLogHeaderWithoutStatisticFiles ||
           line == RunLogHeaderWithoutFile;
}

constexpr std::string_view CreatedMark = "new";
constexpr std::string_view ChangedMark = "changed";

// The words of a column of words, each after a blank; nullopt when the column
// does not begin with one or a word's escapes cannot be read.
std::optional<std::vector<std::string>> columnWords(std::string_view words) {
    std::vector<std::string> out;
    if (!words.empty() && words[0] != ' ') return std::nullopt;
    while (!words.empty()) {
        words.remove_prefix(1);
        const size_t blank = std::min(words.find(' '), words.size());
        std::optional<std::string> word = unescaped(words.substr(0, blank));
        if (!word) return std::nullopt;
        out.push_back(std::move(*word));
        words.remove_prefix(blank);
    }
    return out;
}

std::optional<WrittenFile> writtenFile(std::string_view word) {
    const size_t mark = word.find(':');
    const size_t kind = mark == std::string_view::npos ? mark : word.find(':', mark + 1);
    if (kind == std::string_view::npos || kind + 1 == word.size()) return std::nullopt;
    const std::string_view markText = word.substr(0, mark);
    if (markText != CreatedMark && markText != ChangedMark) return std::nullopt;
    return WrittenFile{std::string(word.substr(kind + 1)),
                       std::string(word.substr(mark + 1, kind - mark - 1)), markText == CreatedMark};
}

// Finds the line breaks of a text from its end back. Each of CR and LF is
// searched once back from where it was last found, so that finding every line
// reads the text once, however the two are mixed.
class BreakFinder {
public:
    explicit BreakFinder(std::string_view text) : text_(text), cr_(text.size() + 1), lf_(text.size() + 1) {}

    // The last CR or LF before end, or npos; end never grows from call to call.
    size_t before(size_t end) {
        const size_t found = std::max(last(cr_, '\r', end), last(lf_, '\n', end));
        return found == 0 ? std::string_view::npos : found - 1;
    }

private:
    // One past the byte's last place before end, 0 for none; still right at a
    // smaller end until that end passes it.
    size_t last(size_t& after, char byte, size_t end) {
        if (after > end) {
            const void* at = memrchr(text_.data(), byte, end);
            after = at ? static_cast<size_t>(static_cast<const char*>(at) - text_.data()) + 1 : 0;
        }
        return after;
    }

    std::string_view text_;
    size_t cr_;
    size_t lf_;
};

// One line of a log's last bytes.
struct TailLine {
    std::string_view text;
    // As an editor numbers it; 0 when unknown.
    size_t number = 0;
    // The last line, without its line break.
    bool cutShort = false;
};

// The lines of a log's last bytes, oldest first; fromStart when they are the
// whole log. Lines end at CR LF, a lone CR or a lone LF, as everywhere; only the
// newest RunLogMaxRuns after the header are taken, and a line whose beginning
// lies before the bytes is left out, unless it is the only one: it is then far
// too long to read.
std::vector<TailLine> tailLines(std::string_view bytes, bool fromStart) {
    std::vector<TailLine> lines; // newest first until the end
    const bool cutShort = !bytes.empty() && !isBreak(bytes.back());
    auto breakStart = [&](size_t at) {
        return bytes[at] == '\n' && at > 0 && bytes[at - 1] == '\r' ? at - 1 : at;
    };
    size_t end = cutShort || bytes.empty() ? bytes.size() : breakStart(bytes.size() - 1);
    BreakFinder breaks(bytes);
    bool whole = bytes.empty();
    // One more than taken, for a header among them.
    while (!whole && lines.size() < RunLogMaxRuns + 1) {
        const size_t at = breaks.before(end);
        const size_t begin = at == std::string_view::npos ? 0 : at + 1;
        whole = at == std::string_view::npos;
        if (!whole || fromStart || lines.empty()) lines.push_back({bytes.substr(begin, end - begin)});
        if (!whole) end = breakStart(at);
    }
    if (!lines.empty()) lines.front().cutShort = cutShort;
    std::reverse(lines.begin(), lines.end());
    // Numbered when the bytes are the whole log: each LF, and each CR not
    // followed by one, ends a line before the first taken.
    if (fromStart && !lines.empty()) {
        const std::string_view before =
            bytes.substr(0, static_cast<size_t>(lines.front().text.data() - bytes.data()));
        size_t number = 1;
        for (const char byte : {'\n', '\r'})
            for (const char* at = before.data();
                 (at = static_cast<const char*>(std::memchr(at, byte, before.data() + before.size() - at)));
                 ++at)
                if (byte == '\n' || at + 1 == before.data() + before.size() || at[1] != '\n') ++number;
        for (TailLine& line : lines)
            line.number = number++;
    }
    if (!lines.empty() && lines.front().number == 1 && isHeader(lines.front().text))
        lines.erase(lines.begin());
    if (lines.size() > RunLogMaxRuns) lines.erase(lines.begin(), lines.end() - RunLogMaxRuns);
    return lines;
}

// The last RunLogTailBytes bytes of an open log, and whether they are all of it.
bool readTail(int fd, off_t size, std::string& bytes, bool& fromStart) {
    const off_t start =
        size > static_cast<off_t>(RunLogTailBytes) ? size - static_cast<off_t>(RunLogTailBytes) : 0;
    fromStart = start == 0;
    return readFileAt(fd, start, static_cast<size_t>(size - start), bytes);
}

// The newest earlier lines that leave room for one more run, each followed by
// its line break. A line cut short by an older writer or a full disk stays a
// line of its own, read as unreadable; one too long to read is left out, as
// only its beginning would be kept.
template <class Lines, class Text> std::string earlierLines(const Lines& lines, const Text& text) {
    std::vector<std::string_view> kept;
    for (const auto& line : lines)
        if (text(line).size() <= RunLogMaxLineBytes) kept.push_back(text(line));
    const size_t first = kept.size() > RunLogMaxRuns - 1 ? kept.size() - (RunLogMaxRuns - 1) : 0;
    std::string bytes;
    for (size_t i = first; i < kept.size(); ++i) {
        bytes += kept[i];
        bytes += '\n';
    }
    return bytes;
}

// The log opened and locked against another Velmora adding a run at the same
// moment, with the lines a run added keeps; a log replaced while this one
// waited is opened again. A link is removed, never followed for writing, and
// the runs it showed go into the log made in its place. -1 on failure.
int lockedLog(const std::string& path, std::string& earlier) {
    std::string fromLink;
    for (int attempt = 0; attempt < 100; ++attempt) {
        struct stat named {};
        int fd = -1;
        bool made = false;
        if (lstat(path.c_str(), &named) != 0) {
            if (errno != ENOENT) return -1;
            fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
            if (fd < 0 && errno == EEXIST) continue;
            made = true;
        } else if (S_ISLNK(named.st_mode)) {
            // Only the runs: nothing else of what the link names is copied.
            std::vector<RunLogEntry> runs = readRunLog(path).entries;
            std::erase_if(runs, [](const RunLogEntry& entry) { return !entry.record; });
            fromLink =
                earlierLines(runs, [](const RunLogEntry& entry) { return std::string_view(entry.text); });
            if (::unlink(path.c_str()) != 0 && errno != ENOENT) return -1;
            continue;
        } else if (S_ISREG(named.st_mode)) {
            fd = ::open(path.c_str(), O_RDWR | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
        }
        if (fd < 0) return -1;
        struct stat held {};
        if (flock(fd, LOCK_EX) != 0 || fstat(fd, &held) != 0 || !S_ISREG(held.st_mode)) {
            ::close(fd);
            return -1;
        }
        if (lstat(path.c_str(), &named) == 0 && named.st_ino == held.st_ino && named.st_dev == held.st_dev) {
            // A log this call made holds nothing yet but what a link it replaced showed.
            if (made) {
                earlier = std::move(fromLink);
                return fd;
            }
            std::string bytes;
            bool fromStart = false;
            if (readTail(fd, held.st_size, bytes, fromStart)) {
                earlier =
                    earlierLines(tailLines(bytes, fromStart), [](const TailLine& line) { return line.text; });
                return fd;
            }
        }
        ::close(fd);
    }
    return -1;
}

} // namespace

std::string runLogPath(std::string_view homeDirectory) { return joinPath(homeDirectory, RunLogName); }

std::string localTimeText(std::chrono::system_clock::time_point when) {
    const std::time_t t = std::chrono::system_clock::to_time_t(when);
    std::tm local{};
    localtime_r(&t, &local);
    char text[32];
    // The format gives the 19 characters that isTime asks for, so the lines written here can be
    // read back.
    const size_t n = std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S", &local);
    return std::string(text, n);
}

std::string runStatusText(const RunRecord& record) {
    if (!record.started) return "not started";
    // A run that started but has no known exit status is written as "?", which parseRunLogLine
    // reads back as an absent status.
    return record.exitStatus ? std::to_string(*record.exitStatus) : "?";
}

std::string runSwitchText(const RunRecord& record) {
    std::string text;
    // The words are joined as they are, without quotes or escapes, so this text is for showing; a
    // word with a blank in it cannot be told from two words.
    for (const std::string& word : record.switches)
        text += " " + word;
    return text;
}

std::string runCommandLine(const RunRecord& record) { return record.program + runSwitchText(record); }

std::string runLogLine(const RunRecord& record) {
    std::string line;
    appendEscaped(line, record.time);
    line += '\t';
    appendEscaped(line, record.program);
    line += '\t';
    for (const std::string& word : record.switches) {
        line += ' ';
        appendEscaped(line, word, true);
    }
    line += '\t';
    line += runStatusText(record);
    line += '\t';
    line += runSecondsText(record);
    line += '\t';
    appendEscaped(line, record.file);
    line += '\t';
    for (const WrittenFile& written : record.statisticFiles) {
        line += ' ';
        line += written.created ? CreatedMark : ChangedMark;
        line += ':';
        appendEscaped(line, written.kind, true);
        line += ':';
        appendEscaped(line, written.path, true);
    }
    return line;
}

std::string runSecondsText(const RunRecord& record) {
    char seconds[32];
    const auto [end, error] =
        std::to_chars(seconds, seconds + sizeof seconds, record.seconds, std::chars_format::fixed, 3);
    // A value too long for the buffer gives an empty text instead of a cut number.
    return std::string(seconds, error == std::errc() ? end : seconds);
}

std::optional<RunRecord> parseRunLogLine(std::string_view line) {
    const std::vector<std::string_view> fields = splitTabs(line);
    // Lines of older logs end at the seconds or at the file.
    if (fields.size() < 5 || fields.size() > 7 || !isTime(fields[0])) return std::nullopt;
    RunRecord record;
    record.time = std::string(fields[0]);
    const std::optional<std::string> program = unescaped(fields[1]);
    if (!program) return std::nullopt;
    // Each word after a blank: the column is empty or begins with one.
    std::optional<std::vector<std::string>> switches = columnWords(fields[2]);
    if (!switches) return std::nullopt;
    record.switches = std::move(*switches);
    record.program = *program;
    if (fields[3] == "not started") {
        record.started = false;
    } else if (fields[3] != "?") {
        record.exitStatus = number<int>(fields[3]);
        if (!record.exitStatus) return std::nullopt;
    }
    const std::optional<double> seconds = number<double>(fields[4]);
    if (!seconds || !std::isfinite(*seconds) || *seconds < 0) return std::nullopt;
    record.seconds = *seconds;
    if (fields.size() >= 6) {
        std::optional<std::string> file = unescaped(fields[5]);
        if (!file) return std::nullopt;
        record.file = std::move(*file);
    }
    if (fields.size() == 7) {
        const std::optional<std::vector<std::string>> words = columnWords(fields[6]);
        if (!words) return std::nullopt;
        for (const std::string& word : *words) {
            std::optional<WrittenFile> written = writtenFile(word);
            if (!written) return std::nullopt;
            record.statisticFiles.push_back(std::move(*written));
        }
    }
    return record;
}

bool appendRunRecord(const std::string& path, const RunRecord& record) {
    std::string bytes(RunLogHeader);
    bytes += '\n';
    std::string earlier;
    const int fd = lockedLog(path, earlier);
    if (fd < 0) return false;
    bytes += earlier;
    bytes += runLogLine(record);
    bytes += '\n';
    // Written beside the log and renamed over it: a process killed at any moment
    // leaves the old log or the new one, each of whole lines. (An appending write
    // that a kill cuts short can leave half a line.)
    const bool written = replaceFileAtomically(path, bytes, LinkHandling::Replace);
    ::close(fd);
    return written;
}

RunLog readRunLog(const std::string& path) {
    RunLog log;
    const ReadableFile file(path);
    if (!file.isOpen()) {
        if (!file.missing()) log.problem = file.problem();
        return log;
    }
    std::string bytes;
    bool fromStart = false;
    if (!readTail(file.fd(), file.size(), bytes, fromStart)) {
        log.problem = std::strerror(errno);
        return log;
    }
    const std::vector<TailLine> lines = tailLines(bytes, fromStart);
    log.entries.reserve(lines.size());
    for (const TailLine& line : lines) {
        RunLogEntry& entry = log.entries.emplace_back();
        entry.line = line.number;
        entry.tooLong = line.text.size() > RunLogMaxLineBytes;
        entry.text = std::string(line.text.substr(0, RunLogMaxLineBytes));
        if (!entry.tooLong && !line.cutShort) entry.record = parseRunLogLine(line.text);
    }
    return log;
}

std::string runLogProblemText(const std::string& path, const RunLog& log) {
    return "Cannot read the run log " + path + ": " + log.problem + ".";
}

std::string runLineNumberText(const RunLogEntry& entry) {
    return entry.line == 0 ? "?" : std::to_string(entry.line);
}

// Two clocks are read: the system clock gives the time of day to log, and the steady clock
// measures the length, which a change of the system time must not disturb.
RunTimer::RunTimer() : wall_(std::chrono::system_clock::now()), start_(std::chrono::steady_clock::now()) {}

RunRecord RunTimer::finish(std::string program, std::vector<std::string> switches, bool started,
                           std::optional<int> exitStatus, std::string file) const {
    const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start_;
    return {localTimeText(wall_), std::move(program), std::move(switches), started,
            exitStatus,           elapsed.count(),    std::move(file)};
}

} // namespace velmora
