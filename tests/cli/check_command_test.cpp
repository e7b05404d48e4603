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
    ASSERT_EQ(mkdir((folder / "LOCKED.DAT").c_str(), 0755), 0);
    const testing::ProgramOutput locked = testing::runProgram({Cli, "check"}, folder.path());
    EXPECT_EQ(locked.status, 1);
    EXPECT_EQ(locked.out, "LOCKED.DAT: cannot be opened\n");
    const testing::ProgramOutput missing = testing::runProgram({Cli, "check", folder / "missing"});
    EXPECT_EQ(missing.status, 1);
    EXPECT_EQ(missing.err, "No such folder: " + (folder / "missing") + "\n");
}

} // namespace
} // namespace velmora
