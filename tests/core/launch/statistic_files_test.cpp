#include <algorithm>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include "launch/run_history_form.h"
#include "launch/statistic_files.h"
#include "launch/statistic_files_form.h"
#include "platform/code_page_437.h"
#include "support/core_fixture.h"
#include "support/fake_zmp_record.h"

namespace velmora {
namespace {

using testing::readFile;
using testing::writeFile;
using Words = std::vector<std::string>;

const std::string FakeZmp = VELMORA_FAKE_ZMP;

TEST(CodePage437, DecodesTheCharactersOfADosScreen) {
    const struct {
        std::string bytes;
        std::string text;
    } cases[] = {
        {"AVG .318", "AVG .318"},
        {"\xda\xc4\xbf\xb3\xc0\xd9\xcd\xba", "┌─┐│└┘═║"},
        {"M\x81ller Cede\xa4o \x82\x87\x9a", "Müller Cedeño éçÜ"},
        {"\xe0\xe1\xe3\xf1\xf8\xfd\xfe\xff", "αßπ±°²■\u00a0"},
        // Line breaks, tabs and form feeds stay; other control bytes show as DOS drew them.
        {"a\tb\r\n\f\x01\x1b\x7f", "a\tb\r\n\f☺←⌂"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(decodeCodePage437(c.bytes), c.text) << c.text;
        EXPECT_TRUE(isUtf8(c.text)) << c.text;
    }
    EXPECT_FALSE(isUtf8("M\x81ller"));
    EXPECT_FALSE(isUtf8("\xc3"));
}

TEST(StatisticFileText, IsReadAsUtf8OrCodePage437AndOtherBytesAreNoText) {
    testing::TempFolder folder;
    using Kind = StatisticFileText::Kind;
    const struct {
        const char* what;
        std::string bytes;
        Kind kind;
        std::string text;
        bool codePage437;
    } cases[] = {
        {"UTF-8 with CR LF", "Jos\xc3\xa9\r\nB\r\n", Kind::Text, "José\nB\n", false},
        {"a byte-order mark and lone CRs",
         "\xef\xbb\xbf"
         "a\rb",
         Kind::Text, "a\nb", false},
        {"code page 437", "\xb3 M\x81ller \xb3\r\n", Kind::Text, "│ Müller │\n", true},
        {"DOS's end-of-file marks", "box\r\n\x1a\x1a", Kind::Text, "box\n", false},
        {"a printer's escape codes",
         "\x1b"
         "E"
         "Box score\r\n\f",
         Kind::Text,
         "\x1b"
         "EBox score\n\f",
         false},
        {"empty", "", Kind::Text, "", false},
        {"a NUL byte", std::string("ROT\0\x01", 5), Kind::NotText, "", false},
        {"control bytes throughout", "\x01\x02\x03\x04\x05\x06\x07\x08", Kind::NotText, "", false},
    };
    for (const auto& c : cases) {
        writeFile(folder / "file", c.bytes);
        const StatisticFileText read = readStatisticFile(folder / "file");
        EXPECT_EQ(read.kind, c.kind) << c.what;
        EXPECT_EQ(read.text, c.text) << c.what;
        EXPECT_EQ(read.codePage437, c.codePage437) << c.what;
        EXPECT_EQ(read.size, c.bytes.size()) << c.what;
    }
    EXPECT_EQ(statisticFileNotice("/s/box1", readStatisticFile(folder / "file")),
              "/s/box1 is not a text file (8 bytes): open it in the Stat File Viewer or in an editor.");
    writeFile(folder / "file", "");
    EXPECT_EQ(statisticFileNotice("/s/box1", readStatisticFile(folder / "file")), "/s/box1 is empty.");

    const StatisticFileText missing = readStatisticFile(folder / "gone");
    EXPECT_EQ(missing.kind, Kind::Missing);
    EXPECT_EQ(statisticFileNotice("/s/gone", missing),
              "/s/gone is not there: ZMP writes it in a run that is given its name.");
    const StatisticFileText aFolder = readStatisticFile(folder.path());
    EXPECT_EQ(aFolder.kind, Kind::Unreadable);
    EXPECT_EQ(statisticFileNotice("/s", aFolder), "Cannot read /s: is a folder.");

    // A long file shows its beginning; a cut through a UTF-8 character does not
    // make it code page 437.
    std::string big(StatisticFileShownBytes - 1, 'x');
    big += "\xc3\xa9 and more";
    writeFile(folder / "big", big);
    const StatisticFileText cut = readStatisticFile(folder / "big");
    EXPECT_TRUE(cut.cut);
    EXPECT_FALSE(cut.codePage437);
    EXPECT_EQ(cut.text.size(), StatisticFileShownBytes - 1);
    EXPECT_EQ(statisticFileNotice("/big", cut),
              "/big: text, " + std::to_string(big.size()) + " bytes; its first 4 MB shown.");
}

TEST(StatisticFileText, FindIgnoresLetterCaseAndGoesRoundToTheStart) {
    const std::string text = "AB Runs\nHome Runs\nruns";
    const struct {
        std::string what;
        size_t from;
        size_t found;
    } cases[] = {
        {"runs", 0, 3},
        {"RUNS", 4, 13},
        {"runs", 14, 18},
        {"runs", 19, 3},
        {"runs", 99, 3},
        {"home r", 0, 8},
        {"walks", 0, std::string::npos},
        {"", 0, std::string::npos},
    };
    for (const auto& c : cases)
        EXPECT_EQ(findInText(text, c.what, c.from), c.found) << c.what << " from " << c.from;
}

// The main window started on a Home Directory whose first slot is the fake
// ZMP, made to write what it is given to write, with the statistics options
// set as the dialog would hold them.
class StatisticFiles : public testing::CoreFixture {
protected:
    void SetUp() override {
        ASSERT_EQ(mkdir(stats().c_str(), 0755), 0);
        writeSettings("[Location]\r\nDAT Directory=" + homeDir.path() + "\r\nStat File Viewer=" +
                      homeDir.path() + "\r\n[ZMPVersions]\r\nLast Used=0\r\nSlot1File=" + FakeZmp +
                      "\r\n[Options]\r\nText Editor=kate\r\nWine=env WINEPREFIX=" + prefix() +
                      " wine\r\nClear All After Run=0\r\nSave All Options=1\r\n[Stat File Options]\r\n"
                      "Use Stats File Path=1\r\nStats File Path=" +
                      stats() +
                      "\r\nUse Stats File=1\r\n"
                      "Stats File=season\r\nUse Box Score File=1\r\nBox Score File=box1\r\n"
                      "Use Score Card File=1\r\nScore Card File=card1\r\nUse Star Box File=1\r\n"
                      "Star Box File=star1\r\n");
        // A prefix whose drive Z: is the root, as Wine makes it.
        ASSERT_EQ(mkdir(prefix().c_str(), 0755), 0);
        ASSERT_EQ(mkdir((prefix() + "/dosdevices").c_str(), 0755), 0);
        ASSERT_EQ(symlink("/", (prefix() + "/dosdevices/z:").c_str()), 0);
        writeFile(homeDir / "fake-zmp-writes-statistics", "");
        writeFile(homeDir / "stats.exe", "#!/bin/sh\n");
        ASSERT_EQ(chmod((homeDir / "stats.exe").c_str(), 0755), 0);
        start();
    }

    // "Run ZMP" with the saved options, loaded as the dialog's opening loads them.
    void runZmp() {
        if (!optionsForm().opened) optionsForm().openWithoutShowing();
        homeForm().RunZMP1.userClick();
    }

    std::string stats() const { return homeDir / "stats"; }
    std::string prefix() const { return homeDir / "prefix"; }
    // The Stat File Viewer as Wine is asked to start it, with its further arguments.
    Words viewerStart(Words arguments) const {
        Words words{"WINEPREFIX=" + prefix(), "wine", homeDir / "stats.exe"};
        words.insert(words.end(), arguments.begin(), arguments.end());
        return words;
    }
    static std::string windowsForm(std::string path) {
        std::replace(path.begin(), path.end(), '/', '\\');
        return "Z:" + path;
    }
    TStatisticFilesForm& window() { return *program->StatisticFilesForm; }
    TRunHistoryForm& history() { return *program->RunHistoryForm; }

    // The list's rows: name, kind, size, written, state.
    std::vector<Words> rows() {
        std::vector<Words> out;
        for (const TableRow& row : window().FileList.rows())
            out.push_back(row.cells);
        return out;
    }
    Words column(size_t c) {
        Words out;
        for (const Words& row : rows())
            out.push_back(row[c]);
        return out;
    }
    void choose(const std::string& name) {
        const std::vector<TableRow>& all = window().FileList.rows();
        for (size_t i = 0; i < all.size(); ++i)
            if (all[i].cells[0] == name) window().FileList.userSelect(static_cast<int>(i));
    }
};

TEST_F(StatisticFiles, ARunMarksWhatItMadeOrChangedAndTheWindowShowsEachFile) {
    // Before the run: one of the set from an earlier season, the star box file
    // that this run leaves alone, and a file of another name.
    writeFile(stats() + "/season.sts", "old season\r\n");
    writeFile(stats() + "/star1", "stars\r\n");
    writeFile(stats() + "/season.bak", "kept\r\n");
    runZmp();
    ASSERT_TRUE(testing::fileExists(homeDir / testing::RecordName));

    // The log keeps the files the run wrote.
    const RunLog log = readRunLog(runLogPath(homeDir.path()));
    ASSERT_EQ(log.entries.size(), 1u);
    const std::vector<WrittenFile>& written = log.entries[0].record->statisticFiles;
    ASSERT_EQ(written.size(), 8u);
    EXPECT_EQ(written[0], (WrittenFile{stats() + "/season.sts", "statistics", false}));
    EXPECT_EQ(written[1], (WrittenFile{stats() + "/season.stb", "statistics", true}));
    EXPECT_EQ(written[7], (WrittenFile{stats() + "/box1", "box-score", true}));
    EXPECT_EQ(readFile(stats() + "/season.bak"), "kept\r\n");

    EXPECT_TRUE(homeForm().StatisticFilesLink.visible());
    EXPECT_EQ(homeForm().StatisticFilesLink.caption(), "The last run wrote 8 statistics files: show them");

    homeForm().StatisticFiles1.userClick();
    ASSERT_TRUE(window().visible());
    EXPECT_EQ(window().ListLabel.caption(), "Named by the options, in " + stats() +
                                                ". Marked: what the run of " + log.entries[0].record->time +
                                                " made (new) or changed.");
    EXPECT_EQ(column(0), (Words{"season.sts", "season.stb", "season.stp", "season.sth", "season.rot",
                                "season.std", "season.res", "box1", "card1", "star1"}));
    EXPECT_EQ(column(1), (Words{"Statistics", "Statistics", "Statistics", "Statistics", "Statistics",
                                "Statistics", "Statistics", "Box score", "Score card", "Star box"}));
    EXPECT_EQ(column(4), (Words{"changed", "new", "new", "new", "new", "new", "new", "new", "missing", ""}));
    EXPECT_EQ(rows()[4][2], "11");
    EXPECT_EQ(rows()[8][2], "");
    EXPECT_EQ(rows()[8][3], "");
    EXPECT_EQ(rows()[9][3].size(), 19u);

    // The first file shows at once: UTF-8 text.
    EXPECT_EQ(window().FileText.text(), "Player          AB   H  AVG\nJosé Cedeño  412 131 .318\n");
    EXPECT_FALSE(window().OpenInEditorButton.visible());

    // The box score is DOS text.
    choose("box1");
    EXPECT_EQ(window().FileText.text(), "┌────────┐\n│ Müller │\n└────────┘\n");
    EXPECT_EQ(window().FileInfoLabel.caption(), stats() + "/box1: DOS text (code page 437), 37 bytes.");

    // The rotation file is no text: it offers the viewer and the editor.
    choose("season.rot");
    EXPECT_EQ(window().FileText.text(), "");
    EXPECT_TRUE(window().OpenInViewerButton.visible());
    EXPECT_TRUE(window().OpenInViewerButton.enabled());
    EXPECT_TRUE(window().OpenInEditorButton.visible());
    window().OpenInViewerButton.userClick();
    window().OpenInEditorButton.userClick();
    ASSERT_EQ(platform.starts.size(), 2u);
    // The viewer, a Windows program, is given the file in Windows form.
    EXPECT_EQ(platform.starts[0].program, "env");
    EXPECT_EQ(platform.starts[0].arguments, viewerStart({windowsForm(stats() + "/season.rot")}));
    EXPECT_EQ(platform.starts[1].program, "kate");
    EXPECT_EQ(platform.starts[1].arguments, Words{stats() + "/season.rot"});

    choose("card1");
    EXPECT_EQ(window().FileInfoLabel.caption(),
              stats() + "/card1 is not there: ZMP writes it in a run that is given its name.");
    EXPECT_FALSE(window().OpenInViewerButton.visible());

    // The status bar's link shows the run's own files.
    homeForm().StatisticFilesLink.userClick();
    EXPECT_EQ(window().ListLabel.caption(), "Written by the run of " + log.entries[0].record->time);
    EXPECT_EQ(window().FileList.rows().size(), 8u);
    EXPECT_TRUE(platform.messages.empty()) << platform.messageTexts()[0];
}

TEST_F(StatisticFiles, AChosenRunShowsItsOwnFilesAndARunThatWritesNothingMarksNothing) {
    runZmp();
    // A second run writes nothing: the marks and the link follow it.
    ASSERT_EQ(unlink((homeDir / "fake-zmp-writes-statistics").c_str()), 0);
    runZmp();
    EXPECT_FALSE(homeForm().StatisticFilesLink.visible());
    homeForm().StatisticFiles1.userClick();
    EXPECT_EQ(column(4), (Words{"", "", "", "", "", "", "", "", "missing", "missing"}));

    // The first run's row in Run History opens the window on its own files.
    homeForm().RunHistory1.userClick();
    ASSERT_EQ(history().RunList.rows().size(), 2u);
    EXPECT_FALSE(history().StatisticFilesButton.enabled());
    history().RunList.userSelect(1);
    ASSERT_TRUE(history().StatisticFilesButton.enabled());
    history().StatisticFilesButton.userClick();
    EXPECT_EQ(window().ListLabel.caption().rfind("Written by the run of ", 0), 0u);
    EXPECT_EQ(column(0), (Words{"season.sts", "season.stb", "season.stp", "season.sth", "season.rot",
                                "season.std", "season.res", "box1"}));
    EXPECT_EQ(column(4), Words(8, "new"));

    // A file of it removed since shows as missing.
    ASSERT_EQ(unlink((stats() + "/box1").c_str()), 0);
    EXPECT_TRUE(platform.tellChanges(stats(), {{"box1"}}));
    EXPECT_EQ(rows()[7][4], "missing");
}

TEST_F(StatisticFiles, TheWindowFollowsWritesAndKeepsTheChosenFileAndItsFind) {
    runZmp();
    homeForm().StatisticFiles1.userClick();
    // The files' folder is watched; nothing is written.
    EXPECT_EQ(platform.watches.count(stats()), 1u);

    window().FileList.userColumnClick(0);
    choose("box1");
    window().FindBox.userType("mü");
    EXPECT_EQ(window().FileText.selectionLength(), 3u);
    EXPECT_EQ(window().FindStatusLabel.caption(), "");

    // ZMP writes the box score again while the window is up.
    writeFile(stats() + "/box1", "Box score\r\nMüller 2 for 4, müller again\r\n");
    EXPECT_TRUE(platform.tellChanges(stats(), {{"box1"}}));
    EXPECT_EQ(window().FileList.selectedRow()->cells[0], "box1");
    EXPECT_EQ(window().FileText.text(), "Box score\nMüller 2 for 4, müller again\n");
    window().FindNextButton.userClick();
    EXPECT_EQ(window().FileText.selectionStart(), 10u);
    window().FindNextButton.userClick();
    EXPECT_EQ(window().FileText.selectionStart(), 27u);
    window().FindNextButton.userClick();
    EXPECT_EQ(window().FileText.selectionStart(), 10u);
    window().FindBox.userType("mü walks");
    EXPECT_EQ(window().FindStatusLabel.caption(), "Not found");

    // Coming back to the window reads again too; a closed window watches nothing.
    writeFile(stats() + "/card1", "Card\r\n");
    window().userActivate();
    EXPECT_EQ(window().FileList.rows()[1].cells[0], "card1");
    EXPECT_EQ(window().FileList.rows()[1].cells[4], "");
    window().CloseButton.userClick();
    EXPECT_EQ(platform.watches.count(stats()), 0u);
}

TEST_F(StatisticFiles, TheNamedFilesFollowTheOptions) {
    // Before the dialog was ever opened, the window lists what the saved options name.
    homeForm().StatisticFiles1.userClick();
    EXPECT_EQ(column(0), (Words{"season.sts", "season.stb", "season.stp", "season.sth", "season.rot",
                                "season.std", "season.res", "box1", "card1", "star1"}));
    EXPECT_EQ(column(4), Words(10, "missing"));
    TOptionsForm& o = optionsForm();
    const auto names = [this] {
        Words out;
        for (const NamedStatisticFile& file : program->app.statisticFilesNamed())
            out.push_back(file.folder + "|" + file.name);
        return out;
    };
    // A name not passed to ZMP, or one that names a file elsewhere, is no file of the list.
    o.UseStatFileCheck.setChecked(false);
    o.ScoreCardBox.setText("../card1");
    o.StarBoxBox.setText("");
    EXPECT_EQ(names(), Words{stats() + "|box1"});
    // A relative folder lies in the Home Directory, as ZMP runs there; without
    // the path, the Home Directory itself.
    o.StatFilePathBox.setText("stats/");
    EXPECT_EQ(names(), Words{stats() + "|box1"});
    o.UseStatFilePathCheck.setChecked(false);
    EXPECT_EQ(names(), Words{homeDir.path() + "|box1"});
    // A file ZMP for Windows wrote in other letters is the same file.
    writeFile(homeDir / "BOX1", "box\r\n");
    homeForm().StatisticFiles1.userClick();
    EXPECT_EQ(window().FileList.rows()[0].cells[0], "BOX1");
    EXPECT_EQ(window().FileText.text(), "box\n");
}

TEST_F(StatisticFiles, ViewStatisticFilesStartsTheViewerAsItsLaunchItemDoes) {
    optionsForm().ViewStatisticFilesButton.userClick();
    launchItem("StatFileViewer1").userClick();
    ASSERT_EQ(platform.starts.size(), 2u);
    EXPECT_EQ(platform.starts[0].program, "env");
    EXPECT_EQ(platform.starts[0].arguments, viewerStart({}));
    EXPECT_EQ(platform.starts[1].program, platform.starts[0].program);
    EXPECT_EQ(platform.starts[1].arguments, platform.starts[0].arguments);
}

} // namespace
} // namespace velmora
