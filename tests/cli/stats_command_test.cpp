/*
 * Runs the built command line tool as a separate process and checks what its "stats" command
 * prints, tells on standard error and returns. Before each test the fixture makes a fresh home
 * folder, saves options in it and does one run, so the log already holds that run and the files it
 * left. The tests then list those files, run them again, or show one, and compare whole texts, so
 * a change of wording in the tool must be made here too.
 */
#include "support/fake_zmp_record.h"
#include "support/files.h"
#include "support/run_program.h"
#include "support/temp_folder.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

namespace velmora {
namespace {

const std::string Cli = VELMORA_CLI;
const std::string FakeZmp = VELMORA_FAKE_ZMP;

// A Home Directory whose saved options name a statistics set, a box score and
// a score card in its folder "stats", after one run of the fake ZMP.
class StatsCommand : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ(mkdir((home / "stats").c_str(), 0755), 0);
        testing::writeFile(home / "velmora.ini",
                           "[Location]\r\nDAT Directory=" + home.path() +
                               "\r\n[ZMPVersions]\r\nSlot1File=" + FakeZmp +
                               "\r\n[Options]\r\nClear All After Run=0\r\nSave All Options=1\r\n"
                               "[Stat File Options]\r\nUse Stats File Path=1\r\nStats File Path=stats\r\n"
                               "Use Stats File=1\r\nStats File=season\r\nUse Box Score File=1\r\n"
                               "Box Score File=box1\r\nUse Score Card File=1\r\nScore Card File=card1\r\n");
        // The marker file and the old season.sts must be there before the run below. As season.sts
        // exists beforehand, the run leaves it "changed", while the files it makes afresh are
        // "new".
        testing::writeFile(home / "fake-zmp-writes-statistics", "");
        testing::writeFile(home / "stats/season.sts", "old\r\n");
        ASSERT_EQ(testing::runProgram({Cli, "command", "--run", home.path()}).status, testing::FakeZmpStatus);
    }

    // Takes only the words after "stats": {"--run", "2"} becomes Cli, "stats", "--run", "2". An
    // empty list gives the plain listing.
    testing::ProgramOutput stats(std::vector<std::string> arguments) {
        arguments.insert(arguments.begin(), {Cli, "stats"});
        return testing::runProgram(arguments, home.path());
    }

    testing::TempFolder home;
};

TEST_F(StatsCommand, ListsTheNamedFilesWithTheLastRunsMarks) {
    const testing::ProgramOutput listed = stats({});
    ASSERT_EQ(listed.status, 0) << listed.err;
    const std::string folder = home / "stats/";
    // The times are those of the run: checked by their shape.
    std::vector<std::string> lines;
    // Only text closed by a line feed becomes a line, so an unfinished last line would be missing
    // from the count below. Ten lines are the header and nine files.
    for (size_t start = 0, end; (end = listed.out.find('\n', start)) != std::string::npos; start = end + 1)
        lines.push_back(listed.out.substr(start, end - start));
    ASSERT_EQ(lines.size(), 10u) << listed.out;
    EXPECT_EQ(lines[0], "Name\tKind\tSize\tWritten\tState\tPath");
    // Keeps empty fields, which the missing file needs for its blank size and time. On the last
    // field tab is npos, and substr cuts the huge count down to the end of the line.
    const auto fields = [](const std::string& line) {
        std::vector<std::string> out;
        for (size_t start = 0;;) {
            const size_t tab = line.find('\t', start);
            out.push_back(line.substr(start, tab - start));
            if (tab == std::string::npos) return out;
            start = tab + 1;
        }
    };
    // The first number is the index in lines, where 0 is the header. The tool keeps a fixed order:
    // seven season files at 1 to 7, then the box score at 8 and the score card at 9.
    const struct {
        size_t line;
        std::string name, kind, size, state;
    } rows[] = {
        {1, "season.sts", "Statistics", "58", "changed"}, {2, "season.stb", "Statistics", "58", "new"},
        {5, "season.rot", "Statistics", "11", "new"},     {8, "box1", "Box score", "37", "new"},
        {9, "card1", "Score card", "", "missing"},
    };
    for (const auto& row : rows) {
        const std::vector<std::string> f = fields(lines[row.line]);
        ASSERT_EQ(f.size(), 6u) << lines[row.line];
        EXPECT_EQ(f[0], row.name);
        EXPECT_EQ(f[1], row.kind);
        EXPECT_EQ(f[2], row.size);
        // A file that is there has a time of 19 characters; a missing one has an empty field.
        EXPECT_EQ(f[3].size(), row.state == "missing" ? 0u : 19u) << f[3];
        EXPECT_EQ(f[4], row.state);
        EXPECT_EQ(f[5], folder + row.name);
    }

    // The run's own files, by its line in the log, are the eight it wrote.
    const testing::ProgramOutput ofRun = stats({"--run", "2"});
    ASSERT_EQ(ofRun.status, 0) << ofRun.err;
    // Nine line feeds are the header and eight files. The score card is named in the options, but
    // the run did not write it, so it must not appear.
    EXPECT_EQ(std::count(ofRun.out.begin(), ofRun.out.end(), '\n'), 9);
    EXPECT_EQ(ofRun.out.find("card1"), std::string::npos);
}

