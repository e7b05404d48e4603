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
// The first line of a new log, naming its columns.
inline constexpr std::string_view RunLogHeader = "time\tprogram\tswitches\texit status\tseconds";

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
    bool operator==(const RunRecord&) const = default;
};

// One line of the log as read: its record, or none when the line cannot be read
// (it is then shown, never run).
struct RunLogEntry {
    // The line's number in the file as an editor counts it: the header is line 1.
    size_t line = 0;
    std::optional<RunRecord> record;
    std::string text;
};

std::string runLogPath(std::string_view homeDirectory);
std::string localTimeText(std::chrono::system_clock::time_point when);

// The record as its line, without the line break: tabs, line breaks and
// backslashes in a field are written as \t, \n, \r and \\; each switch word
// follows a blank, a blank inside one written as \s, so the words come back
// as they were.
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

// Adds the record's line to the log, keeping its newest RunLogMaxRuns runs. The
// log is written whole beside itself and renamed over the old one, so that a
// process killed meanwhile leaves whole lines only, and it is locked meanwhile,
// so that two programs adding runs at once both keep theirs. False when the log
// cannot be written.
bool appendRunRecord(const std::string& path, const RunRecord& record);
// The log's lines after the header, oldest first; a missing log has none. A
// last line without its line break was cut short and cannot be read.
std::vector<RunLogEntry> readRunLog(const std::string& path);

// Times a run from its start and makes its record when it has ended.
class RunTimer {
public:
    RunTimer();
    RunRecord finish(std::string program, std::vector<std::string> switches, bool started,
                     std::optional<int> exitStatus) const;

private:
    std::chrono::system_clock::time_point wall_;
    std::chrono::steady_clock::time_point start_;
};

} // namespace velmora
