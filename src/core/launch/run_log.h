#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace velmora {

// The log of ZMP runs in the Home Directory, one tab-separated line a run.
inline constexpr std::string_view RunLogName = "velmora-runs.tsv";
// The oldest lines go once the log holds more runs than this.
inline constexpr size_t RunLogMaxRuns = 1000;
// The first line of a new log, naming its columns. Logs of earlier versions
// end at "file" or before it, and their lines are read as they always were.
inline constexpr std::string_view RunLogHeader =
    "time\tprogram\tswitches\texit status\tseconds\tfile\tstatistics files";
inline constexpr std::string_view RunLogHeaderWithoutStatisticFiles =
    "time\tprogram\tswitches\texit status\tseconds\tfile";
inline constexpr std::string_view RunLogHeaderWithoutFile = "time\tprogram\tswitches\texit status\tseconds";
// A longer line is unreadable: far more than any run Velmora logs, and what
// bounds the reading of a log that something else wrote.
inline constexpr size_t RunLogMaxLineBytes = 16 * 1024;
// Only this much of a log's end is ever read: its header and its newest
// RunLogMaxRuns lines at their longest, each with a CR LF.
inline constexpr size_t RunLogTailBytes = (RunLogMaxRuns + 1) * (RunLogMaxLineBytes + 2);

// A statistics file a run made or changed: its path in full, its kind (a key
// of the kinds of statistic_files.h) and whether the run made it.
struct WrittenFile {
    std::string path;
    std::string kind;
    bool created = false;
    bool operator==(const WrittenFile&) const = default;
};

// What one run was. Whatever runs ZMP hands this over when ZMP has ended.
struct RunRecord {
    // Local time of the start, "YYYY-MM-DD HH:MM:SS".
    std::string time;
    // The program text, and the switch words ZMP was given, exactly as run.
    std::string program;
    std::vector<std::string> switches;
    // False when the program could not be started at all.
    bool started = true;
    // ZMP's exit status; none when the run could not tell it.
    std::optional<int> exitStatus;
    double seconds = 0;
    // The file the program text's first word named when it ran, in full; empty
    // when none was found, and in the lines of older logs.
    std::string file;
    // The statistics files the options named that the run made or changed, as
    // their stamps before and after it tell; none in the lines of older logs.
    std::vector<WrittenFile> statisticFiles = {};
    bool operator==(const RunRecord&) const = default;
};

// One line of the log as read: its record, or none when the line cannot be read
// (it is then shown, never run).
struct RunLogEntry {
    // The line's number in the file as an editor counts it: the header is line 1.
    // 0 when unknown: the log is longer than the part of it that is read.
    size_t line = 0;
    std::optional<RunRecord> record;
    // The line as it stands, or its first RunLogMaxLineBytes bytes when tooLong.
    std::string text;
    bool tooLong = false;
};

// A log as read: its newest lines, oldest first, or why it could not be read.
struct RunLog {
    std::vector<RunLogEntry> entries;
    // "is a folder", "permission denied", ...; empty when read (a missing log is
    // read, and has no lines).
    std::string problem;
};

std::string runLogPath(std::string_view homeDirectory);
std::string localTimeText(std::chrono::system_clock::time_point when);

// The record as its line, without the line break: tabs, line breaks and
// backslashes in a field are written as \t, \n, \r and \\; each switch word
// follows a blank, a blank inside one written as \s, so the words come back
// as they were. Each statistics file is such a word: "new:" or "changed:",
// its kind, ":" and its path.
std::string runLogLine(const RunRecord& record);
std::optional<RunRecord> parseRunLogLine(std::string_view line);
// The exit status column: the number, "?" when unknown, "not started".
std::string runStatusText(const RunRecord& record);
// The switch words as a command line shows them, each after a blank.
std::string runSwitchText(const RunRecord& record);
// How long the run took, in seconds with three decimals.
std::string runSecondsText(const RunRecord& record);
// The command line of a run as a person would type it: program and switches.
std::string runCommandLine(const RunRecord& record);

// The line number as the Run History shows it: "?" when unknown.
std::string runLineNumberText(const RunLogEntry& entry);

// Adds the record's line to the log, keeping its newest RunLogMaxRuns runs and
// dropping lines too long to read. The log is written whole beside itself and
// renamed over the old one, so that a process killed meanwhile leaves whole
// lines only, and it is locked meanwhile, so that two programs adding runs at
// once both keep theirs. A log that is a link gives way to a file of its own,
// holding the runs the link showed: what the link names is never written. False
// when the log cannot be written.
bool appendRunRecord(const std::string& path, const RunRecord& record);
// The log's newest RunLogMaxRuns lines after the header, oldest first, read from
// its last RunLogTailBytes bytes only; a line begun before those is left out.
// A last line without its line break was cut short and cannot be read.
RunLog readRunLog(const std::string& path);
// How a log that cannot be read is told: "Cannot read the run log <path>: <problem>."
std::string runLogProblemText(const std::string& path, const RunLog& log);

// Times a run from its start and makes its record when it has ended.
class RunTimer {
public:
    RunTimer();
    RunRecord finish(std::string program, std::vector<std::string> switches, bool started,
                     std::optional<int> exitStatus, std::string file) const;

private:
    std::chrono::system_clock::time_point wall_;
    std::chrono::steady_clock::time_point start_;
};

} // namespace velmora
