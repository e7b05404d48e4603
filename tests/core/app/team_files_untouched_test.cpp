#include "support/core_fixture.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <map>
#include <sys/stat.h>

namespace velmora {
namespace {

struct FileState {
    std::string bytes;
    timespec modified;
    // The time is compared down to the nanosecond, so a file rewritten with the same bytes is
    // still noticed.
    bool operator==(const FileState& o) const {
        return bytes == o.bytes && modified.tv_sec == o.modified.tv_sec && modified.tv_nsec == o.modified.tv_nsec;
    }
};

// The map is keyed by file name, so a file added to or removed from the folder makes two snapshots
// differ as well.
std::map<std::string, FileState> stateOf(const std::string& folder) {
    std::map<std::string, FileState> files;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        struct stat st {};
        stat(entry.path().c_str(), &st);
        files[entry.path().filename()] = {testing::readFile(entry.path()), st.st_mtim};
    }
    return files;
}

// Velmora reads team files and never writes them: a session of scans, rosters,
// sorting, editing and a run leaves every file of a read-only team folder with
// its bytes and its modification time.
TEST(TeamFilesUntouched, ASessionOverReadOnlyTeamFilesChangesNone) {
    testing::TempFolder home;
    const std::string dat = home / "DAT";
    std::filesystem::copy(VELMORA_SOURCE_DIR "/data/demo", dat);
    // For an ordinary user, opening one of these files for writing now fails instead of passing
    // quietly.
    for (const auto& entry : std::filesystem::directory_iterator(dat)) chmod(entry.path().c_str(), 0444);
    const auto before = stateOf(dat);
    ASSERT_GT(before.size(), 20u);

    testing::FakePlatform platform;
    testing::FakeWindowHost windows;
    platform.cwd = home.path();
    platform.programsOnPath["gedit"] = "/usr/bin/gedit";
    testing::writeFile(home / "velmora.ini",
                       "[Location]\r\nDAT Directory=" + dat + "\r\n[ZMPVersions]\r\nSlot1File=" VELMORA_FAKE_ZMP
                       "\r\nSlot1Description=Fake\r\n[Options]\r\nOption Type=Team\r\nShow Detailed Error Messages=1\r\n"
                       "[Team Options]\r\nUse Visiting Team=1\r\nVisiting Team=87saltma\r\nUse Home Team=1\r\n"
                       "Home Team=86ashgro\r\n");
    Program program(platform, windows);
    program.createForms();
    program.HomeForm->Show();
    THomeForm& main = *program.HomeForm;
    ASSERT_EQ(main.TeamList.count(), 24u);

    // This must be set before SetOptions1 is clicked: it plays the user while the form is modal,
    // and its last click is on Done.
    windows.whileModal["OptionsForm"] = [](TForm& form) {
        auto& options = static_cast<TOptionsForm&>(form);
        EXPECT_FALSE(options.VisitingPitcherBox.items().empty());
        options.HomeTeamBox.userSelect(3);
        options.EditVisitorButton.userClick();
        options.DoneButton.userClick();
    };
    main.SetOptions1.userClick();
    main.RunZMP1.userClick();
    main.TeamList.userColumnClick(5);
    main.TeamList.userClick(2);
    main.Teams1.userClick();
    main.RefreshButton.userClick();

    // The text after << is evaluated only when the check fails, so front() is not called on an
    // empty list.
    EXPECT_TRUE(platform.errorTexts().empty()) << platform.errorTexts().front();
    // Without this a session in which the simulator did not start could pass as having changed
    // nothing.
    EXPECT_EQ(platform.runs.size(), 1u);
    EXPECT_TRUE(stateOf(dat) == before);
}

} // namespace
} // namespace velmora
