/*
 * Lists statistics files with their state, or prints one of them. The files come either from one
 * logged run or from the options saved in the Home Directory, and both ways end in a Listing, so
 * that the rest of the command need not know which was taken. The listed entries then go out as
 * tab-separated rows or serve as the choices for the file to show. Status 2 marks a wrong
 * argument, 1 a failure to read or write.
 */
#include "stats_command.h"

#include "arguments.h"
#include "delimited_fields.h"
#include "team_folder.h"
#include "app/headless_run.h"
#include "launch/run_log.h"
#include "launch/statistic_files.h"
#include "platform/console_platform.h"
#include "platform/file_lookup.h"

#include <CLI/CLI.hpp>
#include <ostream>

namespace velmora::cli {

namespace {

// What the list holds, or the status to end with when it cannot be had.
struct Listing {
    std::vector<NamedStatisticFile> files;
    // What a run recorded about the files it wrote, handed to listStatisticFiles beside the names;
    // empty when no run is known.
    std::vector<WrittenFile> marks;
    // When not 0, the reason has already been written to messages, so the caller just returns it.
    int failure = 0;
};

// Takes names and marks from the same log entry, so the options saved now play no part. An
// unreadable log or entry gives 1, a line number without an entry 2.
Listing runFiles(const std::string& home, size_t line, std::ostream& messages) {
    const std::string path = runLogPath(home);
    const RunLog log = readRunLog(path);
    if (!log.problem.empty()) {
        messages << runLogProblemText(path, log) << '\n';
        return {{}, {}, 1};
    }
    for (const RunLogEntry& entry : log.entries) {
        if (entry.line != line) continue;
        if (!entry.record) {
            messages << "Line " << line << " of " << path << " cannot be read.\n";
            return {{}, {}, 1};
        }
        return {statisticFilesOf(entry.record->statisticFiles), entry.record->statisticFiles, 0};
    }
    // A number that names no run is a usage error, as a mistyped HOME is.
    messages << "velmora-cli: line " << line << " of " << path
             << " holds no run (velmora-cli history shows each run's line)\n";
    return {{}, {}, 2};
}

// Takes the names from the saved options and the marks from the last logged run. A Home Directory
// without such a run still gives a list, with no marks.
Listing namedFiles(const std::string& home, std::ostream& messages) {
    ConsolePlatform platform(messages);
    // Built before failed() is asked, since problems with the set-up are reported through the
    // platform.
    HeadlessRun headless(platform, home);
    // A set-up that could not be read whole names no files for sure.
    if (platform.failed()) return {{}, {}, 1};
    Listing listing{headless.statisticFiles(), {}, 0};
    if (const std::optional<RunRecord> last = lastRunOf(readRunLog(runLogPath(home))))
        listing.marks = last->statisticFiles;
    return listing;
}

// Prints only a file that is in the list, matched by its resolved path or by its name in any ASCII
// case; other files are refused with 2, even if they exist.
int showFile(const std::vector<StatisticFileEntry>& entries, const std::string& wanted, std::ostream& out,
             std::ostream& messages) {
    const std::string asPath = resolvedPath(wanted);
    const StatisticFileEntry* chosen = nullptr;
    // The search goes on after a match, so when several entries fit, the last one listed is shown.
    for (const StatisticFileEntry& entry : entries)
        if (entry.path == asPath || equalsIgnoringAsciiCase(entry.named.name, wanted)) chosen = &entry;
    if (!chosen) {
        std::string names;
        // Stays empty only when there are no entries, which picks the ending of the message below.
        for (const StatisticFileEntry& entry : entries)
            names += (names.empty() ? "" : ", ") + entry.named.name;
        messages << "velmora-cli: " << wanted << " is not one of the statistics files listed"
                 << (names.empty() ? std::string(", which are none") : ": " + names) << '\n';
        return 2;
    }
    const StatisticFileText text = readStatisticFile(chosen->path);
    if (text.kind != StatisticFileText::Kind::Text) {
        messages << statisticFileNotice(chosen->path, text) << '\n';
        return 1;
    }
    // Written before the cut is looked at: a cut file still gives its first part on out, with the
    // notice on messages and status 1.
    out << text.text;
    out.flush();
    if (!out) return 1;
    // Only the first part of a very large file is read: what was printed is not
    // the whole file, which a script taking the output must not take it for.
    if (text.cut) {
        messages << "velmora-cli: " << statisticFileNotice(chosen->path, text) << '\n';
        return 1;
    }
    return 0;
}

} // namespace

CLI::App* addStatsCommand(CLI::App& app, StatsOptions& options) {
    CLI::App* command = app.add_subcommand(
        "stats", "List the statistics files the options name, with their state, or print one of them");
    command->add_option("HOME", options.home, "the Home Directory (default: this folder)")
        ->check(nonEmptyArgument());
    // Zero and negative numbers are refused while parsing, so runFiles never sees them.
    command
        ->add_option(
            "--run", options.run,
            "the files that the run on line N of the run log wrote (the Line of velmora-cli history)")
        ->check(CLI::PositiveNumber);
    command
        ->add_option("--show", options.show,
                     "print this file of the list (a name or a path) in UTF-8, lines ending in LF")
        ->check(nonEmptyArgument());
    return command;
}

int runStatsCommand(const StatsOptions& options, std::ostream& out, std::ostream& messages) {
    if (!isFolderOrSay(options.home, messages)) return 2;
    const std::string home = resolvedPath(options.home);
    const Listing listing = options.run ? runFiles(home, *options.run, messages) : namedFiles(home, messages);
    if (listing.failure != 0) return listing.failure;
    const std::vector<StatisticFileEntry> entries = listStatisticFiles(listing.files, listing.marks);
    if (!options.show.empty()) return showFile(entries, options.show, out, messages);
    std::string text;
    // A tab follows each caption and Path closes the line: captions A and B give "A", tab, "B",
    // tab, "Path". The rows below are built the same way, which keeps the columns aligned.
    for (const StatisticFileColumn& column : StatisticFileColumns)
        text += std::string(column.caption) + '\t';
    text += "Path\n";
    for (const StatisticFileEntry& entry : entries) {
        for (const std::string& cell : statisticFileCells(entry)) {
            appendTsvField(text, cell);
            text += '\t';
        }
        appendTsvField(text, entry.path);
        text += '\n';
    }
    // The table goes out in one piece, and the flush makes a full disk or closed pipe show in the
    // stream's state before the status is chosen.
    out << text;
    out.flush();
    if (!out) {
        messages << "velmora-cli: cannot write the list\n";
        return 1;
    }
    return 0;
}

} // namespace velmora::cli
