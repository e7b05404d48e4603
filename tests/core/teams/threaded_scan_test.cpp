// The scan on a pool of threads against the scan on one: the same reports in the
// same order, over folders of damaged team files.
#include "teams/team_data_files.h"
#include "teams/team_data_scan.h"
#include "teams/team_folder.h"

#include "platform/error.h"
#include "platform/file_batch.h"
#include "support/files.h"
#include "support/temp_folder.h"
#include "team_maker.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <gtest/gtest.h>

namespace velmora {
namespace {

using testing::TempFolder;

// Every report of a scan, in order, as one text each (the line progress aside,
// which several threads give once per file); the end is the count or the error.
// The team files are listed first, the unreadable entry told and the scan run
// all the same; or counted, by a listing of their own or by the scan's, where
// an unreadable entry ends it all.
// Rows::Whole takes rows whole where the scan may give them so ("read ...").
// Listing::MadeFirst hands the scan a listing already made, whose entries the
// pool reads in their order, where the scan of a folder reads them as it lists.
enum class Count { Listed, Apart, ByScan };
enum class Rows { StartedAndAdded, Whole };
enum class Listing { ByTheScan, MadeFirst };
std::vector<std::string> scanLog(const std::string& folder, unsigned threads, Count count = Count::Listed,
                                 Rows rows = Rows::StartedAndAdded, Listing listing = Listing::ByTheScan) {
    std::vector<std::string> log;
    TeamScanEvents events;
    const auto rowText = [](const char* kind, const TeamRow& row) {
        std::string text = std::string(kind) + row.caption;
        for (std::string_view sub : row.subItems)
            (text += "|") += sub;
        return text;
    };
    events.rowStarted = [&](TeamRow row) { log.push_back(rowText("started ", row)); };
    events.messageShown = [&](const std::string& text) { log.push_back("message " + text); };
    events.rowAdded = [&](TeamRow row) { log.push_back(rowText("added ", row)); };
    if (rows == Rows::Whole) events.rowRead = [&](TeamRow row) { log.push_back(rowText("read ", row)); };
    events.teamFileDone = [&](int processed) { log.push_back("done " + std::to_string(processed)); };
    events.entryDone = [&](int teamCount) { log.push_back("entry " + std::to_string(teamCount)); };
    const auto counted = [&](int n) { log.push_back("counted " + std::to_string(n)); };
    if (count == Count::ByScan) events.counted = counted;
    try {
        if (count == Count::Listed) {
            const TeamDataFiles files = listTeamDataFiles(folder, threads);
            log.push_back("listed " + std::to_string(files.names.size()) + " " +
                          files.unreadable.value_or(""));
        }
        if (count == Count::Apart) counted(countTeamDataFiles(folder, threads));
        const int teams = listing == Listing::MadeFirst
                              ? scanTeamDataFiles(TeamFolder(folder), events, threads, nullptr)
                              : scanTeamDataFiles(folder, events, threads);
        log.push_back("teams " + std::to_string(teams));
    } catch (const Error& error) {
        log.push_back(std::string("error ") + error.what());
    }
    return log;
}

bool isCountOrProgress(const std::string& report) {
    return report.starts_with("counted ") || report.starts_with("done ");
}

// A row started and at once added, as one whole row.
std::vector<std::string> withWholeRows(const std::vector<std::string>& log) {
    std::vector<std::string> whole;
    for (size_t i = 0; i < log.size(); ++i)
        if (log[i].starts_with("started ") && i + 1 < log.size() && log[i + 1].starts_with("added "))
            whole.push_back("read " + log[++i].substr(6));
        else
            whole.push_back(log[i]);
    return whole;
}

// A count taken from the scan's own reading, against a count apart: the same
// rows, messages and end; the count before the first message and the first
// progress report, and every progress report in turn after it. Where the count
// apart met an unreadable entry, rows may come before its error (the caller
// takes them back), but no count, progress or message.
void expectCountedByTheReading(const std::vector<std::string>& log, const std::vector<std::string>& apart) {
    if (apart.front().starts_with("error ")) {
        EXPECT_EQ(log.back(), apart.front());
        for (const std::string& report : log)
            EXPECT_FALSE(isCountOrProgress(report) || report.starts_with("message ")) << report;
        return;
    }
    const auto without = [](std::vector<std::string> reports) {
        std::erase_if(reports, isCountOrProgress);
        return reports;
    };
    EXPECT_EQ(without(log), without(apart));
    const auto counted = std::find(log.begin(), log.end(), apart.front());
    ASSERT_NE(counted, log.end()) << apart.front();
    EXPECT_EQ(
        std::count_if(log.begin(), log.end(), [](const std::string& r) { return r.starts_with("counted "); }),
        1);
    for (auto before = log.begin(); before != counted; ++before)
        EXPECT_FALSE(before->starts_with("message ") || before->starts_with("done ")) << *before;
    std::vector<std::string> done, doneApart;
    std::copy_if(log.begin(), log.end(), std::back_inserter(done),
                 [](const std::string& r) { return r.starts_with("done "); });
    std::copy_if(apart.begin(), apart.end(), std::back_inserter(doneApart),
                 [](const std::string& r) { return r.starts_with("done "); });
    EXPECT_EQ(done, doneApart);
}

// The pool's reading: through io_uring where this machine allows it, or the
// plain opens that stand in where it does not, forced.
constexpr bool ReadingWays[] = {false, true};
class ReadingWay {
public:
    explicit ReadingWay(bool plain) : plain_(plain) {
        if (plain) setenv(PlainFileReadsVariable, "1", 1);
    }
    ~ReadingWay() { unsetenv(PlainFileReadsVariable); }
    std::string label() const { return plain_ ? " (plain reads)" : " (ring where allowed)"; }

private:
    bool plain_;
};

// Generated teams with the damaged files among them, far more entries than one
// thread's share, so that the pool's workers meet them out of order.
void writeMixedFolder(const std::string& folder, int copies) {
    int n = 0;
    maker::makeTeams({.count = 300, .seed = 11}, [&](maker::MadeTeam team) {
        testing::writeFile(folder + "/" + team.fileName, team.text);
        if (n++ % 40 != 0) return;
        for (const auto& entry :
             std::filesystem::directory_iterator(VELMORA_SOURCE_DIR "/tests/data/broken-teams"))
            for (int c = 0; c < copies; ++c)
                std::filesystem::copy_file(entry.path(), folder + "/" + std::to_string(n) + "-" +
                                                             std::to_string(c) +
                                                             entry.path().filename().string());
    });
    testing::writeFile(folder + "/zz-empty.dat", "");
    testing::writeFile(folder + "/zz-notes.dat", "notes\r\n");
}

TEST(ThreadedScan, GivesTheOneThreadScansReportsInItsOrder) {
    TempFolder mixed;
    writeMixedFolder(mixed.path(), 2);
    // An entry that cannot be read ends the scan at its place, with nothing after it.
    TempFolder ending;
    writeMixedFolder(ending.path(), 1);
    std::filesystem::create_directory(ending / "85m-unreadable.dat");
    TempFolder endingFirst;
    writeMixedFolder(endingFirst.path(), 1);
    std::filesystem::create_directory(endingFirst / "0-unreadable.dat");

    for (const std::string& folder : {std::string(VELMORA_SOURCE_DIR "/tests/data/broken-teams"),
                                      mixed.path(), ending.path(), endingFirst.path()}) {
        const std::vector<std::string> one = scanLog(folder, 1);
        ASSERT_GE(one.size(), 2u) << folder;
        for (bool plain : ReadingWays) {
            const ReadingWay way(plain);
            for (unsigned threads : {2u, 3u, 8u})
                for (Listing listing : {Listing::ByTheScan, Listing::MadeFirst}) {
                    const std::vector<std::string> many =
                        scanLog(folder, threads, Count::Listed, Rows::StartedAndAdded, listing);
                    const std::string label = folder + " on " + std::to_string(threads) + way.label() +
                                              (listing == Listing::MadeFirst ? ", listed first" : "");
                    ASSERT_EQ(many.size(), one.size()) << label;
                    for (size_t i = 0; i < one.size(); ++i)
                        ASSERT_EQ(many[i], one[i]) << label << " at " << i;
                }
        }
        // A row with a message between its start and its end is still given in two.
        EXPECT_EQ(scanLog(folder, 3, Count::Listed, Rows::Whole), withWholeRows(one)) << folder;
        const std::vector<std::string> countedApart = scanLog(folder, 1, Count::Apart);
        EXPECT_EQ(scanLog(folder, 1, Count::ByScan), countedApart) << folder;
        for (unsigned threads : {3u, 8u})
            for (Listing listing : {Listing::ByTheScan, Listing::MadeFirst})
                expectCountedByTheReading(
                    scanLog(folder, threads, Count::ByScan, Rows::StartedAndAdded, listing), countedApart);
        if (HasFailure()) FAIL() << folder;
    }
    const std::vector<std::string> ended = scanLog(ending.path(), 4);
    EXPECT_EQ(ended.back(), "error Cannot open file " + (ending / "85m-unreadable.dat"));
    EXPECT_EQ(scanLog(ending.path(), 4, Count::ByScan).back(), ended.back());
}

// The pool hands out entries 32 at a time: folders around that size, with an
// entry that cannot be read and a file whose decoding fails at the edges of
// those runs, give the one-thread scan's reports and end.
TEST(ThreadedScan, EndsAndCountsAsOneThreadAtTheEdgesOfEachThreadsShare) {
    struct Case {
        size_t entries;
        std::optional<size_t> unreadable;
        std::optional<size_t> failing;
    };
    std::vector<Case> cases;
    for (size_t entries : {0u, 1u, 31u, 32u, 33u, 65u}) {
        cases.push_back({entries, {}, {}});
        if (entries == 0) continue;
        cases.push_back({entries, {}, 0});
        cases.push_back({entries, {}, entries - 1});
        for (size_t unreadable : {size_t(0), size_t(31), size_t(32), entries - 1}) {
            if (unreadable >= entries) continue;
            cases.push_back({entries, unreadable, {}});
            if (unreadable > 0) cases.push_back({entries, unreadable, unreadable - 1});
            if (unreadable > 0) cases.push_back({entries, unreadable, 0});
            if (unreadable + 1 < entries) cases.push_back({entries, unreadable, unreadable + 1});
        }
    }
    const std::string data = VELMORA_SOURCE_DIR "/tests/data/broken-teams/";
    const auto entryName = [](size_t k) {
        char name[16];
        std::snprintf(name, sizeof name, "e%03zu.dat", k);
        return std::string(name);
    };
    for (const Case& c : cases) {
        TempFolder folder;
        for (size_t k = 0; k < c.entries; ++k)
            if (k == c.unreadable)
                std::filesystem::create_directory(folder / entryName(k));
            else
                std::filesystem::copy_file(data + (k == c.failing ? "letter.dat"
                                                   : k % 5 == 4   ? "notes.dat"
                                                                  : "clean.dat"),
                                           folder / entryName(k));
        const std::string label = std::to_string(c.entries) + " entries, unreadable " +
                                  (c.unreadable ? std::to_string(*c.unreadable) : "-") + ", failing " +
                                  (c.failing ? std::to_string(*c.failing) : "-");
        const std::vector<std::string> one = scanLog(folder.path(), 1);
        const std::vector<std::string> countedApart = scanLog(folder.path(), 1, Count::Apart);
        if (c.unreadable)
            EXPECT_EQ(one.back(), "error Cannot open file " + (folder / entryName(*c.unreadable))) << label;
        for (bool plain : ReadingWays) {
            const ReadingWay way(plain);
            for (unsigned threads : {2u, 3u, 8u}) {
                EXPECT_EQ(scanLog(folder.path(), threads), one) << label << " on " << threads << way.label();
                expectCountedByTheReading(scanLog(folder.path(), threads, Count::ByScan), countedApart);
            }
        }
        if (HasFailure()) FAIL() << label;
    }
}

} // namespace
} // namespace velmora
