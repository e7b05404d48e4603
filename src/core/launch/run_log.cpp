/*
 * Keeps the run log: a text file with a header line and, for each run, a line of five fields
 * parted by tabs. parseRunLogLine reads back what runLogLine writes, with the escaping pair
 * keeping tabs, line breaks and blanks inside values apart from the separators. Adding a run
 * rewrites the file under a lock, while readRunLog takes no lock and relies on the file being
 * replaced whole. RunTimer makes a record from a run's start and its length.
 */
#include "launch/run_log.h"

#include "platform/text_file.h"

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cmath>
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

// The log with the record added: the header, the newest earlier lines that
// leave room for it, and its line. A line cut short by an older writer or a
// full disk becomes a line of its own, read as unreadable.
std::string withRecord(std::string_view text, const RunRecord& record) {
    const std::vector<std::string_view> lines = splitLines(text);
    // In a log without the header the first line counts as a run; the header is then put in front.
    const size_t header = !lines.empty() && lines[0] == RunLogHeader ? 1 : 0;
    // One place is left for the new run: with a limit of 3 and 5 earlier runs, the last 2 are
    // kept.
    const size_t kept = std::min(lines.size() - header, RunLogMaxRuns - 1);
    std::string bytes(RunLogHeader);
    bytes += '\n';
    for (size_t i = lines.size() - kept; i < lines.size(); ++i) {
        bytes += lines[i];
        bytes += '\n';
    }
    bytes += runLogLine(record);
    bytes += '\n';
    return bytes;
}

// Opens the log and locks it against another Velmora adding a run at the same
// moment; a log replaced while this one waited is opened again. -1 on failure.
int lockedLog(const std::string& path) {
    for (int attempt = 0; attempt < 100; ++attempt) {
        // O_CLOEXEC keeps a program started meanwhile from inheriting the descriptor, which would
        // hold the lock for as long as that program ran.
        const int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
        if (fd < 0) return -1;
        struct stat held {
        }, named{};
        // flock waits for its turn, and in that time another process may have put a new file at
        // this path.
        if (flock(fd, LOCK_EX) != 0 || fstat(fd, &held) != 0 || !S_ISREG(held.st_mode)) {
            ::close(fd);
            return -1;
        }
        // A lock on a replaced file guards nothing, as later writers open the new one. Only when
        // the path still leads to the same device and inode is the descriptor returned, and the
        // caller must close it, which also gives up the lock.
        if (::stat(path.c_str(), &named) == 0 && named.st_ino == held.st_ino && named.st_dev == held.st_dev)
            return fd;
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
        // The blank goes before each word, the first included, so that one empty word (a single
        // blank) differs from no words (an empty column).
        line += ' ';
        appendEscaped(line, word, true);
    }
    line += '\t';
    line += runStatusText(record);
    line += '\t';
    line += runSecondsText(record);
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
    if (fields.size() != 5 || !isTime(fields[0])) return std::nullopt;
    RunRecord record;
    record.time = std::string(fields[0]);
    const std::optional<std::string> program = unescaped(fields[1]);
    if (!program) return std::nullopt;
    // Each word after a blank: the column is empty or begins with one.
    std::string_view words = fields[2];
    if (!words.empty() && words[0] != ' ') return std::nullopt;
    // Each pass begins at a blank. From " /a b\sc" the first takes /a and leaves " b\sc", the
    // second takes b\sc, which becomes the one word "b c".
    while (!words.empty()) {
        words.remove_prefix(1);
        // Without a further blank, find gives npos, and min turns that into the rest of the
        // column.
        const size_t blank = std::min(words.find(' '), words.size());
        const std::optional<std::string> word = unescaped(words.substr(0, blank));
        if (!word) return std::nullopt;
        record.switches.push_back(*word);
        words.remove_prefix(blank);
    }
    record.program = *program;
    if (fields[3] == "not started") {
        record.started = false;
    } else if (fields[3] != "?") {
        record.exitStatus = number<int>(fields[3]);
        if (!record.exitStatus) return std::nullopt;
    }
    const std::optional<double> seconds = number<double>(fields[4]);
    // from_chars also accepts inf and nan, so a number that was read can still be no usable length
    // of time.
    if (!seconds || !std::isfinite(*seconds) || *seconds < 0) return std::nullopt;
    record.seconds = *seconds;
    return record;
}

bool appendRunRecord(const std::string& path, const RunRecord& record) {
    const int fd = lockedLog(path);
    if (fd < 0) return false;
    // Written beside the log and renamed over it: a process killed at any moment
    // leaves the old log or the new one, each of whole lines. (An appending write
    // that a kill cuts short can leave half a line.)
    const std::optional<std::string> text = readFileBytes(path);
    // A log that could not be read is left alone, since replacing it would drop its earlier runs.
    // The lock is held from before the reading until after the replacing, so two writers cannot
    // start from the same old text and lose one run.
    const bool written = text && replaceFileAtomically(path, withRecord(*text, record));
    ::close(fd);
    return written;
}

std::vector<RunLogEntry> readRunLog(const std::string& path) {
    std::vector<RunLogEntry> entries;
    const std::optional<std::string> text = readFileBytes(path);
    if (!text) return entries;
    const std::vector<std::string_view> lines = splitLines(*text);
    // A last line without its line break may have been cut short and still look right, as 12.345
    // cut to 12.3 does, so it is kept as text but not parsed.
    const bool whole = !text->empty() && text->back() == '\n';
    for (size_t i = 0; i < lines.size(); ++i) {
        if (i == 0 && lines[0] == RunLogHeader) continue;
        RunLogEntry entry{i + 1, std::nullopt, std::string(lines[i])};
        if (whole || i + 1 < lines.size()) entry.record = parseRunLogLine(lines[i]);
        entries.push_back(std::move(entry));
    }
    return entries;
}

// Two clocks are read: the system clock gives the time of day to log, and the steady clock
// measures the length, which a change of the system time must not disturb.
RunTimer::RunTimer() : wall_(std::chrono::system_clock::now()), start_(std::chrono::steady_clock::now()) {}

RunRecord RunTimer::finish(std::string program, std::vector<std::string> switches, bool started,
                           std::optional<int> exitStatus) const {
    const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start_;
    // The time logged is that of the timer's construction, not of this call, so the timer has to
    // be made just before the run starts.
    return {localTimeText(wall_), std::move(program), std::move(switches), started,
            exitStatus,           elapsed.count()};
}

} // namespace velmora