// "again" runs the logged words, and looks at the files the saved options name.
TEST_F(StatsCommand, AgainRecordsTheFilesItsRunWroteAnew) {
    ASSERT_EQ(testing::runProgram({Cli, "again", home.path()}).status, testing::FakeZmpStatus);
    const testing::ProgramOutput listed = stats({});
    ASSERT_EQ(listed.status, 0) << listed.err;
    const auto count = [&](const std::string& state) {
        size_t n = 0;
        // The tabs on both sides make the state match as a whole field and not as part of a name
        // or path. Moving on by one character leaves the closing tab free to open the next match.
        for (size_t at = 0; (at = listed.out.find("\t" + state + "\t", at)) != std::string::npos; ++at)
            ++n;
        return n;
    };
    // The eight files of the first run were there when the second began, so none is "new" any
    // more: seven have gone from "new" to "changed". The score card is still not written.
    EXPECT_EQ(count("changed"), 8u) << listed.out;
    EXPECT_EQ(count("new"), 0u) << listed.out;
    EXPECT_EQ(count("missing"), 1u) << listed.out;
}

TEST_F(StatsCommand, ShowPrintsAFileInUtf8AndTellsWhyItCannot) {
    // The name is found although its case differs. The listing gives this file 37 bytes, while the
    // text expected here takes 78 in UTF-8, where a box line character needs three.
    const testing::ProgramOutput box = stats({"--show", "BOX1"});
    EXPECT_EQ(box.status, 0) << box.err;
    EXPECT_EQ(box.out, "┌────────┐\n│ Müller │\n└────────┘\n");
    EXPECT_EQ(stats({"--show", "stats/season.stb"}).out,
              "Player          AB   H  AVG\nJosé Cedeño  412 131 .318\n");

    // Status 1 means that the file is one of those listed but cannot be shown; status 2 means that
    // the argument names no listed file or no run. In both cases standard output stays empty.
    const struct {
        std::vector<std::string> arguments;
        int status;
        std::string message;
    } failures[] = {
        {{"--show", "season.rot"},
         1,
         home / "stats/season.rot is not a text file (11 bytes): open it in the Stat File Viewer or in an "
                "editor.\n"},
        {{"--show", "card1"},
         1,
         home / "stats/card1 is not there: ZMP writes it in a run that is given its name.\n"},
        {{"--show", "velmora.ini"},
         2,
         "velmora-cli: velmora.ini is not one of the statistics files listed: season.sts, season.stb, "
         "season.stp, season.sth, season.rot, season.std, season.res, box1, card1\n"},
        {{"--run", "3"},
         2,
         "velmora-cli: line 3 of " + (home / "velmora-runs.tsv") +
             " holds no run (velmora-cli history shows each run's line)\n"},
        {{"--run", "1"},
         2,
         "velmora-cli: line 1 of " + (home / "velmora-runs.tsv") +
             " holds no run (velmora-cli history shows each run's line)\n"},
    };
    for (const auto& f : failures) {
        const testing::ProgramOutput out = stats(f.arguments);
        EXPECT_EQ(out.status, f.status) << f.arguments[1];
        EXPECT_EQ(out.err, f.message) << f.arguments[1];
        EXPECT_EQ(out.out, "") << f.arguments[1];
    }
    // Arguments that name nothing are usage errors, as for the other commands.
    for (const std::vector<std::string>& bad :
         {std::vector<std::string>{"--run", "0"}, {"--run", "x"}, {"--show", ""}, {home / "missing"}})
        EXPECT_EQ(stats(bad).status, 2) << bad.back();
}

// A file larger than what is read of it: the part printed is not taken for
// the whole file.
TEST_F(StatsCommand, ShowOfAFileTooLargeToReadWholeSaysSoAndFails) {
    const std::string line = std::string(63, 'x') + "\n";
    std::string big;
    // Each line is 64 bytes, so 65536 lines make exactly 4 MB. The test "<=" adds one more, and
    // the file ends at 4194368 bytes, just past the limit.
    while (big.size() <= 4 * 1024 * 1024)
        big += line;
    // The run left card1 missing, but its name is in the saved options, so a file put there can be
    // shown.
    testing::writeFile(home / "stats/card1", big);
    const testing::ProgramOutput shown = stats({"--show", "card1"});
    // The first 4194304 bytes are printed and the status is still 1, so a script can tell a part
    // from the whole.
    EXPECT_EQ(shown.status, 1);
    EXPECT_EQ(shown.out.size(), 4u * 1024 * 1024);
    EXPECT_EQ(shown.err, "velmora-cli: " + (home / "stats/card1") + ": text, " + std::to_string(big.size()) +
                             " bytes; its first 4 MB shown.\n");
}

} // namespace
} // namespace velmora
