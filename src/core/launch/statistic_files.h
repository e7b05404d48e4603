#pragma once

#include "launch/run_log.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace velmora {

class TOptionsForm;
struct ProgramState;

// The kinds of file the Statistic File Options page names: the key the run log
// keeps and the caption the lists show.
struct StatisticFileKind {
    std::string_view key;
    std::string_view caption;
};
inline constexpr std::array<StatisticFileKind, 4> StatisticFileKinds{{
    {"statistics", "Statistics"},
    {"box-score", "Box score"},
    {"score-card", "Score card"},
    {"star-box", "Star box"},
}};
// The caption of a kind's key; an unknown key (a log written by a later
// version) shows as it stands.
std::string_view statisticFileKindCaption(std::string_view key);

// A file that the options name, or that a run wrote: its name as named, its
// kind's key and the folder it is looked for in.
struct NamedStatisticFile {
    std::string name;
    std::string kind;
    std::string folder;
    bool operator==(const NamedStatisticFile&) const = default;
};
// Where the file is: found in its folder in any letter case, as ZMP for
// Windows finds it, else under its name as named.
std::string pathOf(const NamedStatisticFile& file);

// The files the options name now: the seven of the statistics set, then the
// box score, score card and star box files, each whose Use check is checked
// and whose name is a plain name, in the statistics folder (a relative one
// taken from the Home Directory, where ZMP runs).
std::vector<NamedStatisticFile> statisticFilesNamed(const ProgramState& state, const TOptionsForm& options);
// The files a run wrote, in its order.
std::vector<NamedStatisticFile> statisticFilesOf(const std::vector<WrittenFile>& written);

// Stamps the named files before a run (device, inode, size, change times), so
// that after it the files it made or changed are known. Reads no file.
class StatisticFilesWatch {
public:
    explicit StatisticFilesWatch(std::vector<NamedStatisticFile> files);
    // The files made or changed since, as the run log keeps them.
    std::vector<WrittenFile> written() const;

private:
    std::vector<NamedStatisticFile> files_;
    std::vector<std::optional<std::vector<int64_t>>> before_;
};

// The run whose files the lists mark: the log's newest run that started.
std::optional<RunRecord> lastRunOf(const RunLog& log);

// One file of the list as it stands now.
struct StatisticFileEntry {
    enum class Presence { File, Missing, NotAFile };
    NamedStatisticFile named;
    std::string path;
    Presence presence = Presence::Missing;
    uint64_t size = 0;
    // Local time of its last writing, "YYYY-MM-DD HH:MM:SS"; empty when missing.
    std::string written;
    // "new" or "changed" when the run marked it, else empty.
    std::string mark;
};
// The files as they stand, each marked when the run of marks made or changed it.
std::vector<StatisticFileEntry> listStatisticFiles(const std::vector<NamedStatisticFile>& files,
                                                   const std::vector<WrittenFile>& marks);

// The columns of the lists, in the window and the command-line tool alike.
struct StatisticFileColumn {
    std::string_view caption;
    bool numeric;
};
inline constexpr std::array<StatisticFileColumn, 5> StatisticFileColumns{{
    {"Name", false},
    {"Kind", false},
    {"Size", true},
    {"Written", false},
    {"State", false},
}};
// An entry's texts under those columns; its state is "missing", "not a file",
// its mark, or empty.
std::vector<std::string> statisticFileCells(const StatisticFileEntry& entry);

// A file's text as read for showing, never written or locked.
struct StatisticFileText {
    enum class Kind { Text, NotText, Missing, Unreadable };
    Kind kind = Kind::Missing;
    // UTF-8, each line ending in a line feed; empty unless Text.
    std::string text;
    // Decoded from code page 437, not being UTF-8.
    bool codePage437 = false;
    // Longer than the part shown.
    bool cut = false;
    uint64_t size = 0;
    // Why it could not be read: "permission denied", "is a folder", ...
    std::string problem;
};
// At most this much of a file is shown.
inline constexpr size_t StatisticFileShownBytes = 4 * 1024 * 1024;
StatisticFileText readStatisticFile(const std::string& path);
// What is said of a file as read: its kind of text and size, or why no text shows.
std::string statisticFileNotice(const std::string& path, const StatisticFileText& text);

// The first place from `from` on where what occurs in text, ignoring ASCII
// letter case, going round to the start; npos when nowhere or what is empty.
size_t findInText(std::string_view text, std::string_view what, size_t from);

} // namespace velmora
