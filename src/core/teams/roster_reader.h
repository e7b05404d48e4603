#pragma once

#include "platform/text_file.h"
#include "teams/team_file.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace velmora {

// What one team data file gives one side of the Team Options page: its starting
// pitchers (PitcherBoxEntry texts, numbered by their place in the file), its
// lineup (BatterListEntry texts), and the reports of the lines that could not
// be read, in order; the dialog shows the reports only when detailed error
// messages are asked for.
struct RosterReport {
    size_t line;
    // The message the dialog shows, and the same in one line for a listing.
    std::string text;
    std::string summary;
    bool operator==(const std::string& message) const { return text == message; }
};

// A damaged file can fail on every one of millions of lines; the dialog shows
// this many reports and then says the rest are not shown.
inline constexpr size_t RosterReportsShown = 20;

struct Roster {
    std::vector<std::string> pitchers;
    std::vector<std::string> batters;
    // The first RosterReportsShown reports, and how many there were in all: what
    // is kept stays bounded by the file's size, however many of its lines fail.
    std::vector<RosterReport> reports;
    size_t reportCount = 0;
};

// The roster reader's markers, compared exactly: the line that ends its reading
// ("###") and the bench line ("*Bench" or "* Benc" in columns 1 to 6) that ends
// the pitchers.
bool endsRosterReading(std::string_view line);
bool isRosterBenchLine(std::string_view line);

// What the dialog writes over the pitcher boxes and over a side's batters list:
// each figure's head right-aligned over it; and the characters of a whole
// pitcher entry.
std::string pitcherBoxHeads();
std::string battersListHeads(bool home);
size_t pitcherBoxEntryLength();

// Reads a team data file's lines; path is the full path the reports name.
Roster readRoster(std::string_view text, const std::string& path);
Roster readRoster(const TextLines& lines, const std::string& path);

// A report as the reading finds it, its texts made only when asked for: a file
// may fail on millions of lines, of which few are ever shown. Its views are
// valid only while it is being reported.
struct RosterFinding {
    enum class Kind { Decoding, Conversion };
    size_t line;
    Kind kind;
    std::string_view path;
    // The section ("Pitcher", "Batter") of a decoding failure, the field of a conversion.
    std::string_view what;
    // The column last examined, less one.
    long long position;
    // The field being put together, or the text that did not convert.
    std::string_view text;
    // The player of a conversion failure.
    std::string_view name;

    RosterReport report() const;
    std::string summary() const;
};

using RosterReported = std::function<void(const RosterFinding&)>;

// The reading's parts for a caller that walks a file's lines itself and wants
// every report, in line order; their reports name no file. The pitcher part,
// read up to a line at a time:
class RosterPitcherReading {
public:
    explicit RosterPitcherReading(std::string_view text);
    // Reads the pitcher lines up to line last not read yet, handing each
    // failure to reported; the entries are not kept.
    void readThrough(size_t last, const RosterReported& reported);
    // Whether a "###" line ended the reading, so that the lineup is not read.
    bool endedAtEndLine() const { return endLine_; }
    // Whether the pitcher part is read to its end.
    bool over() const { return over_; }

private:
    TeamFileLines lines_;
    size_t next_ = FirstPitcherLine;
    bool over_ = false;
    bool endLine_ = false;
};
// Whether readRoster reads the lineup part of this file (lines 1 to 9), which
// comes after the pitchers.
bool rosterReadsLineup(std::string_view text);
void readRosterLineup(std::string_view text, const RosterReported& reported);

} // namespace velmora
