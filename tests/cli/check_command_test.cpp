#include "teams/decode_failure.h"
#include "teams/team_file_check.h"

#include "support/files.h"
#include "support/run_program.h"
#include "support/temp_folder.h"

#include <algorithm>
#include <filesystem>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace velmora {
namespace {

const std::string Cli = VELMORA_CLI;

// Each file of the folder shows one fault; clean.dat shows none, and notes.dat
// is no team data file at all.
TEST(CheckCommand, ReportsEachProblemOfABrokenFolderOnce) {
    const testing::ProgramOutput checked =
        testing::runProgram({Cli, "check", VELMORA_SOURCE_DIR "/tests/data/broken-teams"});
    EXPECT_EQ(checked.status, 1);
    EXPECT_EQ(checked.err, "");
    EXPECT_EQ(
        checked.out,
        "cutpitch.dat:18: pitcher line has 74 characters: the Options dialog reads GS in columns 77-78, "
        "so it needs 78\n"
        "leftalgn.dat:4: AB (columns 28-30) holds \"52 \", which is not right-aligned: the team list reads "
        "it as 520\n"
        "letter.dat:13: H (columns 32-34) holds \"1x3\", which is not a number: the team list stops "
        "reading here and shows 0 for every figure of the team\n"
        "nobench.dat:23: no \"*Bench\" line before the end\n"
        "noend.dat:24: no \"###\" line\n"
        "notes.dat:1: not a team data file; the team list leaves it out\n"
        "pitchnum.dat:12: GS (columns 77-78) holds \"x1\", which the Options dialog cannot read on a "
        "pitcher's line\n"
        "shortmark.dat:22: marker line has 31 characters: the team list takes a marker only from a line of "
        "71 or more, and passes over this one\n"
        "shorttitle.dat:1: title line has 20 characters: the team list reads Year, Lg, Div and ID only "
        "from a title line of 30 or more\n"
        "spill.dat:6: H (columns 32-34) runs into column 31, which should be blank\n");
}

TEST(CheckCommand, TheSampleTeamsAreCleanAndAnUnreadableEntryIsAProblem) {
    const testing::ProgramOutput demo = testing::runProgram({Cli, "check", VELMORA_SOURCE_DIR "/data/demo"});
    EXPECT_EQ(demo.status, 0);
    EXPECT_EQ(demo.out, "");

    testing::TempFolder folder;
    // A directory with a team file's name cannot be read as a file, even by root, whom permission
    // bits would not stop.
    ASSERT_EQ(mkdir((folder / "LOCKED.DAT").c_str(), 0755), 0);
    // No folder is named, so the current one is checked.
    const testing::ProgramOutput locked = testing::runProgram({Cli, "check"}, folder.path());
    EXPECT_EQ(locked.status, 1);
    EXPECT_EQ(locked.out, "LOCKED.DAT: cannot be opened\n");
    const testing::ProgramOutput missing = testing::runProgram({Cli, "check", folder / "missing"});
    EXPECT_EQ(missing.status, 1);
    EXPECT_EQ(missing.err, "No such folder: " + (folder / "missing") + "\n");
}

// Files checked on many threads are told in name order, each file's problems
// whole and in line order, also those of a file with too many to hold, which
// is checked again in its turn; an entry that cannot be opened is told in its
// place and the check goes on.
TEST(CheckCommand, ManyFilesAreToldInNameOrderEachWhole) {
    testing::TempFolder folder;
    const std::string data = VELMORA_SOURCE_DIR "/tests/data/broken-teams/";
    std::vector<std::string> names;
    for (int i = 0; i < 150; ++i) {
        const std::string name = "t" + std::to_string(i * 7 % 150) + ".dat";
        std::filesystem::copy_file(data + (i % 3 == 0 ? "letter.dat" : i % 3 == 1 ? "cutpitch.dat" : "clean.dat"),
                                   folder / name);
        names.push_back(name);
    }
    // Thousands of short pitcher lines, each a problem: far more than is held.
    std::string many = testing::readFile(data + "clean.dat");
    const size_t pitchers = many.find("*Pitchers");
    const size_t after = many.find('\n', pitchers) + 1;
    std::string shortLines;
    for (int i = 0; i < 3000; ++i)
        shortLines += "x\r\n";
    many.insert(after, shortLines);
    testing::writeFile(folder / "t5many.dat", many);
    names.push_back("t5many.dat");
    ASSERT_EQ(mkdir((folder / "t77locked.dat").c_str(), 0755), 0);
    names.push_back("t77locked.dat");
    std::sort(names.begin(), names.end());

    std::string expected;
    for (const std::string& name : names) {
        if (name == "t77locked.dat") {
            expected += name + ": cannot be opened\n";
            continue;
        }
        for (const TeamFileProblem& problem : checkTeamFile(testing::readFile(folder / name)))
            expected += name + ":" + std::to_string(shownLineNumber(problem.line)) + ": " + problem.text + "\n";
    }
    ASSERT_GT(expected.size(), 100000u);
    const testing::ProgramOutput checked = testing::runProgram({Cli, "check", folder.path()});
    EXPECT_EQ(checked.status, 1);
    EXPECT_EQ(checked.out, expected);
}

} // namespace
} // namespace velmora
