/*
 * Runs the built command line program's "check" on whole folders and compares its exit status and
 * output exactly. Findings go to standard output with status 1, a folder without findings prints
 * nothing with status 0, and a missing folder is told on standard error.
 */
#include "support/files.h"
#include "support/run_program.h"
#include "support/temp_folder.h"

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
    EXPECT_EQ(checked.out,
              "cutpitch.dat:17: pitcher line has 74 characters: the roster reader needs 78\n"
              "leftalgn.dat:3: field 28-30 (AB) \"52 \" is not right-aligned: the scan reads it as 520\n"
              "letter.dat:12: the scan cannot decode this line: error code 3234\n"
              "nobench.dat:22: no \"*Bench\" line before the end\n"
              "noend.dat:23: no \"###\" line\n"
              "notes.dat:0: not a team data file; the team list leaves it out\n"
              "pitchnum.dat:11: the roster reader cannot decode this Pitcher line at position 77 \"x1\"\n"
              "shortmark.dat:21: marker line has 31 characters: the scan reads only markers of 71 or more\n"
              "shorttitle.dat:0: title line has 20 characters: Year, Lg, Div and ID need 30\n"
              "spill.dat:5: field 32-34 (H) runs into column 31\n");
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

} // namespace
} // namespace velmora
