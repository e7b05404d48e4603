/*
 * Checks which files on disk the Options dialog empties, creates or leaves alone when rows are
 * marked for clearing. A typical test lays out files, fills rows through useRow, calls
 * ClearStatisticFiles and reads the disk back. Two kinds of row behave differently: the statistics
 * name stands for a set of files that are emptied only where they exist, while the box score,
 * score card and star box rows each name a single file that is also created when absent. Files are
 * looked for in the home folder until useFolder switches to another one. The closing tests click
 * the dialog's buttons and read the prompts and messages recorded by the platform object.
 */
#include "options_fixture.h"

#include "options/statistics_files.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

namespace velmora {
namespace {

using testing::fileExists;
using testing::OptionsFixture;
using testing::readFile;
using testing::writeFile;

// Each test begins with a form started without settings of its own, so a row counts only if the
// test turns it on. The helpers set the controls directly, with no dialog open; only the Done test
// goes through openOptions.
class StatisticsFiles : public OptionsFixture {
protected:
    void SetUp() override { startWith(); }

    // Turns a row's Use and Clear Files checks on and types its name.
    void useRow(CheckBox& use, EditBox& name, CheckBox& clear, const std::string& text) {
        // The order follows the row from left to right: use, name, clear. Tests that leave the Use
        // check off have to enable the Clear Files check by hand before they check it.
        use.setChecked(true);
        name.userType(text);
        clear.setChecked(true);
    }
    void useFolder(const std::string& folder) {
        f().UseStatFilePathCheck.setChecked(true);
        f().StatFilePathBox.userType(folder);
    }
};

// The first call runs while none of the files exist, which shows that none is created. The second
// runs with all of them filled, which shows that each is emptied.
TEST_F(StatisticsFiles, TheSevenStatisticsFilesThatExistAreEmptiedAndNoneIsCreated) {
    const char* const seven[] = {"season.sts", "season.stb", "season.stp", "season.sth",
                                 "season.rot", "season.std", "season.res"};
    // These are near misses that must keep their data: an extension outside the set, no extension
    // at all, an unlisted extension close to the real ones, and a listed extension with more text
    // after it.
    const char* const others[] = {"season.txt", "season", "season.stx", "season.sts.bak"};
    useRow(f().UseStatFileCheck, f().StatFileBox, f().ClearStatFileCheck, "season");
    f().ClearStatisticFiles();
    for (const char* name : seven)
        EXPECT_FALSE(fileExists(homeDir / name)) << name;

    for (const char* name : seven)
        writeFile(homeDir / name, "data");
    for (const char* name : others)
        writeFile(homeDir / name, "data");
    f().ClearStatisticFiles();
    for (const char* name : seven)
        EXPECT_EQ(readFile(homeDir / name), "") << name;
    for (const char* name : others)
        EXPECT_EQ(readFile(homeDir / name), "data") << name;
}

// The files are found in any letter case, as ZMP's own names may differ from
// the box's; none is made beside one that is there.
TEST_F(StatisticsFiles, FilesAreFoundInAnyLetterCase) {
    // The box will hold "season", so neither name on disk matches it letter for letter. The checks
    // for a lower-case twin further down need a file system that tells letter case apart.
    writeFile(homeDir / "SEASON.STS", "data");
    writeFile(homeDir / "Season.Rot", "data");
    writeFile(homeDir / "BOX1", "old box");
    useRow(f().UseStatFileCheck, f().StatFileBox, f().ClearStatFileCheck, "season");
    useRow(f().UseBoxScoreCheck, f().BoxScoreBox, f().ClearBoxScoreCheck, "box1");
    // No file called Card exists in any case, so this row covers the other branch: the new file
    // takes the name as it was typed.
    useRow(f().UseScoreCardCheck, f().ScoreCardBox, f().ClearScoreCardCheck, "Card");
    f().ClearStatisticFiles();
    EXPECT_EQ(readFile(homeDir / "SEASON.STS"), "");
    EXPECT_EQ(readFile(homeDir / "Season.Rot"), "");
    EXPECT_EQ(readFile(homeDir / "BOX1"), "");
    EXPECT_FALSE(fileExists(homeDir / "season.sts"));
    EXPECT_FALSE(fileExists(homeDir / "box1"));
    EXPECT_EQ(readFile(homeDir / "Card"), "");
}

TEST_F(StatisticsFiles, AnEmptyStatisticsNameEmptiesTheFilesMadeOfAnExtensionAlone) {
    writeFile(homeDir / ".sts", "data");
    writeFile(homeDir / ".std", "data");
    // The Use check stays off and the name box stays empty, so the Clear Files check is enabled by
    // hand. The name is then "" plus an extension, for example ".sts".
    f().ClearStatFileCheck.setEnabled(true);
    f().ClearStatFileCheck.setChecked(true);
    f().ClearStatisticFiles();
    EXPECT_EQ(readFile(homeDir / ".sts"), "");
    EXPECT_EQ(readFile(homeDir / ".std"), "");
    // An empty name does not change the rule for the set: an extension with no file on disk still
    // gets none.
    EXPECT_FALSE(fileExists(homeDir / ".stb"));
}

TEST_F(StatisticsFiles, SingleFilesAreMadeEmptyInTheStatisticsFolderWhetherOrNotTheyExisted) {
    // Only box1 exists beforehand; card and star do not. All three must end up present and empty,
    // unlike the statistics set, where absent files stay absent.
    testing::TempFolder stats;
    useFolder(stats.path());
    writeFile(stats / "box1", "old box");
    // A single-file row uses its name whole and adds no extension, so box1.txt must not be taken
    // for box1.
    writeFile(stats / "box1.txt", "keep");
    useRow(f().UseBoxScoreCheck, f().BoxScoreBox, f().ClearBoxScoreCheck, "box1");
    useRow(f().UseScoreCardCheck, f().ScoreCardBox, f().ClearScoreCardCheck, "card");
    useRow(f().UseStarBoxCheck, f().StarBoxBox, f().ClearStarBoxCheck, "star");
    f().ClearStatisticFiles();
    for (const char* name : {"box1", "card", "star"}) {
        EXPECT_TRUE(fileExists(stats / name)) << name;
        EXPECT_EQ(readFile(stats / name), "") << name;
    }
    EXPECT_EQ(readFile(stats / "box1.txt"), "keep");
    // With a statistics folder in use, nothing may be created in the home folder as well.
    EXPECT_FALSE(fileExists(homeDir / "card"));
}

TEST_F(StatisticsFiles, OnlyTheRowsWhoseClearFilesCheckIsOnAreTouched) {
    writeFile(homeDir / "season.sts", "data");
    writeFile(homeDir / "box1", "data");
    // The two rows reach the unmarked state by different ways: this one never has its Clear Files
    // check turned on, while the box score row has it turned on and then off again. Both files
    // must keep their data.
    f().UseStatFileCheck.setChecked(true);
    f().StatFileBox.userType("season");
    useRow(f().UseBoxScoreCheck, f().BoxScoreBox, f().ClearBoxScoreCheck, "box1");
    f().ClearBoxScoreCheck.setChecked(false);
    f().ClearStatisticFiles();
    EXPECT_EQ(readFile(homeDir / "season.sts"), "data");
    EXPECT_EQ(readFile(homeDir / "box1"), "data");
}

TEST_F(StatisticsFiles, AFolderPathEndingInASlashIsUsedAsItStands) {
    testing::TempFolder stats;
    // The slash is already part of the typed path, so joining it with "season.sts" must still lead
    // to the file inside that folder.
    useFolder(stats.path() + "/");
    writeFile(stats / "season.sts", "data");
    useRow(f().UseStatFileCheck, f().StatFileBox, f().ClearStatFileCheck, "season");
    f().ClearStatisticFiles();
    EXPECT_EQ(readFile(stats / "season.sts"), "");
}

// A statistics file kept elsewhere behind a link is emptied as any program
// would empty it: through the link, which stays a link.
TEST_F(StatisticsFiles, ALinkToARegularFileIsFollowedAndItsTargetEmptied) {
    // stats holds the links the dialog will find, and kept holds the real files they lead to.
    testing::TempFolder stats;
    testing::TempFolder kept;
    useFolder(stats.path());
    writeFile(kept / "box1", "old box");
    writeFile(kept / "season.sts", "data");
    ASSERT_EQ(symlink((kept / "box1").c_str(), (stats / "box1").c_str()), 0);
    // The link and its target have different base names on purpose. The box holds "linked", so the
    // match is made on the link's own name, and season.sts is reached only through it.
    ASSERT_EQ(symlink((kept / "season.sts").c_str(), (stats / "linked.sts").c_str()), 0);
    useRow(f().UseBoxScoreCheck, f().BoxScoreBox, f().ClearBoxScoreCheck, "box1");
    useRow(f().UseStatFileCheck, f().StatFileBox, f().ClearStatFileCheck, "linked");
    f().ClearStatisticFiles();
    EXPECT_EQ(readFile(kept / "box1"), "");
    EXPECT_EQ(readFile(kept / "season.sts"), "");
    struct stat st {};
    for (const char* name : {"box1", "linked.sts"}) {
        // lstat describes the link itself, where stat would follow it and report a regular file.
        // This catches an implementation that replaces the link with a new empty file.
        ASSERT_EQ(lstat((stats / name).c_str(), &st), 0);
        EXPECT_TRUE(S_ISLNK(st.st_mode)) << name;
    }
    EXPECT_FALSE(fileExists(stats / "linked.stb"));
}

// Covers entries that carry a marked name but are not regular files, then names that lead out of
// the folder, and last a link whose target is missing. The two file helpers are also called
// directly, because the links made here are not named in any row.
TEST_F(StatisticsFiles, NeverAFolderAPipeADanglingLinkOrAFileOutsideTheFolder) {
    testing::TempFolder stats;
    testing::TempFolder outside;
    useFolder(stats.path());
    writeFile(outside / "victim", "keep");
    writeFile(outside / "victim.sts", "keep");
    ASSERT_EQ(symlink((outside / "missing").c_str(), (stats / "dangling").c_str()), 0);
    ASSERT_EQ(mkdir((stats / "card").c_str(), 0755), 0);
    writeFile(stats / "card/inside", "keep");
    // Opening a pipe for writing normally waits until somebody opens it for reading, and nobody
    // does here. Code that opened star or pipelink in the plain way would therefore hang the test
    // instead of failing it.
    ASSERT_EQ(mkfifo((stats / "star").c_str(), 0644), 0);
    ASSERT_EQ(symlink(outside.path().c_str(), (stats / "folderlink").c_str()), 0);
    ASSERT_EQ(symlink((stats / "star").c_str(), (stats / "pipelink").c_str()), 0);
    // Both helpers are tried on each link: one may create files and the other only empties
    // existing ones, yet neither may act on a folder or a pipe reached through a link.
    WriteEmptyFile(stats / "folderlink");
    EmptyExistingFile(stats / "folderlink");
    WriteEmptyFile(stats / "pipelink");
    EmptyExistingFile(stats / "pipelink");
    useRow(f().UseScoreCardCheck, f().ScoreCardBox, f().ClearScoreCardCheck, "card");
    useRow(f().UseStarBoxCheck, f().StarBoxBox, f().ClearStarBoxCheck, "star");
    f().ClearStatisticFiles();
    EXPECT_EQ(readFile(stats / "card/inside"), "keep");
    struct stat st {};
    ASSERT_EQ(lstat((stats / "star").c_str(), &st), 0);
    EXPECT_TRUE(S_ISFIFO(st.st_mode));
    ASSERT_EQ(lstat((stats / "folderlink").c_str(), &st), 0);
    EXPECT_TRUE(S_ISLNK(st.st_mode));

    // Names holding a path separator empty nothing, wherever they point.
    useRow(f().UseBoxScoreCheck, f().BoxScoreBox, f().ClearBoxScoreCheck, "box1");
    useRow(f().UseStatFileCheck, f().StatFileBox, f().ClearStatFileCheck, "season");
    // Cuts the last part from the outside path and climbs to it from stats. If outside were
    // /tmp/b, the name would be "../b/victim", which reaches the file when both temporary folders
    // share a parent. The next row tries the same file by its absolute path.
    f().BoxScoreBox.setText("../" + std::string(outside.path().substr(outside.path().rfind('/') + 1)) +
                            "/victim");
    f().ScoreCardBox.setText(outside / "victim");
    // With an extension added this becomes "../x.sts", the file written just below beside the
    // statistics folder.
    f().StatFileBox.setText("../x");
    writeFile(stats.path() + "/../x.sts", "keep");
    f().ClearStatisticFiles();
    EXPECT_EQ(readFile(outside / "victim"), "keep");
    EXPECT_EQ(readFile(stats.path() + "/../x.sts"), "keep");
    // This file lies next to the temporary folder and not inside it, so the test removes it
    // itself.
    unlink((stats.path() + "/../x.sts").c_str());

    // A dangling link is not followed to create its target.
    WriteEmptyFile(stats / "dangling");
    // Opening a dangling link with the create flag would normally make the missing target, so the
    // target has to be checked, not the link.
    EXPECT_FALSE(fileExists(outside / "missing"));
    EmptyExistingFile(stats / "dangling");
    EXPECT_FALSE(fileExists(outside / "missing"));
}

TEST_F(StatisticsFiles, AnEmptyNameBoxNamesTheFolderAndNothingIsWrittenOrShown) {
    testing::TempFolder stats;
    useFolder(stats.path());
    // With no name the path comes down to the folder itself, which exists but cannot be emptied as
    // a file. The Clear Files check is enabled by hand because the Use check is off.
    f().ClearBoxScoreCheck.setEnabled(true);
    f().ClearBoxScoreCheck.setChecked(true);
    f().ClearStatisticFiles();
    struct stat st {};
    ASSERT_EQ(stat(stats.path().c_str(), &st), 0);
    EXPECT_TRUE(S_ISDIR(st.st_mode));
    EXPECT_TRUE(platform.messages.empty());
}

TEST_F(StatisticsFiles, FilesThatCannotBeWrittenAreLeftSilently) {
    // Root may write to files whatever their permission bits say, so under root the read-only file
    // would prove nothing. A trial run that does no work finds out whether rights can be dropped;
    // status 99 means they cannot, and the test is skipped.
    if (testing::runningAsRoot()) {
        const int status = testing::runUnprivileged([] { return 0; });
        if (status == 99) GTEST_SKIP() << "cannot drop root's rights here";
    }
    testing::TempFolder stats;
    // The clearing may run as a different user, who must be able to enter this folder and look for
    // files in it.
    ASSERT_EQ(chmod(stats.path().c_str(), 0777), 0);
    writeFile(stats / "season.sts", "data");
    writeFile(stats / "season.stb", "data");
    // 0444 lets nobody but root write, while 0666 on the next file lets everybody. The .stb file
    // must come out empty, so a failure on .sts may not end the work on the rest of the set.
    ASSERT_EQ(chmod((stats / "season.sts").c_str(), 0444), 0);
    ASSERT_EQ(chmod((stats / "season.stb").c_str(), 0666), 0);
    useFolder(stats.path());
    useRow(f().UseStatFileCheck, f().StatFileBox, f().ClearStatFileCheck, "season");
    TOptionsForm& form = f();
    const int status = testing::runUnprivileged([&form] {
        form.ClearStatisticFiles();
        return 0;
    });
    EXPECT_EQ(status, 0);
    EXPECT_EQ(readFile(stats / "season.sts"), "data");
    EXPECT_EQ(readFile(stats / "season.stb"), "");
    EXPECT_TRUE(platform.messages.empty());
}

TEST_F(StatisticsFiles, ThePathButtonFillsTheBoxUnlessCancelled) {
    // No answer has been queued for the first click, which the platform treats as a cancelled
    // prompt, so the typed path has to stay.
    useFolder("/kept");
    f().GetStatFilePathButton.userClick();
    EXPECT_EQ(f().StatFilePathBox.text(), "/kept");
    EXPECT_EQ(platform.folderPrompts.back(), "Select Your ZMP Stat File Backup Folder:");
    platform.folderAnswers = {std::string("/srv/stats")};
    f().GetStatFilePathButton.userClick();
    EXPECT_EQ(f().StatFilePathBox.text(), "/srv/stats");
    // An empty answer is not the same as a cancelled prompt: it is accepted as a path and clears
    // the box.
    platform.folderAnswers = {std::string()};
    f().GetStatFilePathButton.userClick();
    EXPECT_EQ(f().StatFilePathBox.text(), "");
}

TEST_F(StatisticsFiles, CreateNewDirectoryMakesOneLevelAndSaysSo) {
    testing::TempFolder parent;
    useFolder(parent / "new");
    f().CreateNewStatFileDirectoryButton.userClick();
    struct stat st {};
    EXPECT_EQ(stat((parent / "new").c_str(), &st), 0);
    // An existing folder, a missing parent, and no path at all fail.
    f().CreateNewStatFileDirectoryButton.userClick();
    // Only the last level may be made. Since "a" is missing, "a/b" fails, and the check at the end
    // shows that "a" was not created on the way.
    f().StatFilePathBox.setText(parent / "a/b");
    f().CreateNewStatFileDirectoryButton.userClick();
    f().StatFilePathBox.setText("");
    f().CreateNewStatFileDirectoryButton.userClick();
    // One success is followed by three failures, in click order. The success message shows the
    // path with a slash added at its end.
    EXPECT_EQ(platform.messageTexts(),
              (std::vector<std::string>{"Created Directory:  " + parent.path() + "/new/",
                                        "Error!  Directory NOT Created", "Error!  Directory NOT Created",
                                        "Error!  Directory NOT Created"}));
    EXPECT_FALSE(fileExists(parent / "a"));
    EXPECT_EQ(f().StatFilePathBox.text(), "");
}

TEST_F(StatisticsFiles, DoneEmptiesTheMarkedFilesEvenWhenOneFails) {
    testing::TempFolder stats;
    // A folder with the box score's name makes that row impossible to clear. The score card row
    // comes after it and must be emptied all the same.
    ASSERT_EQ(mkdir((stats / "box1").c_str(), 0755), 0);
    writeFile(stats / "card", "data");
    openOptions([&](TOptionsForm& form) {
        form.UseStatFilePathCheck.userClick();
        form.StatFilePathBox.userType(stats.path());
        form.UseBoxScoreCheck.userClick();
        form.BoxScoreBox.userType("box1");
        form.ClearBoxScoreCheck.userClick();
        form.UseScoreCardCheck.userClick();
        form.ScoreCardBox.userType("card");
        form.ClearScoreCardCheck.userClick();
        form.OptionTypeBox.userSelect(0);
        form.DoneButton.userClick();
        // The row that fails may not keep the dialog open, and no error may be shown for it.
        EXPECT_FALSE(form.visible());
    });
    EXPECT_EQ(readFile(stats / "card"), "");
    EXPECT_TRUE(platform.errorTexts().empty());
}

} // namespace
} // namespace velmora
