#include "launch/command_preview.h"

#include "support/core_fixture.h"
#include "support/team_file_text.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

namespace velmora {
namespace {

using Words = std::vector<std::string>;

// The texts a label showed, one for each change of its caption.
class Shown {
public:
    explicit Shown(Label& label) : label_(label) {
        id_ = label.viewObservers().subscribe([this] {
            if (texts.empty() || texts.back() != label_.caption()) texts.push_back(label_.caption());
        });
    }
    ~Shown() { label_.viewObservers().unsubscribe(id_); }

    Words texts;

private:
    Label& label_;
    int id_ = 0;
};

// A started program whose teams are in a folder of their own, set up for a
// team run of three games.
class CommandPreviewTest : public testing::CoreFixture {
protected:
    void SetUp() override {
        ASSERT_EQ(mkdir(dat().c_str(), 0755), 0);
        for (const char* team : {"85cedarh.dat", "86ashgro.dat"})
            testing::writeFile(dat() + "/" + team, testing::teamFileText(std::vector<int>{5, 3}));
        writeSettings("[Location]\r\nHome Directory=" + homeDir.path() + "\r\nDAT Directory=" + dat() +
                      "\r\n[Options]\r\nOption Type=Team\r\n[Team Options]\r\nUse Games=1\r\n"
                      "Number Of Games=3\r\n");
        start();
    }
    std::string dat() const { return homeDir / "DAT"; }
    const std::string& statusLine() { return homeForm().CommandLineStatus.caption(); }
    const std::string& dialogLine() { return optionsForm().CommandPreviewBox.caption(); }
};

// Each window shows the line of what its last turn left, the dialog from its
// opening on; a handler's many changes show once.
TEST_F(CommandPreviewTest, EachTurnShowsTheLineOfWhatItLeftOnce) {
    EXPECT_EQ(statusLine(), "ZMP command line:  /p:" + dat() + "/ /s:n");
    EXPECT_EQ(homeForm().CommandLineStatus.hint(), statusLine());
    windows.whileModal["OptionsForm"] = [this](TForm&) {
        TOptionsForm& f = optionsForm();
        EXPECT_NE(dialogLine().find(" /n:3 "), std::string::npos) << dialogLine();
        EXPECT_FALSE(f.CommandWarningLabel.visible());
        const Shown shown(f.CommandPreviewBox);
        f.ClearButton.userClick();
        EXPECT_EQ(shown.texts.size(), 1u);
        EXPECT_NE(dialogLine().find(" /v: /h: /n:1 "), std::string::npos) << dialogLine();
        EXPECT_EQ(f.CommandWarningLabel.caption(), "Visiting team not chosen; Home team not chosen");
        EXPECT_TRUE(f.CommandWarningLabel.visible());
        f.CancelButton.userClick();
    };
    homeForm().SetOptions1.userClick();
    EXPECT_EQ(statusLine(),
              "Visiting team not chosen; Home team not chosen. ZMP command line: " + dialogLine());
}

// "Use as Visiting Team" on a dialog never opened takes several of the
// dialog's own steps: its opening, a tick, a choice. The line shows once.
TEST_F(CommandPreviewTest, AChoiceFromTheListShowsOnceAfterAllItsSteps) {
    const Shown shown(homeForm().CommandLineStatus);
    homeForm().TeamList.userClick(1);
    homeForm().UseasVisitingTeam1.userClick();
    EXPECT_EQ(shown.texts.size(), 1u);
    EXPECT_NE(statusLine().find(" /v:86ashgro /n:3 "), std::string::npos) << statusLine();
    EXPECT_EQ(dialogLine(), statusLine().substr(std::string("ZMP command line: ").size()));
}

// The team folder is chosen from the main window too; the line follows it.
TEST_F(CommandPreviewTest, AnotherTeamFolderShowsAtOnce) {
    testing::TempFolder other;
    platform.folderAnswers = {other.path()};
    homeForm().TeamFileDirectory1.userClick();
    EXPECT_EQ(statusLine(), "ZMP command line:  /p:" + other.path() + "/ /s:n");
}

} // namespace
} // namespace velmora
