/*
 * Checks which program is started as the text editor and what the home form's three file commands
 * hand to it. Tests prepare the settings file, the programs on the path and the team list, click a
 * menu item and then read what the fake platform recorded: starts, desktop opens and messages.
 * Settings have to be written before start(). The records pile up during a test, so a second count
 * needs them cleared or known to be empty.
 */
#include "support/core_fixture.h"

#include "tools/text_editor.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

namespace velmora {
namespace {

using testing::FakePlatform;
using testing::writeFile;

class FileEditing : public testing::CoreFixture {
protected:
    // With gedit on the path, a test that configures no editor still gets one started. The map is
    // read at each look-up, so it can also be changed after start().
    FileEditing() { platform.programsOnPath = {{"gedit", "/usr/bin/gedit"}}; }
    // The data folder is the home folder here, so a .dat file written into homeDir is the one a
    // team row of that name leads to.
    void startWith(const std::string& extra = "") {
        writeSettings("[Location]\r\nDAT Directory=" + homeDir.path() + "\r\n" + extra);
        start();
    }
    // Uses EXPECT because an ASSERT macro returns without a value and does not compile in a
    // function that returns one. The code therefore runs on after a wrong count, and the empty
    // list keeps starts[0] from being read when nothing was started.
    std::vector<std::string> onlyStartArguments() {
        EXPECT_EQ(platform.starts.size(), 1u);
        return platform.starts.empty() ? std::vector<std::string>{} : platform.starts[0].arguments;
    }
};

TEST_F(FileEditing, TheEditorIsTheConfiguredOneElseTheFirstWellKnownOnPath) {
    struct Case {
        const char* name;
        std::string settings;
        std::map<std::string, std::string> onPath;
        std::string editor; // empty: none, so nothing starts
    };
    // A configured editor is expected back as written, without being on the path: "kate" stays
    // "kate". One that is looked up comes back as the path found. The map sorts featherpad before
    // gedit, so expecting gedit there proves that the order is the program's own. The second case
    // also shows that the key's letter case and the blanks around "=" do not matter, while the
    // blank inside the value is kept.
    const Case cases[] = {
        {"configured name", "[Options]\r\nText Editor=kate\r\n", {{"gedit", "/usr/bin/gedit"}}, "kate"},
        {"configured path with blanks",
         "[Options]\r\ntext editor = /opt/my editor/edit\r\n",
         {},
         "/opt/my editor/edit"},
        {"first in our order, not the alphabet",
         "",
         {{"featherpad", "/usr/bin/featherpad"}, {"gedit", "/usr/local/bin/gedit"}},
         "/usr/local/bin/gedit"},
        {"the last one known", "", {{"featherpad", "/usr/bin/featherpad"}}, "/usr/bin/featherpad"},
        {"an empty key is not set",
         "[Options]\r\nText Editor=\r\n",
         {{"xed", "/usr/bin/xed"}},
         "/usr/bin/xed"},
        {"the desktop's opener last",
         "",
         {{"xdg-open", "/usr/bin/xdg-open"}, {"mousepad", "/usr/bin/mousepad"}},
         "/usr/bin/mousepad"},
        {"the desktop's opener when no editor is known",
         "",
         {{"xdg-open", "/usr/bin/xdg-open"}},
         "/usr/bin/xdg-open"},
        {"none at all", "", {{"vi", "/usr/bin/vi"}}, ""},
    };
    for (const Case& c : cases) {
        writeSettings("[Location]\r\nDAT Directory=/dat\r\n" + c.settings);
        platform.programsOnPath = c.onPath;
        platform.starts.clear();
        // The previous program goes before start() makes the next one, so each case runs on the
        // settings just written.
        program.reset();
        start();
        EXPECT_EQ(chooseTextEditor(state(), platform), c.editor) << c.name;
        // The result has to say whether anything was started, so it is false only for the case
        // with no editor.
        EXPECT_EQ(startTextEditor(state(), platform, "/x/y z.dat"), !c.editor.empty()) << c.name;
        if (c.editor.empty()) {
            EXPECT_TRUE(platform.starts.empty()) << c.name;
        } else {
            // Stops the test here, since the next lines index starts[0].
            ASSERT_EQ(platform.starts.size(), 1u) << c.name;
            EXPECT_EQ(platform.starts[0].program, c.editor) << c.name;
            // The blank in the path must not split it: one path is one argument.
            EXPECT_EQ(platform.starts[0].arguments, (std::vector<std::string>{"/x/y z.dat"})) << c.name;
        }
    }
}

TEST_F(FileEditing, BaseballCfgIsFoundAsZmpNamesItAndOpenedAsOneArgument) {
    const std::string home = homeDir / "my zmp home";
    ASSERT_EQ(mkdir(home.c_str(), 0755), 0);
    writeFile(home + "/Baseball.cfg", "");
    // The home folder is taken from the current folder, so this has to be set before start(). The
    // data folder is /dat, which shows that Baseball.cfg is looked for in the home folder instead.
    platform.cwd = home;
    writeFile(home + "/velmora.ini", "[Location]\r\nDAT Directory=/dat\r\n");
    start();
    homeForm().BaseballcfgFile1.userClick();
    // at(0) throws when nothing was started, which fails the test instead of reading past the end.
    EXPECT_EQ(platform.starts.at(0).program, "/usr/bin/gedit");
    EXPECT_EQ(onlyStartArguments(), (std::vector<std::string>{home + "/Baseball.cfg"}));
    EXPECT_TRUE(platform.messages.empty());
}

// No file is on disk to give its spelling, so the path ends in the lower-case name, where the test
// above gets "Baseball.cfg" from the file itself.
TEST_F(FileEditing, AMissingBaseballCfgIsStillHandedToTheEditor) {
    startWith();
    homeForm().BaseballcfgFile1.userClick();
    EXPECT_EQ(onlyStartArguments(), (std::vector<std::string>{homeDir / "baseball.cfg"}));
}

TEST_F(FileEditing, EachCommandShowsItsMessageWhenNothingStarts) {
    startWith();
    homeForm().TeamList.addRow({"Yankees.dat", {}});
    homeForm().TeamList.setSelected(0);
    // gedit is still found, so the commands get as far as starting it. That makes these the
    // messages of a failed start and not the one about a missing editor.
    platform.startSucceeds = [](const FakePlatform::Start&) { return false; };
    // Refused too, so a command that turned to the desktop instead would fail as well.
    platform.desktopOpenSucceeds = false;
    homeForm().BaseballcfgFile1.userClick();
    homeForm().velmorainifile1.userClick();
    homeForm().Teams1.userClick();
    EXPECT_EQ(platform.messageTexts(),
              (std::vector<std::string>{"Could not open Baseball.cfg", "Could not open velmora.ini",
                                        "Could not find " + homeDir.path() + "/Yankees.dat"}));
    for (const FakePlatform::Message& m : platform.messages)
        EXPECT_EQ(m.title, "Velmora");
}

// All three file commands look for their editor alike, and with none found say
// where to name one.
TEST_F(FileEditing, WithNoEditorFoundEachCommandNamesTheKey) {
    platform.programsOnPath.clear();
    startWith();
    // The team file exists, so the third message can only come from the missing editor.
    writeFile(homeDir / "Yankees.dat", "*New York\r\n");
    homeForm().TeamList.addRow({"Yankees.dat", {}});
    homeForm().TeamList.setSelected(0);
    homeForm().BaseballcfgFile1.userClick();
    homeForm().velmorainifile1.userClick();
    homeForm().Teams1.userClick();
    EXPECT_TRUE(platform.starts.empty());
    EXPECT_TRUE(platform.desktopOpens.empty());
    const std::string text = "No text editor was found. Name one with the key \"Text Editor\" of section "
                             "[Options] in " +
                             (homeDir / "velmora.ini") + ", for example Text Editor=kate.";
    EXPECT_EQ(platform.messageTexts(), (std::vector<std::string>{text, text, text}));

    // The desktop's opener opens each file, but cannot open an editor on none.
    platform.programsOnPath = {{"xdg-open", "/usr/bin/xdg-open"}};
    // The final check expects no messages from the next three clicks. The starts need no clearing,
    // as none have been made so far.
    platform.messages.clear();
    homeForm().BaseballcfgFile1.userClick();
    homeForm().velmorainifile1.userClick();
    homeForm().Teams1.userClick();
    ASSERT_EQ(platform.starts.size(), 3u);
    for (const FakePlatform::Start& start : platform.starts)
        EXPECT_EQ(start.program, "/usr/bin/xdg-open");
    // Starts are kept in click order, so index 1 belongs to the settings file.
    EXPECT_EQ(platform.starts[1].arguments, (std::vector<std::string>{homeDir / "velmora.ini"}));
    EXPECT_TRUE(platform.messages.empty());
    // With no row there is no path to pass on, so the command reports a missing editor although
    // the opener is on the path.
    homeForm().TeamList.setSelected(-1);
    homeForm().Teams1.userClick();
    EXPECT_EQ(platform.messageTexts(), (std::vector<std::string>{text}));
}

// The file is found whatever its letter case, and the path handed on keeps the spelling on disk.
TEST_F(FileEditing, TheSettingsFileGoesToTheEditorAsItIsNamed) {
    writeFile(homeDir / "Velmora.INI", "[Location]\r\nDAT Directory=/dat\r\n");
    start();
    homeForm().velmorainifile1.userClick();
    EXPECT_EQ(onlyStartArguments(), (std::vector<std::string>{homeDir / "Velmora.INI"}));
    EXPECT_TRUE(platform.desktopOpens.empty());
    EXPECT_TRUE(platform.messages.empty());
}

TEST_F(FileEditing, TeamsOpensTheSelectedRowsFile) {
    startWith();
    writeFile(homeDir / "Red Sox.dat", "*Boston\r\n");
    homeForm().TeamList.addRow({"Cubs.dat", {}});
    homeForm().TeamList.addRow({"Red Sox.dat", {}});
    // Rows count from 0, so this is the second one. A command that took the first row would ask
    // for Cubs.dat.
    homeForm().TeamList.setSelected(1);
    homeForm().Teams1.userClick();
    EXPECT_EQ(onlyStartArguments(), (std::vector<std::string>{homeDir / "Red Sox.dat"}));
    EXPECT_TRUE(platform.messages.empty());
}

TEST_F(FileEditing, TeamsOpensAnEmptyEditorWithNoRowOrADeletedFile) {
    struct Case {
        const char* name;
        std::vector<std::string> rows;
        int selected;
    };
    // An index of -1 means no selection. No .dat file is written for any case, so the last one has
    // a selected row whose file is missing. That alone gives no message; "Could not find" appears
    // when the editor does not start either.
    const Case cases[] = {
        {"empty list", {}, -1},
        {"no row selected", {"Cubs.dat"}, -1},
        {"file deleted since the scan", {"Cubs.dat", "Mets.dat"}, 1},
    };
    for (const Case& c : cases) {
        program.reset();
        platform.starts.clear();
        startWith();
        for (const std::string& row : c.rows)
            homeForm().TeamList.addRow({row, {}});
        homeForm().TeamList.setSelected(c.selected);
        homeForm().Teams1.userClick();
        ASSERT_EQ(platform.starts.size(), 1u) << c.name;
        EXPECT_TRUE(platform.starts[0].arguments.empty()) << c.name;
        EXPECT_TRUE(platform.messages.empty()) << c.name;
    }
}

} // namespace
} // namespace velmora
