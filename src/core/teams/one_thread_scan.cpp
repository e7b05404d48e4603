/*
 * Scans a folder's entries one after another on the calling thread: each is read, judged by its
 * first line and, if it holds team data, summed into a row, with reports told of every step as it
 * happens. An entry that cannot be read ends the scan with an exception, after the earlier ones
 * have been reported.
 */
#include "teams/scan_engines.h"

#include "platform/error.h"
#include "teams/scan_reports.h"
#include "teams/team_file.h"
#include "teams/team_file_row.h"
#include "teams/team_folder.h"
#include "teams/team_summary.h"

#include <optional>
#include <string>
#include <string_view>
#include <sys/stat.h>

namespace velmora {

void scanOnOneThread(const TeamFolder& entries, ScanReports& reports) {
    std::string buffer;
    for (size_t i = 0; i < entries.size(); ++i) {
        // Only one file's text is held at a time, and none of its lines.
        struct stat file {};
        const std::optional<std::string_view> text =
            entries.read(i, buffer, reports.recordsSeen() ? &file : nullptr);
        if (!text) throw Error("Cannot open file " + entries.path(i));
        const std::string& name = entries.name(i);
        TeamFileLines lines(*text);
        const std::string_view firstLine = lines[0];
        if (reports.recordsSeen()) reports.seen(TeamFolder::seenEntry(name, file, isTeamDataFile(firstLine)));
        if (isTeamDataFile(firstLine)) {
            // Not a whole row, here and at rowEnds: it starts before its lines are read, when
            // messages may still come. The title fields are parsed only if reports calls for them.
            reports.rowStarts(firstLine.size() >= TitleLineMinLength, false, [&] {
                TeamSummary title;
                title.FileName = name;
                readTitleFields(firstLine, title);
                return titledTeamRow(title);
            });
            LineProgress progress;
            if (reports.wantsLines())
                progress = [&reports, i](size_t line, size_t lineCount) {
                    reports.lineTaken(i, line, lineCount);
                    reports.tellLine();
                };
            TeamRow row = readTeamRow(name, lines, progress,
                                      [&reports](const std::string& text) { reports.message(text); });
            reports.rowEnds(std::move(row), false);
        }
        // Reached for entries without team data too.
        reports.entryDone();
    }
}

} // namespace velmora
